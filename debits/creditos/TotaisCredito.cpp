#include "debits/creditos/TotaisCredito.h"

namespace korv {

namespace {

Money Soma(const std::vector<Row>& linhas, std::initializer_list<const char*> colunas) {
  MoneyTotal total;
  for (const auto& linha : linhas)
    for (const char* coluna : colunas) total.add(linha.money(coluna));
  return total.value();
}

std::string Q(const char* nome) { return QuotedIdentifier(nome); }

const TipoCredito kLimpos[] = {TipoCredito::PagamentoDarf, TipoCredito::CompensacaoComDarf,
                               TipoCredito::CompensacaoSemDarf, TipoCredito::Suspensao};

}  // namespace

const char* DonoCredito::tabela(TipoCredito tipo) const {
  const auto& d = Descricao(tipo);
  return quota() ? d.tabelaQuota : d.tabelaDebito;
}

DonoCredito DonoDoContexto(const RegistrosCorrentes& correntes, ContextoCredito contexto) {
  DonoCredito dono;
  dono.contexto = contexto;
  dono.idDebito = correntes.debito.id;
  if (contexto == ContextoCredito::Quota) dono.idQuota = correntes.quota.id;
  return dono;
}

Money RecalculaTotal(Database& db, TipoCredito tipo, const DonoCredito& dono) {
  const auto& d = Descricao(tipo);
  const char* tabela = dono.tabela(tipo);
  if (!tabela) throw std::logic_error(std::string("crédito sem tabela de quota: ") + d.tabelaDebito);
  Transaction transacao(db);
  const Money soma = Soma(db.query("SELECT " + Q(d.colunaValor) + " FROM " + Q(tabela) + " WHERE " +
                                       Q(dono.colunaDono()) + " = ?",
                                   {dono.id()}),
                          {d.colunaValor});
  if (!dono.quota()) {
    db.execute("UPDATE DEBITO SET " + Q(d.totalDebito) + " = ? WHERE Id_Debito = ?", {soma, dono.idDebito});
  } else {
    db.execute("UPDATE QUOTA SET " + Q(d.totalQuota) + " = ? WHERE Id_Quota = ?", {soma, dono.idQuota});
    const Money vinculados =
        Soma(db.query("SELECT Va_Pagamentos_DARF, Va_Compensacao_Com_Darf, Va_Compensacao_Sem_Darf FROM QUOTA "
                      "WHERE Id_Debito = ? AND Id_Quota = ?",
                      {dono.idDebito, dono.idQuota}),
             {"Va_Pagamentos_DARF", "Va_Compensacao_Com_Darf", "Va_Compensacao_Sem_Darf"});
    db.execute("UPDATE QUOTA SET Va_Credito_Vinculados = ? WHERE Id_Quota = ?", {vinculados, dono.idQuota});
    RecalculaCreditosQuotas(db, dono.idDebito);
  }
  transacao.commit();
  return soma;
}

void RecalculaCreditosQuotas(Database& db, std::int64_t idDebito) {
  const Money quotas = Soma(db.query("SELECT Va_Credito_Vinculados FROM QUOTA WHERE Id_Debito = ?", {idDebito}),
                            {"Va_Credito_Vinculados"});
  db.execute("UPDATE DEBITO SET Va_Creditos_Vinculados_Quotas = ? WHERE Id_Debito = ?", {quotas, idDebito});
}

void LimpaCreditos(Database& db, std::int64_t idDebito) {
  Transaction transacao(db);
  for (TipoCredito tipo : kLimpos)
    db.execute("DELETE FROM " + Q(Descricao(tipo).tabelaDebito) + " WHERE Id_Debito = ?", {idDebito});
  db.execute("UPDATE PARCELAMENTO_FORMALIZADO SET Nu_Processo = '', Va_Parcelado_Debito = 0 WHERE Id_Debito = ?",
             {idDebito});
  std::string totais;
  for (TipoCredito tipo : TodosTiposCredito())
    totais += (totais.empty() ? "" : ", ") + Q(Descricao(tipo).totalDebito) + " = 0";
  db.execute("UPDATE DEBITO SET " + totais + " WHERE Id_Debito = ?", {idDebito});
  transacao.commit();
}

bool TemCreditos(const Database& db, std::int64_t idDebito) {
  std::string sql;
  Params ids;
  for (TipoCredito tipo : kLimpos) {
    sql += "SELECT 1 FROM " + Q(Descricao(tipo).tabelaDebito) + " WHERE Id_Debito = ? UNION ALL ";
    ids.emplace_back(idDebito);
  }
  sql += "SELECT 1 FROM PARCELAMENTO_FORMALIZADO WHERE Id_Debito = ? AND Va_Parcelado_Debito <> 0";
  ids.emplace_back(idDebito);
  return db.first("SELECT EXISTS (" + sql + ") AS tem", ids)->flag("tem");
}

}  // namespace korv
