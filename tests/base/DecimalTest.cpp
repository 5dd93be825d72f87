#include <gtest/gtest.h>

#include "core/base/Decimal.h"

namespace korv {
namespace {

TEST(ParseDecimal, DecimalDigitsOnlyAndInRange) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  const struct {
    const char* texto;
    std::int64_t minimo, maximo;
    std::optional<std::int64_t> esperado;
  } casos[] = {
      {"10", kMin, kMax, 10},
      {"010", kMin, kMax, 10},  // never octal
      {"012", kMin, kMax, 12},
      {"09", kMin, kMax, 9},
      {"0", kMin, kMax, 0},
      {"-42", kMin, kMax, -42},
      {"9223372036854775807", kMin, kMax, kMax},
      {"-9223372036854775808", kMin, kMax, kMin},
      {"9223372036854775808", kMin, kMax, std::nullopt},  // one past the top, never clamped
      {"12345678901234567890123", kMin, kMax, std::nullopt},
      {"0x1", kMin, kMax, std::nullopt},
      {"0X1", kMin, kMax, std::nullopt},
      {"+1", kMin, kMax, std::nullopt},
      {" 1", kMin, kMax, std::nullopt},
      {"1 ", kMin, kMax, std::nullopt},
      {"1e3", kMin, kMax, std::nullopt},
      {"1.0", kMin, kMax, std::nullopt},
      {"", kMin, kMax, std::nullopt},
      {"-", kMin, kMax, std::nullopt},
      {"--1", kMin, kMax, std::nullopt},
      {"١", kMin, kMax, std::nullopt},  // a digit of another script
      {"0", 1, kMax, std::nullopt},
      {"-5", 1, kMax, std::nullopt},
      {"100", 1, 99, std::nullopt},
      {"99", 1, 99, 99},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(ParseDecimal(c.texto, c.minimo, c.maximo), c.esperado);
  }
}

}  // namespace
// Stored codes: "08" is eight, never octal; anything but digits counts as no value.
TEST(DigitsValue, StoredCodesReadAsDecimal) {
  const struct {
    const char* texto;
    int valor;
  } casos[] = {{"08", 8}, {"2024", 2024}, {" 03 ", 3}, {"", 0}, {"3a", 0}, {"-1", 0}, {"99999999999", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(DigitsValue(c.texto), c.valor);
  }
}

}  // namespace korv
