#include "debits/demonstrativos/CreditosZerados.h"

#include <string>

#include "debits/TiposCredito.h"

namespace korv {

namespace {

// EXISTS over the rows of value 0 of one kind, owned by the debit directly
// or through its quotas.
std::string Existe(TipoCredito tipo, bool quotas) {
  const auto& d = Descricao(tipo);
  const std::string valor = std::string("COALESCE(c.") + d.colunaValor + ", 0) = 0";
  if (!quotas) return std::string("EXISTS (SELECT 1 FROM ") + d.tabelaDebito + " c WHERE c.Id_Debito = ? AND " + valor + ")";
  return std::string("EXISTS (SELECT 1 FROM ") + d.tabelaQuota +
         " c JOIN QUOTA q ON q.Id_Quota = c.Id_Quota WHERE q.Id_Debito = ? AND " + valor + ")";
}

CreditosZerados Le(const Database& db, std::int64_t idDebito, bool quotas) {
  const std::string sql = "SELECT " + Existe(TipoCredito::PagamentoDarf, quotas) + " AS p, " +
                          Existe(TipoCredito::CompensacaoComDarf, quotas) + " AS c, " +
                          Existe(TipoCredito::CompensacaoSemDarf, quotas) + " AS s";
  const auto row = db.first(sql, {idDebito, idDebito, idDebito});
  return {row->flag("p"), row->flag("c"), row->flag("s")};
}

}  // namespace

CreditosZerados CreditosZeradosDoDebito(const Database& db, std::int64_t idDebito) { return Le(db, idDebito, false); }

CreditosZerados CreditosZeradosDasQuotas(const Database& db, std::int64_t idDebito) { return Le(db, idDebito, true); }

}  // namespace korv
