/*
 * Lists a declaration's debits for the print selection, ordered by group code, type, revenue code
 * and id. The LEFT JOIN keeps a debit whose group has no TRIBUTO_GRUPO row.
 */
#include "printing/declaracao/DebitosImpressao.h"

#include "core/base/texto/Mascaras.h"

namespace korv {

std::vector<DebitoListado> DebitosParaImpressao(const Database& db, std::int64_t idDeclaracao) {
  std::vector<DebitoListado> debitos;
  db.each(
      "SELECT DEBITO.*, TRIBUTO_GRUPO.Co_Grupo_Tributo FROM DEBITO LEFT JOIN TRIBUTO_GRUPO ON "
      "DEBITO.In_Grupo_Tributo = TRIBUTO_GRUPO.In_Grupo_Tributo WHERE DEBITO.Id_Declaracao = ? ORDER BY "
      "TRIBUTO_GRUPO.Co_Grupo_Tributo, DEBITO.In_Tipo, DEBITO.Co_Receita, DEBITO.Id_Debito",
      {idDeclaracao}, [&debitos](const Row& r) {
        // Type 2 is shown as "Quotas", and any other type as "Débito".
        debitos.push_back({r.integer("Id_Debito"), ApplyMask(r.trimmed("Co_Receita"), kMaskRevenueCode),
                           r.trimmed("In_Tipo") == "2" ? "Quotas" : "Débito", r.trimmed("No_Pa"),
                           r.money("Va_Debito")});
      });
  return debitos;
}

}  // namespace korv
