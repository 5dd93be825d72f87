#include "tests/creditos/AmbienteCreditos.h"

#include "core/validadores/Digito11.h"

namespace korv::teste {

DebitoTeste DebitoDoMes(std::string grupo, std::string receita) {
  DebitoTeste d;
  d.grupo = std::move(grupo);
  d.receita = std::move(receita);
  d.periodicidade = "M";
  d.mes = "03";
  d.noPa = "Março/2014";
  return d;
}

std::int64_t AmbienteCreditos::criaDeclaracao(const std::string& mofg) {
  return insereDeclaracao(mofg, kCnpjDeclarante);
}

std::int64_t AmbienteCreditos::criaDebito(const DebitoTeste& d) {
  db().execute(
      "INSERT INTO DEBITO (Id_Declaracao, In_Tipo, In_Grupo_Tributo, Co_Receita, In_Periodicidade, In_Dia_Apuracao, "
      "In_Mes_Apuracao, In_Trimestre_Apuracao, In_Ano_Apuracao, No_Pa, Nu_CNPJ_Estabelecimento, Nu_CNPJ_Incorporacao, "
      "In_Debito_SCP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {estado.correntes.declaracao.id, d.tipo, d.grupo, d.receita, d.periodicidade, d.dia, d.mes,
       d.periodicidade == "T" ? d.mes.substr(1) : std::string{}, d.ano, d.noPa, d.estabelecimento, d.incorporacao,
       std::to_string(d.scp)});
  const auto id = db().lastInsertId();
  db().execute("INSERT INTO PARCELAMENTO_FORMALIZADO (Id_Debito) VALUES (?)", {id});
  estado.correntes.debito.esvazia();
  estado.correntes.debito.carrega(*db().first("SELECT * FROM DEBITO WHERE Id_Debito = ?", {id}));
  return id;
}

std::int64_t AmbienteCreditos::criaQuota(int numero) {
  const auto& d = estado.correntes.debito;
  db().execute("INSERT INTO QUOTA (Id_Debito, Nu_Quota, In_Grupo_Tributo, Co_Receita) VALUES (?, ?, ?, ?)",
               {d.id, numero, d.grupo, d.receita});
  const auto id = db().lastInsertId();
  estado.correntes.quota.carrega(quota(id));
  return id;
}

int AmbienteCreditos::conta(const std::string& tabela, const char* coluna, std::int64_t id) {
  return static_cast<int>(db().first("SELECT COUNT(*) AS n FROM " + QuotedIdentifier(tabela) + " WHERE " +
                                         QuotedIdentifier(coluna) + " = ?",
                                     {id})
                              ->integer("n"));
}

std::string AmbienteCreditos::Estabelecimento() {
  std::string cnpj = std::string(kCnpjDeclarante).substr(0, 8) + "0002";
  cnpj += CalculaDigito11(cnpj, 13, 9);
  cnpj += CalculaDigito11(cnpj, 14, 9);
  return cnpj;
}

}  // namespace korv::teste
