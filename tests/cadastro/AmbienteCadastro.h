#pragma once
// A test database with one declaration made current, the scripted user and
// the program state the registration screens work on.
#include <cstdint>
#include <string>

#include "tests/support/AmbienteTeste.h"

namespace korv::teste {

class AmbienteCadastro : public AmbienteTeste {
 public:
  explicit AmbienteCadastro(FakeUserInterface& ui);

  // A DECLARACAO row of the month (AAAAMM) ending on its last day, with its
  // REPRESENTANTE_RESPONSAVEL row; `colunas` set other columns. It becomes
  // the current declaration.
  std::int64_t criaDeclaracao(const std::string& mofg, const Colunas& colunas = {});
  Row declaracao();
  Row representante();
  // A debit of the current declaration.
  void criaDebito(const char* grupo, const char* tipo, bool balancoReducao = false);
  int contaDebitos(const char* tipo);

  // A valid 12-digit receipt number.
  static std::string ReciboValido();

  std::int64_t id = 0;
};

}  // namespace korv::teste
