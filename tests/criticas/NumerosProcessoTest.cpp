/*
 * Checks the message codes returned for compensation and instalment process numbers, where an
 * empty code means the number is accepted and both checks also receive the declarant's CNPJ.
 */
#include <gtest/gtest.h>

#include "core/criticas/NumerosProcesso.h"

namespace korv {
namespace {

// 10190.001234/2025-02: a 17-digit administrative process with right check digits.
constexpr const char* kProcesso17 = "10190001234202502";
constexpr const char* kCnpj = "11222333000181";

TEST(NumerosProcesso, CompensationNumbers) {
  EXPECT_EQ(CodigoNumeroCompensacao(kProcesso17, kCnpj), "");
  // Changing the last check digit gives 001940; a 16-digit or an empty number gives 001941.
  EXPECT_EQ(CodigoNumeroCompensacao("10190001234202503", kCnpj), "001940");
  EXPECT_EQ(CodigoNumeroCompensacao("1019000123420250", kCnpj), "001941");
  EXPECT_EQ(CodigoNumeroCompensacao("", kCnpj), "001941");
}

TEST(NumerosProcesso, InstalmentNumbersDependOnTheType) {
  struct Case {
    const char* tipo;
    const char* numero;
    const char* codigo;
  } cases[] = {
      {"1", kProcesso17, ""},
      {"1", "10190001234202503", "001940"},
      {"1", "12345678901234567890123", "001942"},  // type 1 takes 17 digits only
      {"2", kProcesso17, "001943"},                // other types take 23
      {"2", "00000000000000000000000", "001939"},
  };
  // Type 1 takes only 17 digits and the other types 23, so the same valid 17-digit number passes
  // for type 1 and gets 001943 for type 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.numero);
    EXPECT_EQ(CodigoNumeroParcelamento(c.tipo, c.numero, kCnpj), c.codigo);
  }
}

}  // namespace
}  // namespace korv
