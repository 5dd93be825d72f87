/*
 * Table-driven checks of three document validators: a 12-digit receipt number with two check
 * digits, a 5-digit reference with one, and a 4-digit revenue code. Each needs exactly its length
 * in digits. All-zero receipt and reference numbers are refused even though their check digits
 * compute right.
 */
#include <gtest/gtest.h>

#include "core/validadores/CodigoReceita.h"
#include "core/validadores/Documentos.h"

namespace korv {
namespace {

struct Caso {
  const char* numero;
  bool valido;
};

TEST(ValidaNumeroRecibo, ChecksBothCheckDigits) {
  const Caso casos[] = {
      {"123456789001", true},
      {"990000000186", true},
      {"123456789002", false},
      {"123456789011", false},
      {"000000000000", false},  // its check digits compute to 0
      {"12345678900", false},
      {"1234567890011", false},
      {"12345678900a", false},
      {"", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(ValidaNumeroRecibo(c.numero), c.valido);
  }
}

TEST(ValidaReferencia4028, ChecksTheFifthDigit) {
  const Caso casos[] = {
      {"12343", true},
      {"00019", true},
      {"50008", true},
      {"12344", false},
      {"00000", false},  // its check digit computes to 0
      {"1234", false},
      {"123430", false},
      {"1234a", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(ValidaReferencia4028(c.numero), c.valido);
  }
}

TEST(ValidaCodigoReceita4, AcceptsAnyOfTheThreeWeightings) {
  // A code passes if any one of the three weightings fits. For 2372, weights 8 4 2 on 2 3 7 sum to
  // 42, remainder 9, and 11 − 9 = 2.
  const Caso casos[] = {
      {"2372", true},   // weights 8 4 2
      {"0561", true},
      {"8109", true},
      {"2089", true},   // weights 2 4 8
      {"2172", true},
      {"0017", true},   // weights 1 3 4
      {"0000", true},   // the caller refuses "0000" itself
      {"2373", false},
      {"2088", false},
      {"1234", false},
      {"237", false},
      {"23720", false},
      {"23 2", false},
      {"237a", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(ValidaCodigoReceita4(c.numero), c.valido);
  }
}

}  // namespace
}  // namespace korv
