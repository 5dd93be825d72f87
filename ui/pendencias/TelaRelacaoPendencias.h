#pragma once
// "Relação de Pendências": the declaration's header with the counts, the
// legends and the grid of the pendencies (location, kind, text), with
// "&Imprimir" and "&Fechar". Read-only and modal.
#include <QDialog>
#include <functional>

#include "verification/pendencias/RelacaoPendencias.h"

class QTableWidget;

namespace korv {

class TelaRelacaoPendencias : public QDialog {
  Q_OBJECT
 public:
  // `imprime` prints the report of the list, over the window it is given.
  TelaRelacaoPendencias(const RelacaoPendencias& relacao, std::function<void(QWidget*)> imprime,
                        QWidget* parent = nullptr);

 private:
  std::function<void(QWidget*)> imprime_;
  QTableWidget* grade_;
};

}  // namespace korv
