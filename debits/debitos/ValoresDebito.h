#pragma once
// The amounts a debit list shows for one debit: its value, the credits
// linked to it (the six totals kept on the row; a previous-quarter debit
// leaves out the instalment and the deduction) and the balance to pay.
#include "core/base/Money.h"
#include "core/db/Database.h"

namespace korv {

struct ValoresDebito {
  Money debito;
  Money creditos;
  Money saldo;  // debito − creditos, 0 when negative
};

// From a DEBITO row as stored, with its In_Tipo; an empty total counts as 0.
// The sums are exact.
ValoresDebito ValoresDe(const Row& debito);

}  // namespace korv
