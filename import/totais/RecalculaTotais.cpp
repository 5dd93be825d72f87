/*
 * Recomputes the credit totals of one declaration in four UPDATE statements, built from the
 * description of every credit type. It first sets each debit's per-type totals and each quota's
 * per-type totals. It then sums a quota's per-type totals into Va_Credito_Vinculados, and finally
 * sums the quotas' Va_Credito_Vinculados into their debit. Each statement reads what the one
 * before it wrote, so the order cannot change.
 */
#include "import/totais/RecalculaTotais.h"

#include <string>

#include "debits/TiposCredito.h"

namespace korv {

namespace {

std::string Q(const char* nome) { return QuotedIdentifier(nome); }

// SUM over integers stops with an error on overflow, where "+" would turn
// the amount into a floating-point one.
std::string Soma(const char* coluna, const char* tabela, const char* dono, const char* tabelaDono) {
  // A correlated subquery that sums coluna over the rows of tabela whose dono equals the outer
  // row's dono. COALESCE turns "no rows" into 0 rather than NULL.
  return "(SELECT COALESCE(SUM(c." + Q(coluna) + "), 0) FROM " + Q(tabela) + " AS c WHERE c." + Q(dono) + " = " +
         Q(tabelaDono) + "." + Q(dono) + ")";
}

// Adds a comma only between assignments, never before the first one.
void Junta(std::string& lista, const std::string& atribuicao) { lista += (lista.empty() ? "" : ", ") + atribuicao; }

}  // namespace

void RecalculaTotais(Database& db, std::int64_t idDeclaracao) {
  std::string debito;
  std::string quota;
  std::string vinculados;
  // Each type adds a debit total. Only types with a quota table also add a quota total and a term
  // to the quota's sum.
  for (TipoCredito tipo : TodosTiposCredito()) {
    const auto& d = Descricao(tipo);
    Junta(debito, Q(d.totalDebito) + " = " + Soma(d.colunaValor, d.tabelaDebito, "Id_Debito", "DEBITO"));
    if (!d.tabelaQuota) continue;
    Junta(quota, Q(d.totalQuota) + " = " + Soma(d.colunaValor, d.tabelaQuota, "Id_Quota", "QUOTA"));
    // One row per quota total column; statement three sums these rows.
    vinculados += (vinculados.empty() ? "SELECT " : " UNION ALL SELECT ") + Q(d.totalQuota) + " AS v";
  }
  const std::string quotasDaDeclaracao =
      " WHERE Id_Debito IN (SELECT Id_Debito FROM DEBITO WHERE Id_Declaracao = ?)";

  // All four updates succeed or fail together.
  Transaction transacao(db);
  db.execute("UPDATE DEBITO SET " + debito + " WHERE Id_Declaracao = ?", {idDeclaracao});
  db.execute("UPDATE QUOTA SET " + quota + quotasDaDeclaracao, {idDeclaracao});
  // This must come after the per-type quota totals, which it reads.
  db.execute("UPDATE QUOTA SET Va_Credito_Vinculados = (SELECT COALESCE(SUM(v), 0) FROM (" + vinculados + "))" +
                 quotasDaDeclaracao,
             {idDeclaracao});
  // This must come last: it sums the Va_Credito_Vinculados values just written.
  db.execute("UPDATE DEBITO SET Va_Creditos_Vinculados_Quotas = " +
                 Soma("Va_Credito_Vinculados", "QUOTA", "Id_Debito", "DEBITO") + " WHERE Id_Declaracao = ?",
             {idDeclaracao});
  transacao.commit();
}

}  // namespace korv
