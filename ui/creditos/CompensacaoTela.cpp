#include "ui/creditos/CompensacaoTela.h"

#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>

#include "ui/creditos/CompensacaoComDarfTela.h"
#include "ui/creditos/CompensacaoSemDarfTela.h"

namespace korv {

CompensacaoTela::CompensacaoTela(Database& db, Mensagens& mensagens, EstadoPrograma& estado,
                                 ContextoCredito contexto, QWidget* parent)
    : TelaDados(parent),
      paginas_(new QTabWidget(this)),
      comDarf_(new CompensacaoComDarfTela(db, mensagens, estado, contexto)),
      semDarf_(new CompensacaoSemDarfTela(db, mensagens, estado, contexto)) {
  setWindowTitle(comDarf_->windowTitle());
  paginas_->setObjectName("Paginas");
  // Access keys clear of the frame's buttons and of the main window's menus.
  paginas_->addTab(comDarf_, QString::fromUtf8("Com&pensações"));
  paginas_->addTab(semDarf_, QString::fromUtf8("Outra&s Compensações"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(paginas_);
  setFocusProxy(paginas_);
  for (TelaMolduraCredito* pagina : std::initializer_list<TelaMolduraCredito*>{comDarf_, semDarf_}) {
    connect(pagina, &TelaDados::edicaoMudou, this, &CompensacaoTela::edicaoDaPagina);
    connect(pagina, &TelaDados::navegacaoMudou, this, &TelaDados::navegacaoMudou);
  }
  connect(paginas_, &QTabWidget::currentChanged, this, [this] { setWindowTitle(atual()->windowTitle()); });
}

TelaMolduraCredito* CompensacaoTela::atual() const {
  return static_cast<TelaMolduraCredito*>(paginas_->currentWidget());
}

bool CompensacaoTela::commitPendingEdit() { return atual()->commitPendingEdit(); }

int CompensacaoTela::helpContext() const { return atual()->helpContext(); }

bool CompensacaoTela::editing() const { return comDarf_->editing() || semDarf_->editing(); }

void CompensacaoTela::edicaoDaPagina(bool editando) {
  const int aberta = paginas_->currentIndex();
  for (int i = 0; i < paginas_->count(); ++i) paginas_->setTabEnabled(i, !editando || i == aberta);
  emit edicaoMudou(editando);
}

}  // namespace korv
