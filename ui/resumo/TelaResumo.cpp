/*
 * Builds the read-only summary screen over a QuadroResumo made for the current declaration and the
 * given kind. The constructor lays out the title, a grid with a Tributo column, the logic's own
 * columns and an untitled mark column, and a footer. It then fills the logic and copies it into
 * the grid once; nothing refreshes the grid afterwards.
 */
#include "ui/resumo/TelaResumo.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/comum/Formulario.h"
#include "ui/comum/QtText.h"
#include "ui/comum/UserEvent.h"

namespace korv {

namespace {

// Makes a grid cell with the given horizontal alignment, always centred vertically and bold when
// asked; the grid owns the item once it is set.
QTableWidgetItem* Celula(const std::string& texto, Qt::Alignment alinhamento, bool negrito = false) {
  auto* item = new QTableWidgetItem(Q(texto));
  item->setTextAlignment(alinhamento | Qt::AlignVCenter);
  if (negrito) {
    QFont fonte = item->font();
    fonte.setBold(true);
    item->setFont(fonte);
  }
  return item;
}

}  // namespace

TelaResumo::TelaResumo(Database& db, Mensagens& mensagens, const EstadoPrograma& estado, const std::string& tipo,
                       QWidget* parent)
    : TelaDados(parent), logica_(std::make_unique<QuadroResumo>(db, estado.correntes.declaracao.id, tipo)) {
  setWindowTitle(Q(logica_->titulo()));
  auto* layout = new QVBoxLayout(this);

  auto* titulo = TituloTela(Q(logica_->titulo()), this);
  layout->addWidget(titulo);

  std::vector<std::string> titulos{"Tributo"};
  for (const auto& c : logica_->colunas()) titulos.push_back(c);
  // Untitled last column that holds the "*" of a marked group.
  titulos.emplace_back();
  grade_ = GradeLista(titulos, "Resumo", this);
  grade_->setSelectionMode(QAbstractItemView::NoSelection);
  grade_->setFocusPolicy(Qt::NoFocus);
  grade_->horizontalHeader()->setStretchLastSection(false);
  layout->addWidget(grade_, 1);

  rodape_ = new QLabel(Q(QuadroResumo::Rodape()), this);
  rodape_->setObjectName("Rodape");
  rodape_->setTextFormat(Qt::PlainText);
  layout->addWidget(rodape_);

  auto& ui = mensagens.ui();
  // Each step is run and reported on its own, so a failure in monta still lets carrega run, and
  // the grid then shows whatever the logic holds.
  RunReportingFailure(ui, [this] { logica_->monta(); });
  RunReportingFailure(ui, [this] { logica_->carrega(); });
  espelha();
}

TelaResumo::~TelaResumo() = default;

void TelaResumo::espelha() {
  const auto& linhas = logica_->linhas();
  const int colunas = grade_->columnCount();
  // One row per group plus the Total row; the mark always goes to the last column, whatever the
  // number of values.
  grade_->setRowCount(static_cast<int>(linhas.size()) + 1);
  const auto linhaDaGrade = [&](int r, const std::string& nome, const std::vector<std::string>& valores,
                                const std::string& marca, bool negrito) {
    grade_->setItem(r, 0, Celula(nome, Qt::AlignLeft, negrito));
    for (std::size_t c = 0; c < valores.size(); ++c)
      grade_->setItem(r, static_cast<int>(c) + 1, Celula(valores[c], Qt::AlignRight, negrito));
    grade_->setItem(r, colunas - 1, Celula(marca, Qt::AlignLeft, negrito));
  };
  int r = 0;
  for (const auto& l : linhas) linhaDaGrade(r++, l.nome, logica_->valores(l), l.marcado ? "*" : "", false);
  linhaDaGrade(r, "Total", logica_->totais(), "", true);
  rodape_->setVisible(logica_->marcado());
}

}  // namespace korv
