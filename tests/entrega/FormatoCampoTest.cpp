/*
 * Drives two functions. FormataCampo turns one stored value into the text of a fixed-width field,
 * following a numeric format code. CodigoFormato reads that code from its stored text. Each table
 * row gives a code, a value, a width and the exact output, where std::nullopt means the formatter
 * must refuse. Incorporation numbers of group 10 get their own test, because they also need a
 * ContextoCampo.
 */
#include "delivery/dicionario/FormatoCampo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korv {
namespace {

// The bool in ValorCampo marks an amount: Texto and Inteiro pass false, and Quantia passes true.
ValorCampo Texto(std::string t) { return {Value(std::move(t)), false}; }
ValorCampo Inteiro(std::int64_t n) { return {Value(n), false}; }
// The amount is in ten-thousandths: Quantia(12345678) is 1.234,5678, which code 10 writes as
// 123457 cents.
ValorCampo Quantia(std::int64_t decimilesimos) { return {Value(decimilesimos), true}; }
// An empty Value that is not an amount; text, digit, code and flag formats each give it their
// blank form.
const ValorCampo kNulo{Value(), false};

// One table row; an empty esperado means FormataCampo must return no text at all.
struct Caso {
  const char* nome;
  int codigo;
  ValorCampo valor;
  int largura;
  std::optional<std::string> esperado;
};

TEST(FormataCampo, EachCodeMakesItsField) {
  // Negative amounts put the sign inside the width. For example, -12,34 is 1234 cents: width 6
  // gives "-01234", while width 4 keeps only the last 3 digits, "-234".
  const Caso casos[] = {
      {"filler ignores the value", 1, Texto("x"), 3, "   "},
      {"text trimmed, left-aligned", 2, Texto(" ab "), 4, "ab  "},
      {"blank text gives spaces", 6, kNulo, 3, "   "},
      {"width counts characters, not bytes", 6, Texto("São"), 5, "São  "},
      {"text wider than its field is written whole", 7, Texto("abcdef"), 3, "abcdef"},
      {"digits padded with zeros", 4, Texto("12"), 4, "0012"},
      {"blank digits give zeros", 5, Texto("  "), 3, "000"},
      {"a number under a digits code", 14, Inteiro(7), 3, "007"},
      {"consumed, nothing written", 9, Texto("x"), 5, ""},
      {"consumed, nothing written (30)", 30, Texto("x"), 5, ""},
      // 1.234,5678 rounds half away from zero to 1.234,57.
      {"amount in cents", 10, Quantia(12345678), 14, "00000000123457"},
      {"negative amount keeps the width", 10, Quantia(-123400), 6, "-01234"},
      {"negative amount keeps the last width - 1 digits", 11, Quantia(-123400), 4, "-234"},
      {"negative half-cent rounds away from zero", 12, Quantia(-50), 5, "-0001"},
      {"blank amount gives zeros", 11, kNulo, 5, "00000"},
      {"amount of a text column", 15, Texto("1.234,56"), 8, "00123456"},
      {"amount of a whole number", 17, Inteiro(12), 6, "001200"},
      {"text that is no amount", 13, Texto("abc"), 5, std::nullopt},
      {"four decimals", 16, Quantia(12345), 8, "00012345"},
      {"four decimals (31)", 31, Quantia(-12345), 8, "-0012345"},
      {"three decimals round half away from zero", 34, Quantia(12345), 6, "001235"},
      {"zeros whatever the value", 20, Texto("abc"), 4, "0000"},
      {"code: all zeros stay zeros", 21, Texto("000"), 3, "000"},
      {"code: a single zero fills the width", 21, Texto("0"), 3, "000"},
      {"code: right-aligned with spaces", 21, Texto("12"), 3, " 12"},
      {"code: blank gives zeros", 21, kNulo, 2, "00"},
      {"flag true writes one character", 22, Inteiro(-1), 5, "1"},
      {"flag false", 22, Inteiro(0), 1, "0"},
      {"flag stored as text", 22, Texto("1"), 1, "1"},
      {"flag null", 22, kNulo, 1, "0"},
      {"decimal text without commas", 38, Texto("1,234"), 6, "001234"},
      {"decimal text of an amount", 38, Quantia(12345000), 8, "00123450"},
      {"date year first", 39, Texto("31122023"), 8, "20231231"},
      {"blank date gives zeros", 39, Texto(""), 8, "00000000"},
      {"incorporation outside group 10: blank gives zeros", 40, kNulo, 5, "00000"},
      {"incorporation outside group 10: left-aligned", 40, Texto("123"), 5, "123  "},
      {"no treatment", 18, Texto("x"), 3, std::nullopt},
      {"no treatment (99)", 99, Texto("x"), 3, std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Both sides are optionals, so a refusal and an empty string such as the one codes 9 and 30
    // return are told apart.
    EXPECT_EQ(FormataCampo(c.codigo, c.valor, c.largura), c.esperado);
  }
}

// With the group 10 flag in the context, code 40 reads a six-character value as the tail of a
// CNPJ. For example, "123456" follows the declarant's first eight digits, "11222333", to give
// "11222333123456". Fourteen characters pass unchanged, and an empty value gives zeros.
TEST(FormataCampo, IncorporationOfGroup10TakesTheDeclarantsRoot) {
  const ContextoCampo grupo10{true, "11222333000181"};
  const struct {
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"123456", "11222333123456"},
      {"99888777000166", "99888777000166"},
      {"", "00000000000000"},
      {"1234567890", ""},  // any other length writes nothing
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(FormataCampo(40, Texto(c.valor), 14, grupo10), c.esperado);
  }
}

// Surrounding spaces are ignored. Empty text reads as 0, and text that is not a number reads as
// -1.
TEST(FormataCampo, CodesAreReadFromTheirStoredText) {
  EXPECT_EQ(CodigoFormato("22"), 22);
  EXPECT_EQ(CodigoFormato(" 4 "), 4);
  EXPECT_EQ(CodigoFormato(""), 0);
  EXPECT_EQ(CodigoFormato("x1"), -1);
}

}  // namespace
}  // namespace korv
