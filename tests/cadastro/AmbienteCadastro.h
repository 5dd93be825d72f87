#pragma once
// A test database with one declaration made current, the scripted user and
// the program state the registration screens work on.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"

namespace korv::teste {

using Colunas = std::vector<std::pair<std::string, Param>>;

class AmbienteCadastro {
 public:
  explicit AmbienteCadastro(FakeUserInterface& ui) : ui_(ui), mensagens(banco.db(), ui) {}

  Database& db() { return banco.db(); }

  // A DECLARACAO row of the month (AAAAMM) ending on its last day, with its
  // REPRESENTANTE_RESPONSAVEL row; `colunas` set other columns. It becomes
  // the current declaration.
  std::int64_t criaDeclaracao(const std::string& mofg, const Colunas& colunas = {});
  Row declaracao();
  Row representante();
  // A debit of the current declaration.
  void criaDebito(const char* grupo, const char* tipo, bool balancoReducao = false);
  int contaDebitos(const char* tipo);

  // The codes of the boxes shown so far, in order.
  std::vector<std::string> codigos() const;
  // A valid 12-digit receipt number.
  static std::string ReciboValido();

  BancoTeste banco;

 private:
  FakeUserInterface& ui_;

 public:
  Mensagens mensagens;
  EstadoPrograma estado;
  std::int64_t id = 0;
};

}  // namespace korv::teste
