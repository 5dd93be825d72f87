#include "ui/declaracao/TabelaDeclaracoes.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <limits>
#include <string>
#include <unordered_set>

#include "ui/comum/QtText.h"

namespace korv {

namespace {
// A long company name shows this many characters; the rest is cut.
constexpr int kCaracteresDoNome = 40;
}  // namespace

void ModeloDeclaracoes::preenche(const ListaDeclaracoes& lista) {
  beginResetModel();
  itens_ = lista.partilhaItens();
  textos_.assign(itens_->size(), std::nullopt);
  endResetModel();
}

int ModeloDeclaracoes::rowCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : static_cast<int>(itens_->size());
}

int ModeloDeclaracoes::columnCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : static_cast<int>(ListaDeclaracoes::titulos().size());
}

QVariant ModeloDeclaracoes::data(const QModelIndex& indice, int papel) const {
  if (papel != Qt::DisplayRole || !indice.isValid() || indice.row() >= rowCount()) return {};
  return textos(static_cast<std::size_t>(indice.row()))[static_cast<std::size_t>(indice.column())];
}

const ModeloDeclaracoes::Textos& ModeloDeclaracoes::textos(std::size_t linha) const {
  auto& textos = textos_[linha];
  if (!textos) {
    const auto proprios = ListaDeclaracoes::textos((*itens_)[linha]);
    textos.emplace();
    for (std::size_t c = 0; c < proprios.size(); ++c) (*textos)[c] = Q(proprios[c]);
  }
  return *textos;
}

int ModeloDeclaracoes::linhaMaisLarga(int coluna, const QFontMetrics& fonte, int teto) const {
  std::unordered_set<std::string> formas;
  std::string forma;
  int largura = -1;
  int linha = -1;
  for (std::size_t i = 0; i < itens_->size(); ++i) {
    forma.assign(ListaDeclaracoes::texto((*itens_)[i], coluna));
    std::replace_if(forma.begin(), forma.end(), [](char c) { return c >= '1' && c <= '9'; }, '0');
    if (!formas.insert(forma).second) continue;
    const int esta = fonte.horizontalAdvance(Q(forma));
    if (esta <= largura) continue;
    largura = esta;
    linha = static_cast<int>(i);
    if (largura >= teto) break;
  }
  return linha;
}

QVariant ModeloDeclaracoes::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (papel != Qt::DisplayRole || orientacao != Qt::Horizontal || secao < 0 || secao >= columnCount()) return {};
  return Q(titulos_[static_cast<std::size_t>(secao)]);
}

TabelaDeclaracoes::TabelaDeclaracoes(QWidget* parent, const std::array<std::string, 6>& titulos)
    : QTableView(parent), modelo_(new ModeloDeclaracoes(titulos, this)) {
  setModel(modelo_);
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
  modelo_->preenche(lista);
  // Only the widest text of each column is laid out as a cell: a list of
  // thousands would otherwise wait on the layout of its first thousand rows.
  const int nome = fontMetrics().averageCharWidth() * kCaracteresDoNome;
  for (int coluna = 0; coluna < modelo_->columnCount(); ++coluna) {
    const bool eNome = coluna == ListaDeclaracoes::kNome;
    const int linha = modelo_->linhaMaisLarga(coluna, fontMetrics(), eNome ? nome : std::numeric_limits<int>::max());
    int largura = linha < 0 ? 0 : sizeHintForIndex(modelo_->index(linha, coluna)).width() + (showGrid() ? 1 : 0);
    if (eNome) largura = std::min(largura, nome);
    setColumnWidth(coluna, std::max(horizontalHeader()->sectionSizeHint(coluna), largura));
  }
  updateGeometry();
}

QSize TabelaDeclaracoes::sizeHint() const {
  int largura = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  for (int coluna = 0; coluna < modelo_->columnCount(); ++coluna) largura += columnWidth(coluna);
  return {std::max(largura, minimumWidth()), QTableView::sizeHint().height()};
}

}  // namespace korv
