#include "ui/declaracao/TelaAbrirDeclaracao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/declaracao/TabelaDeclaracoes.h"

namespace korv {

TelaAbrirDeclaracao::TelaAbrirDeclaracao(const Database& db, RegistrosCorrentes& correntes, QWidget* parent)
    : QDialog(parent), logica_(db, correntes) {
  setWindowTitle(QString::fromUtf8("Abrir Declaração"));
  auto* layout = new QVBoxLayout(this);
  tabela_ = new TabelaDeclaracoes(this);
  tabela_->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(tabela_);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  ok_ = new QPushButton(QString::fromUtf8("&Ok"), this);
  cancelar_ = new QPushButton(QString::fromUtf8("&Cancelar"), this);
  auto* botaoAjuda = new QPushButton(QString::fromUtf8("&Ajuda"), this);
  for (auto* b : {ok_, cancelar_, botaoAjuda}) {
    b->setAutoDefault(false);
    botoes->addWidget(b);
  }
  layout->addLayout(botoes);

  connect(tabela_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
    if (logica_.lista().clicaTitulo(coluna)) {
      tabela_->preenche(logica_.lista());
      tabela_->selectRow(0);
    }
  });
  connect(tabela_, &QAbstractItemView::activated, this, &TelaAbrirDeclaracao::ok);
  connect(ok_, &QPushButton::clicked, this, &TelaAbrirDeclaracao::ok);
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
  connect(botaoAjuda, &QPushButton::clicked, this, [this] { emit ajuda(kAjuda); });

  tabela_->preenche(logica_.lista());
  tabela_->selectRow(0);
  ok_->setEnabled(!logica_.lista().vazia());
  tabela_->setFocus();
}

void TelaAbrirDeclaracao::ok() {
  if (logica_.escolhida() || tabela_->currentRow() < 0) return;
  if (logica_.ok(static_cast<std::size_t>(tabela_->currentRow()))) accept();
}

void TelaAbrirDeclaracao::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    cancelar_->setFocus();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace korv
