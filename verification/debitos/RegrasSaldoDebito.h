#pragma once
// The rules of a month debit's balance (form "17"): credits beyond the debit
// and the division of the balance into quotas. `mesAposProximoTrimestre`
// names the month whose declaration takes the quotas (the text of
// MesAposProximoTrimestre).
#include <string>

#include "verification/debitos/DebitoVerificado.h"

namespace korv {

AchadosDebito RegrasSaldoDebito(const DebitoVerificado& debito, const std::string& mesAposProximoTrimestre);

}  // namespace korv
