#pragma once
// Finishes, before a program folder is used, an import or restore that an
// earlier run left half done.
#include "core/db/Database.h"

namespace korv {

// A row left half written (state 1, or 3 for an import that replaced
// nothing) is deleted and the declaration it was replacing returns to normal
// use; for a row left in state 2 the declaration it replaces is deleted and
// the row returns to normal use. Every such row, in one transaction.
void RecuperaOperacoesInterrompidas(Database& db);

}  // namespace korv
