#pragma once
// A test database with one current declaration, the scripted user, and the
// revenue codes and code lists the debit screens read. Every message text
// is replaced by "code|#1" so that a box names its code and parameter.
//
// Revenue codes the tests rely on (group, periodicity, kind):
//   01: 022001 T, 022010 T, 236201 M, 236208 M SCP, 243001 A, 243010 A,
//       050701 M;  02: 042201 D, 990002 S;  03: 067801 M;  04: 990004 S;
//   05: 237201 T, 237203 T, 601210 T;  06: 990016 B;  08: 990008 S;
//   10: 409501 M INC, 411201 M INC, 990010 M SCP, 106802 M;
//   13: 298506 M, 180801 M.
// CB_PADIA offers six weeks.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/AmbienteTeste.h"

namespace korv::teste {

class AmbienteDebitos : public AmbienteTeste {
 public:
  explicit AmbienteDebitos(FakeUserInterface& ui);

  // The declaration of the month (AAAAMM), ordinary, from day 01 to the
  // month's last day unless `colunas` say otherwise; it becomes current.
  std::int64_t criaDeclaracao(const std::string& mofg, const Colunas& colunas = {});
  // A revenue code offered for debits (replaces a supplied one).
  void receita(const std::string& codigo, const std::string& grupo, const std::string& periodicidade,
               const std::string& debitoScp = "0");
  // A month debit written directly; returns its id.
  std::int64_t debito(const Colunas& colunas);

  // The parameters of the boxes shown so far ("#1" when none was given).
  std::vector<std::string> parametros() const;
  int contaDebitos();
  int contaParcelamentos(std::int64_t idDebito);

  std::int64_t id = 0;
};

}  // namespace korv::teste
