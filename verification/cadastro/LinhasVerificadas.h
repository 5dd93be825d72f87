#pragma once
// The declaration's own rows as the registration rules read them. A NULL
// or malformed column never throws: texts read as "" and flags as false,
// and the rules record what they find.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/db/Database.h"

namespace korv {

std::optional<Row> LinhaDeclaracao(const Database& db, std::int64_t idDeclaracao);
std::optional<Row> LinhaRepresentante(const Database& db, std::int64_t idDeclaracao);

// In_mofg (AAAAMM) split into its month, the last two characters, and its
// year, whatever comes before them; trimmed.
struct PeriodoDeclaracao {
  std::string ano;
  std::string mes;
};
PeriodoDeclaracao LePeriodoDeclaracao(const Row& declaracao);
PeriodoDeclaracao DividePeriodo(std::string_view mofg);

}  // namespace korv
