/*
 * Table-driven checks of the CNPJ, CPF, CEI and deposit validators. It also tests two helpers that
 * choose the test by length: 11 digits for CPF, 12 for CEI and 14 for CNPJ. Surrounding spaces are
 * ignored for CNPJ, and inner spaces fail in every validator.
 */
#include <gtest/gtest.h>

#include "core/validadores/Identificadores.h"

namespace korv {
namespace {

struct Caso {
  const char* numero;
  bool valido;
};

TEST(ValidaCNPJ, AcceptsRightCheckDigitsOnly) {
  // Besides checking both check digits, ValidaCNPJ refuses the branch 0000 and all zeros even when
  // those digits are right.
  const Caso casos[] = {
      {"11222333000181", true},
      {"12345678000195", true},
      {"87654321000511", true},
      {" 11222333000181 ", true},
      {"11222333000182", false},  // last digit changed
      {"12345678000185", false},  // 13th digit changed
      {"12345678000004", false},  // branch "0000", check digits right
      {"00000000000000", false},
      {"1122233300018", false},
      {"112223330001811", false},
      {"11222 33000181", false},
      {"1122233300018a", false},
      {"", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(ValidaCNPJ(c.numero), c.valido);
  }
}

// Blank gives 000250 and every other failure gives 000020. Unlike ValidaCNPJ, this accepts the
// branch 0000, and punctuation is not stripped.
TEST(VerificaCNPJ, GivesTheMessageCode) {
  EXPECT_EQ(VerificaCNPJ("11222333000181"), "");
  EXPECT_EQ(VerificaCNPJ("12345678000004"), "");  // the branch "0000" is accepted here
  EXPECT_EQ(VerificaCNPJ(""), "000250");
  EXPECT_EQ(VerificaCNPJ("   "), "000250");
  EXPECT_EQ(VerificaCNPJ("00000000000000"), "000020");
  EXPECT_EQ(VerificaCNPJ("11222333000182"), "000020");
  EXPECT_EQ(VerificaCNPJ("1122233300018"), "000020");
  EXPECT_EQ(VerificaCNPJ("11.222.333/0001-81"), "000020");
}

TEST(ValidaCPF, AcceptsRightCheckDigitsOnly) {
  const Caso casos[] = {
      {"52998224725", true},
      {"11144477735", true},
      {"12345678909", true},
      {"34771278202", true},      // first check digit 0 from remainder 1
      {"52998224726", false},
      {"12345678919", false},
      {"00000000000", false},     // its check digits compute to 0
      {"5299822472", false},
      {"529982247250", false},
      {"5299822 725", false},
      {"", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(ValidaCPF(c.numero), c.valido);
  }
}

// A 12-digit text fails even when it is a valid CEI, since its length matches neither test.
TEST(ValidaCPFouCNPJ, ChoosesTheTestByLength) {
  EXPECT_TRUE(ValidaCPFouCNPJ("52998224725"));
  EXPECT_TRUE(ValidaCPFouCNPJ("11222333000181"));
  EXPECT_FALSE(ValidaCPFouCNPJ("52998224726"));
  EXPECT_FALSE(ValidaCPFouCNPJ("11222333000182"));
  EXPECT_FALSE(ValidaCPFouCNPJ("123456789068"));  // a valid CEI is neither
  EXPECT_FALSE(ValidaCPFouCNPJ(""));
}

// Here 12 digits go to the CEI test, and 11 digits fail even when they form a valid CPF.
TEST(ValidaCNPJouCEI, ChoosesTheTestByLength) {
  EXPECT_TRUE(ValidaCNPJouCEI("11222333000181"));
  EXPECT_TRUE(ValidaCNPJouCEI("123456789068"));
  EXPECT_FALSE(ValidaCNPJouCEI("123456789069"));
  EXPECT_FALSE(ValidaCNPJouCEI("52998224725"));
  EXPECT_FALSE(ValidaCNPJouCEI(""));  // unlike ValidaCEI, blank is refused
}

TEST(ValidaCEI, AcceptsWellFormedNumbersAndBlank) {
  // Besides the check digit, a CEI fails when it starts with 00, when its 11th digit is 1, or when
  // its first ten digits are all alike. Blank or spaces pass.
  const Caso casos[] = {
      {"123456789068", true},
      {"512345678907", true},
      {"987654321084", true},
      {"", true},
      {"   ", true},
      {"123456789069", false},  // last digit changed
      {"001234567807", false},  // starts "00", check digit right
      {"123456789010", false},  // digit 11 is "1", check digit right
      {"111111111187", false},  // first ten digits alike, check digit right
      {"000000000000", false},
      {"12345678906", false},
      {"1234567890688", false},
      {"12345 789068", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(ValidaCEI(c.numero), c.valido);
  }
}

TEST(ValidaDeposito, AcceptsWellFormedNumbersAndBlank) {
  // Sixteen digits with a right last digit pass, and so does empty text.
  const Caso casos[] = {
      {"1234567890123452", true},
      {"9876543210987654", true},
      {"1000000000000011", true},
      {"", true},
      {"1234567890123453", false},
      {"0000000000000000", false},  // its check digit computes to 0
      {"123456789012345", false},
      {"12345678901234520", false},
      {"1234567890 23452", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(ValidaDeposito(c.numero), c.valido);
  }
}

}  // namespace
}  // namespace korv
