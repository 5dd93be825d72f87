/*
 * Two statements that touch only the month debits, In_Tipo "1", of one declaration; each returns
 * what execute returns.
 */
#include "declarations/cadastro/DebitosDoMes.h"

namespace korv {

namespace {
constexpr const char* kDebitoDoMes = "1";
}

int ExcluiDebitosDoMes(Database& db, std::int64_t idDeclaracao) {
  return db.execute("DELETE FROM DEBITO WHERE Id_Declaracao = ? AND In_Tipo = ?", {idDeclaracao, kDebitoDoMes});
}

// Only IRPJ and CSLL groups "01" and "05" whose flag is still set are updated.
int DesmarcaBalancoReducao(Database& db, std::int64_t idDeclaracao) {
  return db.execute(
      "UPDATE DEBITO SET \"In_Balanço_Redução\" = 0 WHERE Id_Declaracao = ? AND In_Tipo = ? "
      "AND (In_Grupo_Tributo = ? OR In_Grupo_Tributo = ?) AND \"In_Balanço_Redução\" <> 0",
      {idDeclaracao, kDebitoDoMes, "01", "05"});
}

}  // namespace korv
