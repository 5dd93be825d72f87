#pragma once
// "Relação de Pendências da Importação": the identity of the imported file
// with the counts, the legend and the grid of the pendencies (record, type,
// kind, field, text), with "&Imprimir" and "&Fechar". Read-only and modal;
// however it is closed, the pendencies go with it.
#include <QDialog>

#include "core/db/Database.h"
#include "core/mensagens/UserInterface.h"
#include "import/pendencias/RelacaoPendenciasImportacao.h"

class QTableWidget;

namespace korv {

class TelaRelacaoPendenciasImportacao : public QDialog {
  Q_OBJECT
 public:
  TelaRelacaoPendenciasImportacao(RelacaoPendenciasImportacao& relacao, UserInterface& ui, QWidget* parent = nullptr);

  void done(int resultado) override;

 private:
  void imprime();

  RelacaoPendenciasImportacao& relacao_;
  UserInterface& ui_;
  QTableWidget* grade_;
};

// Opens the list over the rows ERRO holds now; a database failure is shown
// in one box and the list does not open.
void MostraPendenciasImportacao(Database& db, UserInterface& ui, const IdentidadeImportacao& identidade,
                                QWidget* pai);

}  // namespace korv
