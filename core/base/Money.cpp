#include "core/base/Money.h"

#include <stdexcept>

namespace korv {

namespace {
[[noreturn]] void Overflow() { throw std::overflow_error("valor monetário fora da faixa"); }

std::string Agrupa(std::string digits) {
  std::string out;
  const auto n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back('.');
    out.push_back(digits[i]);
  }
  return out;
}

std::string Formata(Money m, bool agrupado) {
  const std::int64_t cents = m.roundedCents();
  const bool negative = cents < 0;
  // Magnitude in unsigned form so that the most negative value is safe.
  const auto mag = negative ? 0ULL - static_cast<unsigned long long>(cents) : static_cast<unsigned long long>(cents);
  std::string inteiro = std::to_string(mag / 100);
  const auto frac = mag % 100;
  std::string out = negative ? "-" : "";
  out += agrupado ? Agrupa(inteiro) : inteiro;
  out.push_back(',');
  out.push_back(static_cast<char>('0' + frac / 10));
  out.push_back(static_cast<char>('0' + frac % 10));
  return out;
}
}  // namespace

Money Money::FromCents(std::int64_t centavos) {
  std::int64_t r;
  if (__builtin_mul_overflow(centavos, 100, &r)) Overflow();
  return Money(r);
}

Money Money::operator+(Money o) const {
  std::int64_t r;
  if (__builtin_add_overflow(units_, o.units_, &r)) Overflow();
  return Money(r);
}

Money Money::operator-(Money o) const {
  std::int64_t r;
  if (__builtin_sub_overflow(units_, o.units_, &r)) Overflow();
  return Money(r);
}

Money Money::operator-() const { return Money() - *this; }

std::int64_t Money::roundedCents() const {
  const std::int64_t q = units_ / 100;
  const std::int64_t r = units_ % 100;
  if (r >= 50) return q + 1;
  if (r <= -50) return q - 1;
  return q;
}

std::string Money::format() const { return Formata(*this, true); }
std::string Money::formatUngrouped() const { return Formata(*this, false); }

std::optional<Money> Money::Parse(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  if (t.empty()) return std::nullopt;
  bool negative = false;
  if (t.front() == '-') {
    negative = true;
    t.remove_prefix(1);
  }
  const auto comma = t.find(',');
  std::string_view inteiro = comma == std::string_view::npos ? t : t.substr(0, comma);
  std::string_view frac = comma == std::string_view::npos ? std::string_view{} : t.substr(comma + 1);
  if (inteiro.empty() && frac.empty()) return std::nullopt;
  if (frac.size() > 4) return std::nullopt;
  // Grouping dots, when present, split the integer part into a head of one to
  // three digits followed by groups of exactly three.
  if (inteiro.find('.') != std::string_view::npos) {
    std::size_t grupo = 0;
    bool cabeca = true;
    for (char c : inteiro) {
      if (c == '.') {
        if (grupo == 0 || grupo > 3 || (!cabeca && grupo != 3)) return std::nullopt;
        cabeca = false;
        grupo = 0;
      } else {
        ++grupo;
      }
    }
    if (grupo != 3) return std::nullopt;
  }
  std::string digits;
  for (char c : inteiro) {
    if (c == '.') continue;
    if (c < '0' || c > '9') return std::nullopt;
    digits.push_back(c);
  }
  for (char c : frac)
    if (c < '0' || c > '9') return std::nullopt;
  // The magnitude is gathered in 128 bits and checked once it is signed; an
  // integer part past 64 bits is refused early so any length is safe.
  Int128 units = 0;
  for (char c : digits) {
    units = units * 10 + (c - '0');
    if (units > INT64_MAX) return std::nullopt;
  }
  for (std::size_t i = 0; i < 4; ++i) units = units * 10 + (i < frac.size() ? frac[i] - '0' : 0);
  if (negative) units = -units;
  if (units > INT64_MAX || units < INT64_MIN) return std::nullopt;
  return Money::FromUnits(static_cast<std::int64_t>(units));
}

bool MoneyTotal::withinLimit() const {
  const Int128 limit = kLimiteTotais.units();
  return sum_ <= limit && sum_ >= -limit;
}

Money MoneyTotal::value() const {
  if (sum_ > INT64_MAX || sum_ < INT64_MIN) Overflow();
  return Money::FromUnits(static_cast<std::int64_t>(sum_));
}

}  // namespace korv
