#include "core/base/Decimal.h"

#include <charconv>

namespace korv {

std::optional<std::int64_t> ParseDecimal(std::string_view text, std::int64_t minimo, std::int64_t maximo) {
  const auto digits = text.substr(!text.empty() && text.front() == '-' ? 1 : 0);
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value < minimo || value > maximo) return std::nullopt;
  return value;
}

}  // namespace korv
