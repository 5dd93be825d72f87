#include "tests/cadastro/AmbienteCadastro.h"

#include <algorithm>
#include <cstdlib>

#include "verification/validadores/Digito11.h"

namespace korv::teste {

namespace {

// Every code the registration screens show.
constexpr const char* kCodigos[] = {"000040", "000191", "000850", "000860", "000865", "000866", "000868",
                                    "000870", "000940", "000960", "000961", "000970", "001029", "001030",
                                    "001031", "001032", "001080", "001110", "999992"};

std::string UltimoDia(const std::string& mofg) {
  const int ano = std::atoi(mofg.substr(0, 4).c_str());
  const int mes = std::atoi(mofg.substr(4, 2).c_str());
  int dia = 31;
  if (mes == 4 || mes == 6 || mes == 9 || mes == 11) dia = 30;
  if (mes == 2) dia = ano % 4 == 0 ? 29 : 28;
  return std::to_string(dia) + mofg.substr(4, 2);
}

}  // namespace

std::int64_t AmbienteCadastro::criaDeclaracao(const std::string& mofg, const Colunas& colunas) {
  // Each declaration of a test gets a CNPJ of its own: the key is unique.
  static int contador = 0;
  Colunas todas{{"Nu_CNPJ", std::to_string(11222333000181LL + contador++)},
                {"In_mofg", mofg},
                {"Da_Periodo_Inicial", "01"},
                {"Da_Periodo_Final", UltimoDia(mofg)}};
  for (const auto& coluna : colunas) {
    auto igual = std::find_if(todas.begin(), todas.end(), [&](const auto& c) { return c.first == coluna.first; });
    if (igual != todas.end()) igual->second = coluna.second;
    else todas.push_back(coluna);
  }
  std::string nomes, marcas;
  Params valores;
  for (const auto& [coluna, valor] : todas) {
    nomes += (nomes.empty() ? "" : ", ") + QuotedIdentifier(coluna);
    marcas += marcas.empty() ? "?" : ", ?";
    valores.push_back(valor);
  }
  db().execute("INSERT INTO DECLARACAO (" + nomes + ") VALUES (" + marcas + ")", valores);
  id = db().lastInsertId();
  db().execute("INSERT INTO REPRESENTANTE_RESPONSAVEL (Id_Declaracao) VALUES (?)", {id});
  estado.correntes.declaracao.carrega(declaracao());
  return id;
}

Row AmbienteCadastro::declaracao() { return *db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id}); }

Row AmbienteCadastro::representante() {
  return *db().first("SELECT * FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?", {id});
}

void AmbienteCadastro::criaDebito(const char* grupo, const char* tipo, bool balancoReducao) {
  db().execute(
      "INSERT INTO DEBITO (Id_Declaracao, In_Tipo, In_Grupo_Tributo, \"In_Balanço_Redução\") VALUES (?, ?, ?, ?)",
      {id, tipo, grupo, balancoReducao});
}

int AmbienteCadastro::contaDebitos(const char* tipo) {
  return static_cast<int>(
      db().first("SELECT COUNT(*) AS n FROM DEBITO WHERE Id_Declaracao = ? AND In_Tipo = ?", {id, tipo})->integer("n"));
}

std::vector<std::string> AmbienteCadastro::codigos() const {
  std::vector<std::string> out;
  for (const auto& caixa : ui_.caixas) {
    std::string codigo = "?";
    for (const char* c : kCodigos)
      if (mensagens.MontaMensagem(c) == caixa.texto) codigo = c;
    out.push_back(codigo);
  }
  return out;
}

std::string AmbienteCadastro::ReciboValido() {
  std::string numero = "1234567890";
  numero += CalculaDigito11(numero, 11, 9);
  numero += CalculaDigito11(numero, 12, 9);
  return numero;
}

}  // namespace korv::teste
