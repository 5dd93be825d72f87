/*
 * Checks the mod-11 helpers. ConfereDigito11 tests the digit at a 1-based position against the
 * digits before it, with weights rising from 2 up to peso and then cycling. CalculaDigito11
 * computes the digit for a given position, and the two must agree.
 */
#include <gtest/gtest.h>

#include "core/validadores/Digito11.h"

namespace korv {
namespace {

TEST(ConfereDigito11, ChecksTheDigitAtTheGivenPosition) {
  struct Caso {
    const char* texto;
    int posicao;
    int peso;
    bool valido;
  };
  // For "12343xyz" at position 5, weights 2 to 5 on 4 3 2 1 sum to 30, remainder 8, and 11 − 8 = 3
  // matches. "0" at position 1 has an empty sum, so 11 becomes 0. Position 0 fails because
  // positions count from 1.
  const Caso casos[] = {
      {"11222333000181", 13, 9, true},   // weights cycle back to 2 after 9
      {"11222333000181", 14, 9, true},
      {"11222333000191", 13, 9, false},
      {"52998224725", 10, 10, true},
      {"52998224725", 11, 11, true},
      {"52998224735", 10, 10, false},
      {"34771278202", 10, 10, true},     // remainder 1 without the digit: 0 is right
      {"34771278212", 10, 10, false},
      {"12343xyz", 5, 9, true},          // characters after the position do not matter
      {"0", 1, 9, true},
      {"12a43", 5, 9, false},
      {"1234", 5, 9, false},             // position beyond the text
      {"12343", 0, 9, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.texto << " @" << c.posicao);
    EXPECT_EQ(ConfereDigito11(c.texto, c.posicao, c.peso), c.valido);
  }
}

// For "112223330001" with peso 9, weights 2 to 9 and then 2 to 5 from the right sum to 102,
// remainder 3, and 11 − 3 = 8.
TEST(CalculaDigito11, ComputesTheDigitOfThePrecedingPositions) {
  EXPECT_EQ(CalculaDigito11("112223330001", 13, 9), "8");
  EXPECT_EQ(CalculaDigito11("1122233300018", 14, 9), "1");
  EXPECT_EQ(CalculaDigito11("529982247", 10, 10), "2");
  EXPECT_EQ(CalculaDigito11("347712782", 10, 10), "0");   // 11 − 1 = 10 becomes 0
  EXPECT_EQ(CalculaDigito11("6658142303", 11, 9), "0");   // 11 − 0 = 11 becomes 0
}

TEST(CalculaDigito11, AgreesWithConfereDigito11) {
  for (const char* base : {"112223330001", "6658142303", "347712782", "99999999999"}) {
    const std::string texto = base;
    const int posicao = static_cast<int>(texto.size()) + 1;
    SCOPED_TRACE(texto);
    EXPECT_TRUE(ConfereDigito11(texto + CalculaDigito11(texto, posicao, 9), posicao, 9));
  }
}

TEST(CalculaDigito11, IsEmptyForMalformedInput) {
  EXPECT_EQ(CalculaDigito11("12a4", 5, 9), "");
  EXPECT_EQ(CalculaDigito11("123", 6, 9), "");
  EXPECT_EQ(CalculaDigito11("", 1, 9), "");
}

}  // namespace
}  // namespace korv
