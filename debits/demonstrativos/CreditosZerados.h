#pragma once
// Which kinds of credit a debit, or the quotas of a debit, have a row of
// value 0 in: the statements mark those amounts with "(*)".
#include <cstdint>

#include "core/db/Database.h"

namespace korv {

struct CreditosZerados {
  bool pagamento = false;
  bool compensacaoComDarf = false;
  bool compensacaoSemDarf = false;

  bool algum() const { return pagamento || compensacaoComDarf || compensacaoSemDarf; }
};

// The debit's own payment and compensation rows.
CreditosZerados CreditosZeradosDoDebito(const Database& db, std::int64_t idDebito);
// The payment and compensation rows of the debit's quotas.
CreditosZerados CreditosZeradosDasQuotas(const Database& db, std::int64_t idDebito);

}  // namespace korv
