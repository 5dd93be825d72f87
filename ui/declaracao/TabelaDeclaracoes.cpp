#include "ui/declaracao/TabelaDeclaracoes.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace korv {

namespace {
// A long company name shows this many characters; the rest is cut.
constexpr int kCaracteresDoNome = 40;
}  // namespace

TabelaDeclaracoes::TabelaDeclaracoes(QWidget* parent) : QTableWidget(parent) {
  const auto& titulos = ListaDeclaracoes::titulos();
  setColumnCount(static_cast<int>(titulos.size()));
  QStringList cabecalhos;
  for (const auto& t : titulos) cabecalhos << QString::fromStdString(t);
  setHorizontalHeaderLabels(cabecalhos);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSortingEnabled(false);
  setWordWrap(false);
  verticalHeader()->hide();
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(true);
  setMinimumWidth(760);
  setMinimumHeight(260);
}

void TabelaDeclaracoes::preenche(const ListaDeclaracoes& lista) {
  const QSignalBlocker bloqueio(selectionModel());
  clearContents();
  setRowCount(static_cast<int>(lista.itens().size()));
  for (int linha = 0; linha < rowCount(); ++linha) {
    const auto textos = ListaDeclaracoes::textos(lista.itens()[linha]);
    for (int coluna = 0; coluna < columnCount(); ++coluna)
      setItem(linha, coluna, new QTableWidgetItem(QString::fromStdString(textos[coluna])));
  }
  resizeColumnsToContents();
  const int nome = fontMetrics().averageCharWidth() * kCaracteresDoNome;
  if (columnWidth(ListaDeclaracoes::kNome) > nome) setColumnWidth(ListaDeclaracoes::kNome, nome);
  updateGeometry();
}

QSize TabelaDeclaracoes::sizeHint() const {
  int largura = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  for (int coluna = 0; coluna < columnCount(); ++coluna) largura += columnWidth(coluna);
  return {std::max(largura, minimumWidth()), QTableWidget::sizeHint().height()};
}

}  // namespace korv
