/*
 * Moves DECLARACAO rows between the states named in core/estado/OperacaoDeclaracao.h by setting
 * In_Operacao, and links an old declaration with its replacement through In_Decla_Excluida.
 * MarcaSubstituicao links the pair; then either ConfirmaImportacao or DescartaImportacao ends the
 * exchange and clears the link on whichever row remains. Each multi-step change runs in a
 * Transaction.
 */
#include "import/troca/TrocaDeclaracao.h"

#include "core/estado/OperacaoDeclaracao.h"

namespace korv {

// The In_Operacao condition leaves the row alone once it is no longer temporary.
void ApagaTemporaria(Database& db, std::int64_t id) {
  db.execute("DELETE FROM DECLARACAO WHERE Id_Declaracao = ? AND In_Operacao = ?", {id, operacao::kTemporaria});
}

void ApagaTemporariasRestantes(Database& db) {
  db.execute("DELETE FROM DECLARACAO WHERE In_Operacao = ?", {operacao::kTemporaria});
}

// After this, the new row's In_Decla_Excluida holds the old id, and the old row holds the new id
// along with kSubstituida.
void MarcaSubstituicao(Database& db, std::int64_t nova, std::int64_t antiga) {
  Transaction tx(db);
  db.execute("UPDATE DECLARACAO SET In_Decla_Excluida = ? WHERE Id_Declaracao = ?", {antiga, nova});
  db.execute("UPDATE DECLARACAO SET In_Operacao = ?, In_Decla_Excluida = ? WHERE Id_Declaracao = ?",
             {operacao::kSubstituida, nova, antiga});
  tx.commit();
}

// When there is an old declaration, the new one is marked kConfirmada before the old one is
// deleted. In every case it ends as kConcluida with its link cleared.
void ConfirmaImportacao(Database& db, std::int64_t nova, std::optional<std::int64_t> antiga) {
  Transaction tx(db);
  if (antiga) {
    db.execute("UPDATE DECLARACAO SET In_Operacao = ? WHERE Id_Declaracao = ?", {operacao::kConfirmada, nova});
    db.execute("DELETE FROM DECLARACAO WHERE Id_Declaracao = ?", {*antiga});
  }
  db.execute("UPDATE DECLARACAO SET In_Operacao = ?, In_Decla_Excluida = 0 WHERE Id_Declaracao = ?",
             {operacao::kConcluida, nova});
  tx.commit();
}

// The old declaration, when there is one, returns to kConcluida with its link to the deleted row
// cleared.
void DescartaImportacao(Database& db, std::int64_t nova, std::optional<std::int64_t> antiga) {
  Transaction tx(db);
  db.execute("DELETE FROM DECLARACAO WHERE Id_Declaracao = ?", {nova});
  if (antiga)
    db.execute("UPDATE DECLARACAO SET In_Operacao = ?, In_Decla_Excluida = 0 WHERE Id_Declaracao = ?",
               {operacao::kConcluida, *antiga});
  tx.commit();
}

}  // namespace korv
