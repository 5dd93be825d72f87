#include "app/MDIKorv.h"

#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

#include "core/estado/EstadoPrograma.h"
#include "core/inicio/Inicializacao.h"

namespace korv {

MDIKorv::MDIKorv(Programa& programa) : programa_(programa), area_(new QMdiArea(this)), situacao_(new QLabel(this)) {
  setWindowTitle(QString::fromUtf8(kTituloPrograma));
  setCentralWidget(area_);
  auto* sair = menuBar()->addMenu(QString::fromUtf8("&Declaração"))->addAction(QString::fromUtf8("Sai&r"));
  connect(sair, &QAction::triggered, this, &QWidget::close);
  statusBar()->addPermanentWidget(situacao_);
  resize(1024, 720);
  refreshCounts();
}

void MDIKorv::setNavigationEnabled(bool enabled) { menuBar()->setEnabled(enabled); }

void MDIKorv::refreshCounts() {
  AtualizaContadores(programa_.estado, programa_.db);
  situacao_->setText(QString::fromUtf8("Exercício %1 · %2 declarações")
                         .arg(QString::fromStdString(programa_.estado.anoExercicio))
                         .arg(programa_.estado.quantidadeDeclaracoes));
}

}  // namespace korv
