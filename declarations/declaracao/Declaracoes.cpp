/*
 * Holds the queries and changes on DECLARACAO by id or by key, plus the text that presents one
 * declaration. Deletions run in one transaction with a progress callback that can stop them.
 */
#include "declarations/declaracao/Declaracoes.h"

#include "core/consultas/ListasReferencia.h"

namespace korv {

std::optional<Row> ProcuraDeclaracao(const Database& db, const ChaveDeclaracao& chave) {
  // Only rows in normal use match: requiring both markers to be zero excludes a declaration marked
  // for replacement, which has In_Operacao 999.
  return db.first(
      "SELECT * FROM DECLARACAO WHERE Nu_CNPJ = ? AND In_mofg = ? AND In_Situacao_Especial = ? AND Da_Evento = ? "
      "AND In_Operacao = 0 AND In_Decla_Excluida = 0",
      {chave.cnpj, chave.mofg, chave.situacao, chave.dataEvento});
}

std::optional<Row> UltimaDeclaracaoDoContribuinte(const Database& db, std::string_view cnpj) {
  // Not filtered by the normal-use markers, so a declaration marked for replacement can still come
  // out as the latest.
  return db.first(
      "SELECT * FROM DECLARACAO WHERE Nu_CNPJ = ? ORDER BY In_mofg DESC, Da_Evento DESC, In_Situacao_Especial DESC",
      {cnpj});
}

std::optional<Row> LeDeclaracao(const Database& db, std::int64_t id) {
  return db.first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id});
}

std::string ApresentaDeclaracao(const Database& db, const Row& declaracao) {
  const std::string crlf = "\r\n";
  const auto c = ColunasDaDeclaracao(db, declaracao);
  std::string texto = crlf + c.nome + crlf + c.cnpj + crlf + c.mesAno + crlf + c.tipo + crlf + c.situacao + " " + crlf;
  if (!c.dataEvento.empty()) texto += c.dataEvento + crlf;
  return texto;
}

bool ExcluiDeclaracoes(Database& db, const std::vector<std::int64_t>& ids, const AvancoExclusao& avanco) {
  const int total = static_cast<int>(ids.size());
  Transaction transacao(db);
  for (int feitas = 0; feitas < total; ++feitas) {
    // Stopping returns before the commit, leaving the transaction uncommitted.
    if (avanco && !avanco(feitas, total)) return false;
    db.execute("DELETE FROM DECLARACAO WHERE Id_Declaracao = ?", {ids[feitas]});
  }
  transacao.commit();
  // A final call with feitas equal to total reports completion; its return value is ignored
  // because nothing remains to stop.
  if (avanco) avanco(total, total);
  return true;
}

void FechaDeclaracao(RegistrosCorrentes& correntes) { correntes.esvazia(); }

bool MarcaDeclaracaoExistente(Database& db, std::int64_t id, std::int64_t idPar) {
  try {
    // An id with no row updates nothing and still returns true.
    db.execute("UPDATE DECLARACAO SET In_Decla_Excluida = ?, In_Operacao = 999 WHERE Id_Declaracao = ?", {idPar, id});
    return true;
  } catch (const ErroBanco&) {
    return false;
  }
}

}  // namespace korv
