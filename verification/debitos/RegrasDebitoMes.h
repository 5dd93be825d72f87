#pragma once
// The rules of a month debit's own data (form "10"): its identification,
// group and code, period, the code against the declaration's regime, and
// the totals of its credits. A debit without a usable group or code stops
// the rules: nothing below that check runs, and the stop code is left to
// the caller, which ends the debit pass with it.
#include <string>

#include "core/estado/RegistrosCorrentes.h"
#include "core/regras/ReferenciasRegras.h"
#include "debits/debitos/TabelasPeriodo.h"
#include "verification/debitos/DebitoVerificado.h"

namespace korv {

struct ResultadoDebitoMes {
  AchadosDebito achados;
  std::string parada;  // "990503", "990504", "001560" or empty
};

ResultadoDebitoMes RegrasDebitoMes(const DebitoVerificado& debito, const DeclaracaoCorrente& declaracao,
                                   const ReferenciasRegras& referencias, const TabelasPeriodo& tabelasPeriodo);

}  // namespace korv
