#pragma once
// The rules of a previous-quarter debit's own data (form "20"): its code
// against the declaration's taxation form and qualification, for debits of
// the declaration's year without SCP.
#include "core/estado/RegistrosCorrentes.h"
#include "verification/debitos/DebitoVerificado.h"

namespace korv {

AchadosDebito RegrasDebitoTrimestre(const DebitoVerificado& debito, const DeclaracaoCorrente& declaracao);

}  // namespace korv
