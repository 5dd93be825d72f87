#pragma once
// One debit pass of a verification: the declaration's debits of one type in
// their listing order, each through its rules, its credit rows and, for the
// previous quarter, its quotas.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/estado/RegistrosCorrentes.h"
#include "core/regras/ReferenciasRegras.h"
#include "debits/debitos/TabelasPeriodo.h"
#include "verification/debitos/DebitoVerificado.h"
#include "verification/pendencias/RegistroPendencias.h"

namespace korv {

struct AmbienteVerificacao {
  RegistroPendencias& registro;
  const ReferenciasRegras& referencias;
  const TabelasPeriodo& tabelas;
  const DeclaracaoCorrente& declaracao;
  std::string mesAposProximoTrimestre;  // parameter of the balance-in-quotas warning
  // Called before each debit with the share of the pass done (0 … 1); it
  // may throw to end the run.
  std::function<void(double)> avanca;
};

struct ResultadoPassagem {
  std::vector<DebitoVerificado> debitos;
  bool parada = false;  // a debit without a usable group or code, or a quarter pass outside a quarter's end
};

// `tipo` "1" month debits (area "02"), "2" previous quarter (area "03").
ResultadoPassagem PassagemDebitos(AmbienteVerificacao& ambiente, std::string_view tipo);

// Records the findings of a rule at the debit's place: the context is the
// debit's (or no debit's, group "00"), the form the finding's own.
void RegistraNoDebito(RegistroPendencias& registro, std::string_view area, const DebitoVerificado* debito,
                      const AchadosDebito& achados);

}  // namespace korv
