#pragma once
// After an import, every total that credit rows keep on their debit or quota
// is recomputed from the rows, whatever the file said: the same totals the
// credit screens keep during entry, here for a whole declaration at once.
#include <cstdint>

#include "core/db/Database.h"

namespace korv {

// Runs in the caller's transaction when one is open, else in its own.
// Throws ErroBanco when a statement fails (a sum beyond 64 bits included).
void RecalculaTotais(Database& db, std::int64_t idDeclaracao);

}  // namespace korv
