#pragma once
// "Relação de Pendências": the declaration's header with the counts, the
// legends and the grid of the pendencies (location, kind, text), with
// "&Imprimir" and "&Fechar". Read-only and modal.
#include <QDialog>

#include "core/mensagens/UserInterface.h"
#include "verification/pendencias/RelacaoPendencias.h"

class QTableWidget;

namespace korv {

class TelaRelacaoPendencias : public QDialog {
  Q_OBJECT
 public:
  TelaRelacaoPendencias(const RelacaoPendencias& relacao, UserInterface& ui, QWidget* parent = nullptr);

 private:
  void imprime();

  UserInterface& ui_;
  QTableWidget* grade_;
};

}  // namespace korv
