#pragma once
// Every row of the tables a restore writes, as text: equal before and after
// means nothing was added, lost or changed.
#include <string>

#include "core/db/Database.h"

namespace korv::teste {

std::string RetratoCopias(const Database& db);

// Rows of the declaration tables whose parent row is missing.
std::int64_t Orfas(const Database& db);

}  // namespace korv::teste
