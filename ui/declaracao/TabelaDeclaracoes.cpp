#include "ui/declaracao/TabelaDeclaracoes.h"

#include <QHeaderView>

namespace korv {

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
}

}  // namespace korv
