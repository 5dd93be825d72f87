/*
 * Mirrors a SelecaoDeclaracoes on screen. Each user action (header click, declaration selection,
 * the "completa" box, debit marks, "&Todas", "&Ok") goes to logica_ first. The grids are then
 * redrawn from the logic by mostraDeclaracoes and mostraDebitos, and atualiza sets the hint and
 * which controls are enabled. The redraws block selection signals, so rebuilding a selection never
 * writes back into the logic. "&Ok" stores logica_.ok() in selecao_ before accept, so a caller
 * reading selecao() after exec finds it filled.
 */
#include "ui/impressao/declaracao/TelaImprimirDeclaracao.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/comum/QtText.h"
#include "ui/comum/UserEvent.h"
#include "ui/declaracao/TabelaDeclaracoes.h"

namespace korv {

namespace {

// Rows of a grid whose selection changed, as the logic numbers them.
template <class Marca>
void Aplica(const QItemSelection& selecao, bool marcada, Marca&& marca) {
  // A row selection lists one index per column, so only column 0 is kept and marca hears of each
  // row once.
  for (const auto& indice : selecao.indexes())
    if (indice.column() == 0) marca(static_cast<std::size_t>(indice.row()), marcada);
}

// Selects the whole row; callers hold a QSignalBlocker on the selection model so this does not
// reach the logic again.
void Seleciona(QAbstractItemView& grade, int linha) {
  grade.selectionModel()->select(grade.model()->index(linha, 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

}  // namespace

TelaImprimirDeclaracao::TelaImprimirDeclaracao(const Database& db, std::int64_t corrente, UserInterface& ui,
                                               QWidget* parent)
    : QDialog(parent), ui_(ui), logica_(db, corrente) {
  setWindowTitle(Q(kTituloImprimirDeclaracao));
  auto* layout = new QVBoxLayout(this);
  declaracoes_ = new TabelaDeclaracoes(this);
  declaracoes_->setObjectName("Declaracoes");
  declaracoes_->setSelectionMode(QAbstractItemView::MultiSelection);
  layout->addWidget(declaracoes_, 2);

  completa_ = new QCheckBox(Q(kDeclaracaoCompleta), this);
  completa_->setObjectName("Completa");
  completa_->setChecked(true);
  layout->addWidget(completa_);
  dica_ = new QLabel(Q(kDicaDeclaracaoCompleta), this);
  dica_->setObjectName("Dica");
  dica_->setWordWrap(true);
  layout->addWidget(dica_);

  debitos_ = new QTableWidget(0, 4, this);
  debitos_->setObjectName("Debitos");
  debitos_->setHorizontalHeaderLabels({Q("Código"), Q("Tipo"), Q("Período de Apuração"), Q("Valor")});
  debitos_->setSelectionMode(QAbstractItemView::MultiSelection);
  debitos_->setSelectionBehavior(QAbstractItemView::SelectRows);
  debitos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  debitos_->verticalHeader()->hide();
  debitos_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(debitos_, 1);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  ok_ = new QPushButton(Q("&Ok"), this);
  ok_->setObjectName("Ok");
  todas_ = new QPushButton(Q("&Todas"), this);
  todas_->setObjectName("Todas");
  auto* cancelar = new QPushButton(Q("&Cancelar"), this);
  cancelar->setObjectName("Cancelar");
  for (auto* b : {ok_, todas_, cancelar}) {
    b->setAutoDefault(false);
    botoes->addWidget(b);
  }
  ok_->setDefault(true);
  layout->addLayout(botoes);

  // The grid is refilled from lista() and the marks are redrawn from the logic only when
  // clicaTitulo reports a change.
  connect(declaracoes_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
    RunReportingFailure(ui_, [&] {
      if (!logica_.clicaTitulo(coluna)) return;
      declaracoes_->preenche(logica_.lista());
      mostraDeclaracoes();
    });
  });
  connect(declaracoes_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& marcadas, const QItemSelection& desmarcadas) {
            // A throw from the logic is reported through ui_ instead of leaving the slot.
            RunReportingFailure(ui_, [&] {
              const auto marca = [this](std::size_t linha, bool m) { logica_.seleciona(linha, m); };
              Aplica(desmarcadas, false, marca);
              Aplica(marcadas, true, marca);
              // Unticked, a new choice replaces the one before.
              if (!logica_.completa()) mostraDeclaracoes();
              // The debits shown belong to the chosen declarations, so they are rebuilt after
              // every change of choice.
              mostraDebitos();
            });
          });
  // The box changes both which declarations may stay chosen and whether debits can be marked, so
  // both grids are redrawn.
  connect(completa_, &QCheckBox::toggled, this, [this](bool marcada) {
    RunReportingFailure(ui_, [&] {
      logica_.marcaCompleta(marcada);
      mostraDeclaracoes();
      mostraDebitos();
    });
  });
  // The view already shows what the user clicked, so only the logic's marks and the enabled states
  // are updated here.
  connect(debitos_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& marcadas, const QItemSelection& desmarcadas) {
            const auto marca = [this](std::size_t linha, bool m) { logica_.marcaDebito(linha, m); };
            Aplica(desmarcadas, false, marca);
            Aplica(marcadas, true, marca);
            atualiza();
          });
  // Marks every debit in the logic; mostraDebitos then rebuilds the rows and reselects them.
  connect(todas_, &QPushButton::clicked, this, [this] {
    logica_.todas();
    mostraDebitos();
  });
  // Does nothing unless the logic allows it; selecao_ is set before accept so it is ready once
  // exec returns.
  connect(ok_, &QPushButton::clicked, this, [this] {
    if (!logica_.okHabilitado()) return;
    selecao_ = logica_.ok();
    accept();
  });
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

