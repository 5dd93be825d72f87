#pragma once
// A test database with a declaration of 11.222.333/0001-81 for March 2024
// and one IRPJ debit of that month (with its instalment row) made current,
// the scripted user and the message service.
#include <cstdint>
#include <string>
#include <vector>

#include "debits/creditos/ParteCredito.h"
#include "tests/support/AmbienteTeste.h"

namespace korv::teste {

// Process numbers of that declarant.
inline constexpr const char* kProcesso17 = "10190001234202502";
inline constexpr const char* kProcesso23 = "12345678901234567890152";
inline constexpr const char* kNevdo = "123456789015032413001099";
inline constexpr const char* kNevdoOutraRaiz = "123456789015032413001765";
inline constexpr const char* kProcessoJudicial = "00012343120234013400";

class AmbienteCompensacoes : public AmbienteTeste {
 public:
  AmbienteCompensacoes();

  AmbienteCredito ambiente(ContextoCredito contexto = ContextoCredito::DebitoMes) {
    return {db(), mensagens, estado.correntes, contexto};
  }
  // A quota of the current debit, made current.
  std::int64_t criaQuota(int numero);

  // The code of the last box shown.
  std::string ultimoCodigo() const;
};

}  // namespace korv::teste
