#pragma once
// Finishes, at start-up, an import or restore that an earlier run left half
// done while replacing a declaration.
#include "core/db/Database.h"

namespace korv {

// A row left in state 1 is deleted and the declaration it was replacing
// returns to normal use; for a row left in state 2 the declaration it
// replaces is deleted and the row returns to normal use. One transaction.
void RecuperaOperacoesInterrompidas(Database& db);

}  // namespace korv
