#pragma once
// The grid of a list of declarations: the columns every list of declarations
// shows, filled from the list's logic, rows selected whole. It asks for the
// width that shows every column whole but the name, which is cut when long.
// The rows are the list's own: texts are formed only for the rows drawn, so
// a list of thousands appears at once.
#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QTableView>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "declarations/declaracao/ListaDeclaracoes.h"

namespace korv {

class ModeloDeclaracoes : public QAbstractTableModel {
  Q_OBJECT
 public:
  ModeloDeclaracoes(const std::array<std::string, 6>& titulos, QObject* parent)
      : QAbstractTableModel(parent), titulos_(titulos) {}
  void preenche(const ListaDeclaracoes& lista);
  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
  // The row whose text in the column is widest, -1 when none; a text at
  // least teto wide ends the search. Texts that differ only in their digits
  // are measured once: the list's columns are mostly formats.
  int linhaMaisLarga(int coluna, const QFontMetrics& fonte, int teto) const;

 private:
  using Textos = std::array<QString, 6>;
  const Textos& textos(std::size_t linha) const;

  std::array<std::string, 6> titulos_;
  std::shared_ptr<const std::vector<ItemDeclaracao>> itens_ = std::make_shared<std::vector<ItemDeclaracao>>();
  mutable std::vector<std::optional<Textos>> textos_;  // formed when first asked for
};

class TabelaDeclaracoes : public QTableView {
  Q_OBJECT
 public:
  // A screen may name the columns in its own words.
  explicit TabelaDeclaracoes(QWidget* parent = nullptr,
                             const std::array<std::string, 6>& titulos = ListaDeclaracoes::titulos());
  void preenche(const ListaDeclaracoes& lista);
  int rowCount() const { return modelo_->rowCount(); }
  // The row of the current cell, -1 when none.
  int currentRow() const { return currentIndex().row(); }
  QSize sizeHint() const override;

 private:
  ModeloDeclaracoes* modelo_;
};

}  // namespace korv
