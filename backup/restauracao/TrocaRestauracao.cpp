/*
 * Ends a restore by moving the new declaration through its states with separate statements,
 * reporting each step to the progress tracker. DesfazRestauracao removes a new declaration only
 * while it is still being imported.
 */
#include "backup/restauracao/TrocaRestauracao.h"

#include "core/estado/OperacaoDeclaracao.h"

namespace korv {

void ConcluiRestauracao(Database& db, std::int64_t nova, std::int64_t substituida,
                        AcompanhamentoRestauracao& acompanhamento) {
  db.execute("UPDATE DECLARACAO SET In_Operacao = ? WHERE Id_Declaracao = ?", {operacao::kConfirmada, nova});
  acompanhamento.etapa(EtapaRestauracao::Marcada2);
  // With nothing to replace, the delete is skipped, but the Excluida step is still reported, so
  // the tracker sees the same steps either way.
  if (substituida != 0) db.execute("DELETE FROM DECLARACAO WHERE Id_Declaracao = ?", {substituida});
  acompanhamento.etapa(EtapaRestauracao::Excluida);
  db.execute("UPDATE DECLARACAO SET In_Operacao = ?, In_Decla_Excluida = 0 WHERE Id_Declaracao = ?",
             {operacao::kConcluida, nova});
  acompanhamento.etapa(EtapaRestauracao::Concluida);
}

void DesfazRestauracao(Database& db, std::int64_t nova) {
  // The state condition leaves alone a declaration that ConcluiRestauracao has already moved past
  // the importing state.
  db.execute("DELETE FROM DECLARACAO WHERE Id_Declaracao = ? AND In_Operacao = ?", {nova, operacao::kImportando});
}

}  // namespace korv
