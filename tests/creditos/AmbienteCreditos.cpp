#include "tests/creditos/AmbienteCreditos.h"

#include <regex>

#include "verification/validadores/Digito11.h"

namespace korv::teste {

namespace {

std::string Escapa(const std::string& texto) {
  static const std::regex especiais(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(texto, especiais, R"(\$&)");
}

}  // namespace

DebitoTeste DebitoDoMes(std::string grupo, std::string receita) {
  DebitoTeste d;
  d.grupo = std::move(grupo);
  d.receita = std::move(receita);
  d.periodicidade = "M";
  d.mes = "03";
  d.noPa = "Março/2014";
  return d;
}

AmbienteCreditos::AmbienteCreditos() : mensagens(banco.db(), ui) {}

std::int64_t AmbienteCreditos::criaDeclaracao(const std::string& mofg) {
  db().execute("INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg, Da_Periodo_Inicial, Da_Periodo_Final) VALUES (?, ?, '01', ?)",
               {kCnpjDeclarante, mofg, "31" + mofg.substr(4, 2)});
  const auto id = db().lastInsertId();
  estado.correntes.declaracao.carrega(*db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id}));
  return id;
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

std::vector<std::string> AmbienteCreditos::codigos() const {
  std::vector<std::pair<std::string, std::regex>> modelos;
  for (const auto& m : mensagens.db().query("SELECT Co_Mensagem, No_Mensagem FROM CB_MENSAGENS")) {
    std::string padrao = Escapa(m.text("No_Mensagem"));
    padrao = std::regex_replace(padrao, std::regex("#[1-4]"), R"([\s\S]*)");
    padrao = std::regex_replace(padrao, std::regex("##"), "\r\n");
    modelos.emplace_back(m.text("Co_Mensagem"), std::regex(padrao));
  }
  std::vector<std::string> out;
  for (const auto& caixa : ui.caixas) {
    std::string codigo = caixa.texto;
    for (const auto& [c, modelo] : modelos)
      if (std::regex_match(caixa.texto, modelo)) codigo = c;
    out.push_back(codigo);
  }
  return out;
}

std::string AmbienteCreditos::Estabelecimento() {
  std::string cnpj = std::string(kCnpjDeclarante).substr(0, 8) + "0002";
  cnpj += CalculaDigito11(cnpj, 13, 9);
  cnpj += CalculaDigito11(cnpj, 14, 9);
  return cnpj;
}

Money V(const char* texto) { return *Money::Parse(texto); }

}  // namespace korv::teste
