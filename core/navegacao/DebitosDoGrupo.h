#pragma once
// A group's debits in the order of its list, the first of which becomes the
// current debit on entering the group: month debits ("1") by establishment,
// incorporation, revenue code, month and day of assessment; previous-quarter
// debits ("2") by revenue code, month and day.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/db/Database.h"

namespace korv {

std::vector<Row> DebitosDoGrupo(const Database& db, std::int64_t idDeclaracao, std::string_view grupo,
                                std::string_view tipo);

std::optional<Row> PrimeiroDebitoDoGrupo(const Database& db, std::int64_t idDeclaracao, std::string_view grupo,
                                         std::string_view tipo);

}  // namespace korv
