/*
 * A modal dialog that lists declarations in a multi-selection table and keeps the marks in the
 * SelecaoGravacao logic, which also decides the list and whether Ok is enabled. Selection changes
 * in the table flow into the logic. After the logic changes (a header click, Todas, a
 * confirmation), mostraMarcas copies the marks back into the table with its signals blocked, so
 * the copy does not feed the logic again. Ok opens TelaConfirmaGravacao over what logica_.ok()
 * returns, and every close passes through done, which calls logica_.fecha first.
 */
#include "ui/gravacao/TelaGravarDeclaracao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/comum/QtText.h"
#include "ui/comum/UserEvent.h"
#include "ui/declaracao/TabelaDeclaracoes.h"
#include "ui/gravacao/TelaConfirmaGravacao.h"

namespace korv {

TelaGravarDeclaracao::TelaGravarDeclaracao(AmbienteGravacao ambiente, QWidget* parent)
    : QDialog(parent), ambiente_(std::move(ambiente)), logica_(ambiente_.db, ambiente_.correntes) {
  setWindowTitle(Q(kTituloGravacao));
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(Q(kPromptGravacao), this);
  layout->addWidget(prompt);
  tabela_ = new TabelaDeclaracoes(this, SelecaoGravacao::titulos());
  tabela_->setObjectName("Declaracoes");
  // A click or the space bar marks or unmarks a row; the others stay.
  tabela_->setSelectionMode(QAbstractItemView::MultiSelection);
  prompt->setBuddy(tabela_);
  layout->addWidget(tabela_, 1);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  ok_ = new QPushButton(QString::fromUtf8("&Ok"), this);
  ok_->setObjectName("Ok");
  auto* todas = new QPushButton(QString::fromUtf8("&Todas"), this);
  todas->setObjectName("Todas");
  cancelar_ = new QPushButton(QString::fromUtf8("&Cancelar"), this);
  cancelar_->setObjectName("Cancelar");
  for (auto* b : {ok_, todas, cancelar_}) {
    // Without autoDefault, a focused button does not take Enter away from the default Ok.
    b->setAutoDefault(false);
    botoes->addWidget(b);
  }
  // Enter anywhere on the screen acts as "&Ok" while it is enabled.
  ok_->setDefault(true);
  layout->addLayout(botoes);

  connect(tabela_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
    RunReportingFailure(ambiente_.mensagens.ui(), [&] {
      // The table is refilled only when the logic reports a change; the marks are then copied back
      // from the logic, since the table's rows now come from the new list.
      if (!logica_.clicaTitulo(coluna)) return;
      tabela_->preenche(logica_.lista());
      mostraMarcas();
    });
  });
  connect(tabela_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& marcadas, const QItemSelection& desmarcadas) {
            // With whole-row selection each row yields one index per column, so only column 0 is
            // used, giving one call per row; unmarks are applied before marks.
            for (const auto& indice : desmarcadas.indexes())
              if (indice.column() == 0) logica_.marca(static_cast<std::size_t>(indice.row()), false);
            for (const auto& indice : marcadas.indexes())
              if (indice.column() == 0) logica_.marca(static_cast<std::size_t>(indice.row()), true);
            ok_->setEnabled(logica_.okHabilitado());
          });
  connect(ok_, &QPushButton::clicked, this, &TelaGravarDeclaracao::ok);
  connect(todas, &QPushButton::clicked, this, [this] {
    logica_.todas();
    mostraMarcas();
  });
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);

  setTabOrder(tabela_, ok_);
  setTabOrder(ok_, todas);
  setTabOrder(todas, cancelar_);
  tabela_->preenche(logica_.lista());
  mostraMarcas();
  tabela_->setFocus();
}

int TelaGravarDeclaracao::exec() {
  // When the logic says the list can be skipped, the confirmation runs without the dialog ever
  // showing.
  if (!logica_.pulaLista()) return QDialog::exec();
  // The open declaration alone: the list is never shown.
  ok();
  // done is called directly, so logica_.fecha still runs and result() reads Accepted without an
  // event loop.
  done(QDialog::Accepted);
  return result();
}

void TelaGravarDeclaracao::mostraMarcas() {
  auto* modelo = tabela_->selectionModel();
  {
    // Blocking the model keeps clearSelection from sending a selectionChanged that would unmark
    // every row in the logic.
    const QSignalBlocker bloqueio(modelo);
    modelo->clearSelection();
    for (int linha = 0; linha < tabela_->rowCount(); ++linha)
      if (logica_.marcada(static_cast<std::size_t>(linha)))
        modelo->select(tabela_->model()->index(linha, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // The view learns of selection changes through the blocked signals, so it is repainted here.
  tabela_->viewport()->update();
  ok_->setEnabled(logica_.okHabilitado());
}

void TelaGravarDeclaracao::ok() {
  // exec() calls ok() directly, so this guard is needed even though a disabled button cannot be
  // clicked.
  if (!logica_.okHabilitado()) return;
  // Over the list when it shows, else where the list would have been.
  TelaConfirmaGravacao confirmacao(ambiente_, logica_.ok(), isVisible() ? this : parentWidget());
  confirmacao.exec();
  // The confirmation may have changed the logic, so the marks and Ok's state are read again.
  mostraMarcas();
}

void TelaGravarDeclaracao::done(int resultado) {
  // A failure in fecha is reported, but the dialog still closes.
  RunReportingFailure(ambiente_.mensagens.ui(), [this] { logica_.fecha(); });
  QDialog::done(resultado);
}

}  // namespace korv
