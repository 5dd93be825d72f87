#pragma once
// The grid of a list of declarations: the columns every list of declarations
// shows, filled from the list's logic, rows selected whole. It asks for the
// width that shows every column whole but the name, which is cut when long.
#include <QTableWidget>

#include "declarations/declaracao/ListaDeclaracoes.h"

namespace korv {

class TabelaDeclaracoes : public QTableWidget {
  Q_OBJECT
 public:
  explicit TabelaDeclaracoes(QWidget* parent = nullptr);
  void preenche(const ListaDeclaracoes& lista);
  QSize sizeHint() const override;
};

}  // namespace korv
