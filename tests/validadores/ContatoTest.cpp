/*
 * Table-driven checks of the contact validators. VerificaNome returns an empty code or the code of
 * the first rule that fails. The other validators say whether a CEP, DDD, phone or e-mail text is
 * acceptable, and only the CEP check refuses blank text.
 */
#include <gtest/gtest.h>

#include "core/validadores/Contato.h"

namespace korv {
namespace {

TEST(VerificaNome, GivesTheFirstFailure) {
  struct Caso {
    const char* nome;
    const char* codigo;
  };
  // The codes show the order of the rules: blank or spaces give 000550, fewer than three
  // characters after trimming give 000560, and digits only give 000570. Length is counted in
  // characters, not bytes, and "12" fails on length before the digits-only rule is reached.
  const Caso casos[] = {
      {"Construtora Alfa Ltda", ""},
      {"Zéa", ""},            // three characters, four bytes
      {"Empresa 1", ""},
      {"", "000550"},
      {"   ", "000550"},
      {"AB", "000560"},
      {" AB ", "000560"},
      {"Zé", "000560"},       // two characters, three bytes
      {"12", "000560"},
      {"123", "000570"},
      {" 12345 ", "000570"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(VerificaNome(c.nome), c.codigo);
  }
}

struct Caso {
  const char* texto;
  bool valido;
};

TEST(ValidaCEP, NeedsEightDigits) {
  const Caso casos[] = {
      {"01310100", true},
      {"", false},
      {"        ", false},
      {"0131010", false},
      {"0131 100", false},
      {"0131010A", false},
      {"01310-10", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(ValidaCEP(c.texto), c.valido);
  }
}

TEST(ValidaDDD, AcceptsBlankOrTwoToFourDigits) {
  // Empty text or spaces alone pass, but " 11" fails, so a filled value is not trimmed.
  const Caso casos[] = {
      {"", true}, {"  ", true}, {"11", true}, {"011", true}, {"0800", true},
      {"1", false}, {"12345", false}, {"1a", false}, {" 11", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(ValidaDDD(c.texto), c.valido);
  }
}

TEST(ValidaTelefone, AcceptsBlankOrSixToNineDigits) {
  const Caso casos[] = {
      {"", true}, {"123456", true}, {"987654321", true},
      {"12345", false}, {"1234567890", false}, {"3333-4444", false}, {"33334444 ", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(ValidaTelefone(c.texto), c.valido);
  }
}

TEST(ValidaEmail, NeedsAtSignDotAndMoreThanFourCharacters) {
  // Surrounding spaces are trimmed, and "a@b." fails by having only four characters.
  const Caso casos[] = {
      {"", true}, {"   ", true}, {"a@b.c", true}, {"  a@b.c  ", true}, {"joão@empresa.com.br", true},
      {"a@b.", false}, {"ab.cde", false}, {"ab@cde", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(ValidaEmail(c.texto), c.valido);
  }
}

}  // namespace
}  // namespace korv
