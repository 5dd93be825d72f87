/*
 * Checks TestaCaracterValido under its two rules. Gravacao validates and also rewrites the string
 * in place, folding accents and upper-casing letters. Importacao only validates the text. Each row
 * is traced by its input, so a failing case names itself.
 */
#include "delivery/CaracterValido.h"

#include <gtest/gtest.h>

#include <string>

namespace korv {
namespace {

TEST(TestaCaracterValido, WritingFoldsAccentsAndUpperCases) {
  const struct {
    const char* texto;
    bool valido;
    const char* resultado;
  } casos[] = {
      {"Padaria São João & Cia.", true, "PADARIA SAO JOAO & CIA."},
      {"ÇÃçã ÿý", true, "CACA YY"},
      {"nº 5", false, "Nº 5"},        // º has a code outside 32–122
      {"a#b", false, "A#B"},
      {"50%", false, "50%"},
      {"[x]", false, "[X]"},
      {"z{", false, "Z{"},
      {"€", false, "€"},
      {"ő", false, "ő"},              // no Windows-1252 code: refused, never "?"
      {"", true, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    std::string texto = c.texto;
    // The string is rewritten even when the answer is false: "nº 5" is refused yet still comes
    // back as "Nº 5".
    EXPECT_EQ(TestaCaracterValido(texto, RegraCaracter::Gravacao), c.valido);
    EXPECT_EQ(texto, c.resultado);
  }
}

TEST(TestaCaracterValido, ImportChecksTheLineAsRead) {
  const struct {
    const char* texto;
    bool valido;
  } casos[] = {
      {"R10 ação ÁRVORE", true},
      {"a;b", false},
      {"a=b", false},
      {"a\tb", false},
      {"Å", false},
      {"ß", false},
      {"ő", false},
      {"~", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    std::string texto = c.texto;
    EXPECT_EQ(TestaCaracterValido(texto, RegraCaracter::Importacao), c.valido);
    // Importacao must leave its argument exactly as read, including the accented text it accepts.
    EXPECT_EQ(texto, c.texto);
  }
}

}  // namespace
}  // namespace korv
