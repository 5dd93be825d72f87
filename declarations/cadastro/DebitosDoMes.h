#pragma once
// What the registration data change in the month debits of a declaration.
// Both run inside the caller's transaction.
#include <cstdint>

#include "core/db/Database.h"

namespace korv {

// Deletes every month debit (In_Tipo "1") of the declaration; its credits,
// instalment and quotas go with it. Returns the debits deleted.
int ExcluiDebitosDoMes(Database& db, std::int64_t idDeclaracao);

// Clears In_Balanço_Redução on the month debits of IRPJ and CSLL.
int DesmarcaBalancoReducao(Database& db, std::int64_t idDeclaracao);

}  // namespace korv
