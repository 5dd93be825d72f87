#pragma once
// Whole numbers read from text typed by a user or kept in a file: decimal
// digits only, with an optional leading minus, nothing else. "010" is ten,
// never eight; "0x1", "+1", " 1", "1e3" and "" are refused, and so is any
// value outside [lowest, highest] (never clamped).
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace korv {

std::optional<std::int64_t> ParseDecimal(std::string_view text,
                                         std::int64_t lowest = std::numeric_limits<std::int64_t>::min(),
                                         std::int64_t highest = std::numeric_limits<std::int64_t>::max());

// The value of a short code the program keeps as digits ("03", "2024"),
// blanks around it ignored; 0 when it is not such digits.
int DigitsValue(std::string_view digits);

}  // namespace korv