  setTabOrder(declaracoes_, completa_);
  setTabOrder(completa_, debitos_);
  setTabOrder(debitos_, ok_);
  setTabOrder(ok_, todas_);
  setTabOrder(todas_, cancelar);
  // The first display also comes from the logic, after the connections are made; the blockers
  // inside the show functions keep this fill from writing back.
  declaracoes_->preenche(logica_.lista());
  mostraDeclaracoes();
  mostraDebitos();
  declaracoes_->setFocus();
}

void TelaImprimirDeclaracao::mostraDeclaracoes() {
  auto* modelo = declaracoes_->selectionModel();
  // Without the blocker, clearSelection and Seleciona would fire selectionChanged, call
  // logica_.seleciona and, with the box unticked, call mostraDeclaracoes again.
  const QSignalBlocker bloqueio(modelo);
  modelo->clearSelection();
  for (int linha = 0; linha < declaracoes_->rowCount(); ++linha)
    if (logica_.selecionada(static_cast<std::size_t>(linha))) Seleciona(*declaracoes_, linha);
  declaracoes_->viewport()->update();
}

void TelaImprimirDeclaracao::mostraDebitos() {
  {
    // The blocker covers only the rebuild, so setRowCount, the new items and the reselection send
    // no marcaDebito calls.
    const QSignalBlocker bloqueio(debitos_->selectionModel());
    const auto& lista = logica_.debitos();
    debitos_->setRowCount(static_cast<int>(lista.size()));
    for (int linha = 0; linha < static_cast<int>(lista.size()); ++linha) {
      const auto& d = lista[static_cast<std::size_t>(linha)];
      // Texts for the four columns, in header order; the value is right-aligned below.
      const QString textos[] = {Q(d.receita), Q(d.tipo), Q(d.periodo), Q(d.valor.format())};
      for (int coluna = 0; coluna < 4; ++coluna) {
        auto* item = new QTableWidgetItem(textos[coluna]);
        if (coluna == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        debitos_->setItem(linha, coluna, item);
      }
    }
    debitos_->clearSelection();
    for (int linha = 0; linha < debitos_->rowCount(); ++linha)
      if (logica_.debitoMarcado(static_cast<std::size_t>(linha))) Seleciona(*debitos_, linha);
  }
  debitos_->viewport()->update();
  atualiza();
}

void TelaImprimirDeclaracao::atualiza() {
  // Debits can be marked only with the box unticked; "&Todas" also needs at least one debit in the
  // list.
  const bool partes = !logica_.completa();
  dica_->setVisible(logica_.dicaVisivel());
  debitos_->setEnabled(partes);
  todas_->setEnabled(partes && !logica_.debitos().empty());
  ok_->setEnabled(logica_.okHabilitado());
}

}  // namespace korv
