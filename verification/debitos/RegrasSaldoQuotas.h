#pragma once
// The rules of a previous-quarter debit's balance in quotas: the balance of
// each quota against the instalment (form "27") and the statement of the
// balance to pay in quotas (forms "26", "27" and "28").
#include <string>
#include <vector>

#include "verification/debitos/DebitoVerificado.h"

namespace korv {

// For a quota without compensations: the debit less its credits and the
// quotas' must be what the instalment plan took.
AchadosDebito SaldoDaQuota(const DebitoVerificado& debito, const std::string& numeroQuota, bool quotaTemCompensacao);

// `quotas`: the debit's quota rows in their order; `debitoTemCredito`: a
// credit row of the debit was met.
AchadosDebito SaldoEmQuotas(const DebitoVerificado& debito, const std::vector<QuotaVerificada>& quotas,
                            bool debitoTemCredito);

}  // namespace korv
