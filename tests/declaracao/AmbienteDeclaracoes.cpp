#include "tests/declaracao/AmbienteDeclaracoes.h"

#include <map>

namespace korv::teste {

void InsereReferencias(Database& db) {
  const char* meses[] = {"Anual", "Janeiro", "Fevereiro", "Março",    "Abril",    "Maio",    "Junho",
                         "Julho", "Agosto",  "Setembro",  "Outubro", "Novembro", "Dezembro"};
  for (int m = 0; m <= 12; ++m) {
    const std::string codigo = (m < 10 ? "0" : "") + std::to_string(m);
    db.execute("INSERT OR REPLACE INTO CB_PAMES (In_Mes, No_NoMes) VALUES (?, ?)", {codigo, meses[m]});
  }
  const std::pair<const char*, const char*> situacoes[] = {
      {"0", "Normal"}, {"1", "Extinção"}, {"2", "Fusão"}, {"3", "Incorporação/Incorporada"},
      {"4", "Incorporação/Incorporadora"}, {"5", "Cisão Total"}, {"6", "Cisão Parcial"}};
  for (const auto& [codigo, nome] : situacoes)
    db.execute("INSERT OR REPLACE INTO CB_SITUACAO (In_Situacao, No_Situacao, No_Situacao_ArqGer) VALUES (?, ?, ?)",
               {codigo, nome, nome});
  const std::pair<const char*, const char*> mensagens[] = {
      {"000015", "Não são aceitas declarações relativas a períodos anteriores a agosto de 2014."},
      {"000016", "Para o ano de 2025, somente é aceita a declaração relativa a março."},
      {"000020", "O CNPJ informado é inválido."},
      {"000030", "Situação especial: informe o evento e a data."},
      {"000050", "A data do evento é inválida."},
      {"000060", "A data do evento deve estar compreendida no mês e ano da declaração."},
      {"000070", "Esta declaração já existe. Deseja abri-la?"},
      {"000080", "Existe declaração anterior deste contribuinte:#1Deseja aproveitar os dados cadastrais?"}};
  for (const auto& [codigo, texto] : mensagens)
    db.execute("INSERT OR REPLACE INTO CB_MENSAGENS (Co_Mensagem, In_Mensagem, No_Mensagem) VALUES (?, '1', ?)",
               {codigo, texto});
}

std::int64_t InsereDeclaracao(Database& db, const Colunas& colunas) {
  std::map<std::string, std::string> valores = {{"Nu_CNPJ", "11222333000181"},
                                                {"In_mofg", "201908"},
                                                {"In_Situacao_Especial", "0"},
                                                {"Da_Evento", "00000000"}};
  for (const auto& [c, v] : colunas) valores[c] = v;
  std::string nomes, marcas;
  Params params;
  for (const auto& [c, v] : valores) {
    nomes += (nomes.empty() ? "" : ", ") + QuotedIdentifier(c);
    marcas += marcas.empty() ? "?" : ", ?";
    params.emplace_back(v);
  }
  db.execute("INSERT INTO DECLARACAO (" + nomes + ") VALUES (" + marcas + ")", params);
  const auto id = db.lastInsertId();
  db.execute("INSERT INTO REPRESENTANTE_RESPONSAVEL (Id_Declaracao) VALUES (?)", {id});
  return id;
}

int ContaDeclaracoes(Database& db) {
  return static_cast<int>(db.first("SELECT COUNT(*) AS n FROM DECLARACAO")->integer("n"));
}

}  // namespace korv::teste
