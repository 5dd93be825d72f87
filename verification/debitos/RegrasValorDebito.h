#pragma once
// The rules of a debit's amount (form "10" for a month debit, "20" for a
// previous-quarter one, after In_Tipo): zero, too small, too large, and the
// quota choice of an amount that must be paid at once.
#include "verification/debitos/DebitoVerificado.h"

namespace korv {

AchadosDebito RegrasValorDebito(const DebitoVerificado& debito);

}  // namespace korv
