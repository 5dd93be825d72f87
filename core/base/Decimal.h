#pragma once
// Whole numbers read from text typed by a user or kept in a file: decimal
// digits only, with an optional leading minus, nothing else. "010" is ten,
// never eight; "0x1", "+1", " 1", "1e3" and "" are refused, and so is any
// value outside [minimo, maximo] (never clamped).
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace korv {

std::optional<std::int64_t> ParseDecimal(std::string_view text,
                                         std::int64_t minimo = std::numeric_limits<std::int64_t>::min(),
                                         std::int64_t maximo = std::numeric_limits<std::int64_t>::max());

}  // namespace korv
