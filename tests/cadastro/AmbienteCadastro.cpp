#include "tests/cadastro/AmbienteCadastro.h"

#include "core/validadores/Digito11.h"

namespace korv::teste {

AmbienteCadastro::AmbienteCadastro(FakeUserInterface& ui) : AmbienteTeste(ui) {
  // Every code the registration screens show.
  codigosDasTelas = {"000040", "000191", "000850", "000860", "000865", "000866", "000868",
                     "000870", "000940", "000960", "000961", "000970", "001029", "001030",
                     "001031", "001032", "001080", "001110", "999992"};
}

std::int64_t AmbienteCadastro::criaDeclaracao(const std::string& mofg, const Colunas& colunas) {
  // Each declaration of a test gets a CNPJ of its own: the key is unique.
  static int contador = 0;
  id = insereDeclaracao(mofg, std::to_string(11222333000181LL + contador++), colunas);
  db().execute("INSERT INTO REPRESENTANTE_RESPONSAVEL (Id_Declaracao) VALUES (?)", {id});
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

std::string AmbienteCadastro::ReciboValido() {
  std::string numero = "1234567890";
  numero += CalculaDigito11(numero, 11, 9);
  numero += CalculaDigito11(numero, 12, 9);
  return numero;
}

}  // namespace korv::teste
