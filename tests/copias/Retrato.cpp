/*
 * Turns the tables a restore writes into comparable text and counts broken parent links.
 * RetratoCopias walks kTabelasCopia in its listed order and writes one line per row: the table
 * name, then each value after a "|". Orfas adds up, over three levels (declaration, debit, quota),
 * the child rows whose parent id no longer exists.
 */
#include "tests/copias/Retrato.h"

#include "backup/arquivo/FormatoCopia.h"

namespace korv::teste {

std::string RetratoCopias(const Database& db) {
  std::string texto;
  for (const auto tabela : kTabelasCopia) {
    // Ordering by rowid makes two snapshots of the same rows come out in the same order. The table
    // name goes through QuotedIdentifier before it reaches the statement text.
    for (const auto& r : db.query("SELECT * FROM " + QuotedIdentifier(tabela) + " ORDER BY rowid")) {
      texto += tabela;
      for (std::size_t i = 0; i < r.size(); ++i) texto += "|" + Row::ToText(r.at(i));
      texto += "\n";
    }
  }
  return texto;
}

std::int64_t Orfas(const Database& db) {
  std::int64_t n = 0;
  // Each query must alias its count as n. Every query adds to the same total, so a nonzero result
  // does not say which table holds the orphan.
  const auto conta = [&](const std::string& sql) { n += db.first(sql)->integer("n"); };
  // Children that hang directly off a declaration.
  for (const char* t : {"REPRESENTANTE_RESPONSAVEL", "DEBITO"})
    conta(std::string("SELECT COUNT(*) AS n FROM ") + t +
          " WHERE Id_Declaracao NOT IN (SELECT Id_Declaracao FROM DECLARACAO)");
  // Children of a debit, including QUOTA, which is itself the parent checked below.
  for (const char* t : {"PAGAMENTO_COM_DARF", "COMPENSACAO_COM_DARF", "COMPENSACAO_SEM_DARF", "SUSPENSAO",
                        "PARCELAMENTO_FORMALIZADO", "DEDUCAO_COM_DARF", "QUOTA"})
    conta(std::string("SELECT COUNT(*) AS n FROM ") + t + " WHERE Id_Debito NOT IN (SELECT Id_Debito FROM DEBITO)");
  // Children of a quota. QUOTA has already been checked against DEBITO, so each level only checks
  // its own parent.
  for (const char* t : {"QUOTA_PAGAMENTO_COM_DARF", "QUOTA_COMPENSACAO_COM_DARF", "QUOTA_COMPENSACAO_SEM_DARF"})
    conta(std::string("SELECT COUNT(*) AS n FROM ") + t + " WHERE Id_Quota NOT IN (SELECT Id_Quota FROM QUOTA)");
  return n;
}

}  // namespace korv::teste
