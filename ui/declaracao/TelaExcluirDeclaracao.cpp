#include "ui/declaracao/TelaExcluirDeclaracao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/declaracao/TabelaDeclaracoes.h"
#include "ui/declaracao/TelaConfirmaExclusao.h"

namespace korv {

TelaExcluirDeclaracao::TelaExcluirDeclaracao(Database& db, RegistrosCorrentes& correntes, UserInterface& ui,
                                             QWidget* parent)
    : QDialog(parent), logica_(db, correntes), ui_(ui) {
  setWindowTitle(QString::fromUtf8("Excluir Declaração"));
  auto* layout = new QVBoxLayout(this);
  tabela_ = new TabelaDeclaracoes(this);
  tabela_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layout->addWidget(tabela_);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  ok_ = new QPushButton(QString::fromUtf8("&Ok"), this);
  auto* todas = new QPushButton(QString::fromUtf8("&Todas"), this);
  cancelar_ = new QPushButton(QString::fromUtf8("&Cancelar"), this);
  auto* botaoAjuda = new QPushButton(QString::fromUtf8("&Ajuda"), this);
  for (auto* b : {ok_, todas, cancelar_, botaoAjuda}) {
    b->setAutoDefault(false);
    botoes->addWidget(b);
  }
  layout->addLayout(botoes);

  connect(tabela_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
    if (logica_.clicaTitulo(coluna)) sincroniza();
  });
  connect(tabela_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    for (int linha = 0; linha < tabela_->rowCount(); ++linha)
      logica_.seleciona(static_cast<std::size_t>(linha), tabela_->selectionModel()->isRowSelected(linha, {}));
    ok_->setEnabled(logica_.okHabilitado());
  });
  // Double-click or Enter on a row: "&Ok" (the confirmation still asks).
  connect(tabela_, &QAbstractItemView::activated, this, &TelaExcluirDeclaracao::ok);
  connect(ok_, &QPushButton::clicked, this, &TelaExcluirDeclaracao::ok);
  connect(todas, &QPushButton::clicked, this, [this] {
    logica_.todas();
    mostraSelecao();
  });
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
  connect(botaoAjuda, &QPushButton::clicked, this, [this] { emit ajuda(kAjuda); });

  sincroniza();
  tabela_->setFocus();
}

void TelaExcluirDeclaracao::sincroniza() {
  tabela_->preenche(logica_.lista());
  mostraSelecao();
}

void TelaExcluirDeclaracao::mostraSelecao() {
  auto* modelo = tabela_->selectionModel();
  const QSignalBlocker bloqueio(modelo);
  modelo->clearSelection();
  const auto& selecao = logica_.selecao();
  for (std::size_t linha = 0; linha < selecao.size(); ++linha)
    if (selecao[linha])
      modelo->select(tabela_->model()->index(static_cast<int>(linha), 0),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
  tabela_->viewport()->update();
  ok_->setEnabled(logica_.okHabilitado());
}

void TelaExcluirDeclaracao::ok() {
  if (!logica_.okHabilitado()) return;
  auto confirmacao = logica_.confirmacao();
  TelaConfirmaExclusao tela(confirmacao, ui_, this);
  tela.exec();
  logica_.retornaDe(confirmacao);
  sincroniza();
  if (logica_.fechada()) accept();
}

void TelaExcluirDeclaracao::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    cancelar_->setFocus();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace korv
