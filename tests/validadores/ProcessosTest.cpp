/*
 * Table-driven gtest cases fix what four number validators return. ValidaProcesso gives 0 for an
 * accepted process number and 1 for a rejected one. ValidaNumeroNevdo and ConfereNevdoDeclarante
 * check the 24-digit form and its declarant, and ValidaProcessoJudicial returns one of four named
 * codes. Each loop wraps its check in SCOPED_TRACE so that a failure names its input.
 */
#include <gtest/gtest.h>

#include "core/validadores/Processos.h"

namespace korv {
namespace {

constexpr const char* kCnpj = "11222333000181";

TEST(ValidaProcesso, ChecksEachForm) {
  struct Caso {
    const char* numero;
    int resultado;
  };
  // Accepted lengths are 17, 21 and 23 digits, and blank or space-only input also gives 0. Five or
  // 22 characters, an inner space, a letter, or a 17-digit number not starting with 1 all give 1.
  const Caso casos[] = {
      {"", 0},
      {"   ", 0},
      {"12345", 1},
      {"10000000000000064", 0},
      {"15432198765432104", 0},
      {"11742281595771113", 0},         // remainder 0 needs check digit 1
      {"11742281595771103", 1},
      {"15432198765432105", 1},
      {"15432198765432114", 1},         // 16th digit changed
      {"23456789012345693", 1},         // right check digits, but not starting "1"
      {"1543219876543 104", 1},
      {"123456789012345678988", 0},
      {"000000000000000009798", 0},     // remainder 0 gives 98
      {"100000000000000000009", 0},     // a one-digit check value keeps its leading zero
      {"123456789012345678989", 1},
      {"12345678901234567898a", 1},
      {"12345678901234567890152", 0},
      {"12345678901234567890153", 1},
      {"1234567890123456789015", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(ValidaProcesso(c.numero, kCnpj), c.resultado);
  }
}

// The same 23-digit number gives 0 with kCnpj and 1 with another CNPJ or an empty one, so for this
// form the result depends on the second argument.
TEST(ValidaProcesso, TwentyThreeDigitFormBelongsToTheDeclarant) {
  EXPECT_EQ(ValidaProcesso("12345678901234567890152", kCnpj), 0);
  EXPECT_EQ(ValidaProcesso("10000000000000000000119", "12345678000195"), 0);
  EXPECT_EQ(ValidaProcesso("12345678901234567890152", "12345678000195"), 1);
  EXPECT_EQ(ValidaProcesso("12345678901234567890152", ""), 1);
  EXPECT_EQ(ValidaProcesso("10000000000000064", ""), 0);  // other forms do not need it
}

TEST(ValidaNumeroNevdo, ChecksDateKindAndCheckDigits) {
  struct Caso {
    const char* numero;
    bool valido;
  };
  // Going by the row comments, characters 11 to 16 hold day, month and a two-digit year. So
  // 29/02/00 passes as a leap day, while 31/04/24 fails even with right check digits, as do a 3 in
  // place 17 or a 0 in place 18.
  const Caso casos[] = {
      {"123456789015032413456762", true},
      {"987654321029020029010171", true},   // 29/02/00
      {"123456789015032413456763", false},
      {"123456789015032413456752", false},
      {"123456789031042413456708", false},  // 31/04/24, check digits right
      {"123456789015032433456733", false},  // digit 17 "3", check digits right
      {"123456789015032410456729", false},  // digit 18 "0", check digits right
      {"000000000000000000000000", false},
      {"12345678901503241345676", false},
      {"12345678901503241345676a", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(ValidaNumeroNevdo(c.numero), c.valido);
  }
}

// The second argument is an 8-digit CNPJ root or a 9-digit CPF base. A one-digit change to it, a
// value of 8 or 10 digits where the other length fits, a one-digit change inside the number, or a
// 23-character number each makes the match fail.
TEST(ConfereNevdoDeclarante, MatchesTheCnpjRootOrTheCpfBase) {
  EXPECT_TRUE(ConfereNevdoDeclarante("123456789015032413451027", "11222333"));
  EXPECT_FALSE(ConfereNevdoDeclarante("123456789015032413451027", "11222334"));
  EXPECT_FALSE(ConfereNevdoDeclarante("123456789015032413451127", "11222333"));
  EXPECT_TRUE(ConfereNevdoDeclarante("123456789015032413451299", "529982247"));
  EXPECT_FALSE(ConfereNevdoDeclarante("123456789015032413451299", "52998224"));
  EXPECT_FALSE(ConfereNevdoDeclarante("123456789015032413451027", "1122233300"));
  EXPECT_FALSE(ConfereNevdoDeclarante("12345678901503241345102", "11222333"));
}

TEST(ValidaProcessoJudicial, ChecksLengthCheckDigitsAndBranch) {
  struct Caso {
    const char* numero;
    int resultado;
  };
  // The punctuated row shows how the 20 digits are laid out: seven sequence digits, two check
  // digits, the year, one branch digit, two court digits and four origin digits. With separators
  // it is refused for length. Branch 5 has its own code, apart from a wrong check.
  const Caso casos[] = {
      {"00012343120234013400", kProcessoJudicialValido},
      {"50012348820218260100", kProcessoJudicialValido},
      {"07108021720184025101", kProcessoJudicialValido},
      {"00012343220234013400", kProcessoJudicialDigitoErrado},
      {"07108021720184025102", kProcessoJudicialDigitoErrado},
      {"10000000320205020001", kProcessoJudicialRamoNaoAceito},  // branch 5
      {"1000000032020502000", kProcessoJudicialNao20Digitos},
      {"100000003202050200011", kProcessoJudicialNao20Digitos},
      {"0001234-31.2023.4.01.3400", kProcessoJudicialNao20Digitos},
      {"", kProcessoJudicialNao20Digitos},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(ValidaProcessoJudicial(c.numero), c.resultado);
  }
}

}  // namespace
}  // namespace korv
