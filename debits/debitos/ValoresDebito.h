#pragma once
// The amounts a debit list shows for one debit: its value, the credits
// linked to it (the six totals kept on the row; the previous-quarter list
// leaves out the instalment and the deduction) and the balance to pay.
#include "core/base/Money.h"
#include "core/db/Database.h"

namespace korv {

struct ValoresDebito {
  Money debito;
  Money creditos;
  Money saldo;  // debito − creditos, 0 when negative
};

// From a DEBITO row as stored; an empty total counts as 0. The sums are
// exact. `semParcelamentoEDeducao`: the previous-quarter list's columns.
ValoresDebito ValoresDe(const Row& debito, bool semParcelamentoEDeducao = false);

}  // namespace korv
