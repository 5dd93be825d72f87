#pragma once
// Money: a signed amount in ten-thousandths held in 64 bits, stored in the
// database as INTEGER in the same unit.
//
// Policies:
// - Arithmetic is exact. An addition, subtraction or multiplication that
//   leaves 64 bits throws std::overflow_error; nothing wraps silently.
// - Sums of many amounts use MoneyTotal, which accumulates in 128 bits and
//   answers whether the total fits the declaration limit (±999999999999.99).
// - Rounding to two decimals (display and files) is half away from zero.
// - Parse accepts the pt-BR form ("1.234,56", "-0,5", "12") and returns
//   nullopt for anything else, 64-bit overflow included; it never throws.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korv {

__extension__ using Int128 = __int128;

class Money {
 public:
  static constexpr std::int64_t kUnidades = 10000;  // ten-thousandths per unit

  constexpr Money() = default;
  static constexpr Money FromUnits(std::int64_t decimilesimos) { return Money(decimilesimos); }
  static Money FromCents(std::int64_t centavos);

  constexpr std::int64_t units() const { return units_; }
  bool isZero() const { return units_ == 0; }

  Money operator+(Money o) const;
  Money operator-(Money o) const;
  Money operator-() const;
  Money& operator+=(Money o) { return *this = *this + o; }
  Money& operator-=(Money o) { return *this = *this - o; }
  auto operator<=>(const Money&) const = default;

  // Value in cents rounded half away from zero.
  std::int64_t roundedCents() const;

  // "###,###,###,##0.#0": 1.234,56 ; -0,50 ; 0,00
  std::string format() const;
  // "###########0.#0": 1234,56
  std::string formatUngrouped() const;

  static std::optional<Money> Parse(std::string_view texto);

 private:
  constexpr explicit Money(std::int64_t u) : units_(u) {}
  std::int64_t units_ = 0;
};

// The limit totals are compared with.
inline constexpr Money kLimiteTotais = Money::FromUnits(999'999'999'999'99LL * 100);

class MoneyTotal {
 public:
  void add(Money m) { sum_ += m.units(); }
  bool withinLimit() const;
  // The total; throws std::overflow_error when it does not fit 64 bits.
  Money value() const;

 private:
  Int128 sum_ = 0;
};

}  // namespace korv
