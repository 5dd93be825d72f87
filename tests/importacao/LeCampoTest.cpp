/*
 * Drives LeCampo through a table with one row per format code and edge case. Each row gives the
 * code, the raw field, whether the record allows a negative amount, the expected state and, for
 * accepted fields, the expected value. Amounts are Money built from units of ten-thousandths, so a
 * field in cents maps to its number times 100.
 */
#include "import/leitura/LeCampo.h"

#include <gtest/gtest.h>

#include <string>

namespace korv {
namespace {

// A default ValorLido, the expected value of fields that store nothing, such as fillers and
// zero-width fields.
const ValorLido kNada{};
ValorLido Texto(const char* t) { return std::string(t); }
// Quantia(12345700) is 123457 cents.
ValorLido Quantia(std::int64_t decimilesimos) { return Money::FromUnits(decimilesimos); }

struct Caso {
  const char* nome;
  int codigo;
  std::string campo;
  bool negativo;
  SituacaoCampo situacao;
  ValorLido valor;
};

TEST(LeCampo, EachCodeChecksItsFieldAndGivesItsValue) {
  constexpr auto ok = SituacaoCampo::Aceito;
  constexpr auto nao = SituacaoCampo::Recusado;
  // Code 39 turns "20231231" into "31122023". Code 15 refuses "92233720368547759" because times
  // 100 it passes 9223372036854775807, and code 10 refuses a twenty-digit field. Code 34 reads
  // "001235" as 12350 units. Codes 12 and 31 accept digits yet store 0. Code 11 takes a sign even
  // when negativo is false, while code 17 refuses one even when it is true.
  const Caso casos[] = {
      {"filler of blanks stores nothing", 1, "   ", false, ok, kNada},
      {"filler with a character", 1, " x ", false, nao, kNada},
      {"text upper-cased and trimmed", 2, " ab c ", false, ok, Texto("AB C")},
      {"text read from Windows-1252", 2, "S\xe3o ", false, ok, Texto("SÃO")},
      {"text trimmed, case kept", 6, " Rua 1  ", false, ok, Texto("Rua 1")},
      {"blank text gives empty", 41, "    ", false, ok, Texto("")},
      {"accented text", 3, "Goi\xe2nia", false, ok, Texto("Goiânia")},
      {"digits kept with their zeros", 4, "0012", false, ok, Texto("0012")},
      {"digits refuse a blank", 5, "12 4", false, nao, kNada},
      {"digits refuse an empty field", 14, "", false, nao, kNada},
      {"digits refuse a sign", 4, "-123", false, nao, kNada},
      {"right-aligned code", 21, " 12", false, ok, Texto("12")},
      {"right-aligned code of zeros", 21, "000", false, ok, Texto("000")},
      {"right-aligned code refuses trailing blanks", 21, "12 ", false, nao, kNada},
      {"decimal text", 38, "001234", false, ok, Texto("001234")},
      {"date comes back day first", 39, "20231231", false, ok, Texto("31122023")},
      {"date of zeros", 39, "00000000", false, ok, Texto("00000000")},
      {"date with a slash", 39, "2023/12/", false, nao, kNada},
      {"incorporation of fourteen digits", 40, "11222333123456", false, ok, Texto("11222333123456")},
      {"CEI padded on the right", 40, "123456789012  ", false, ok, Texto("123456789012")},
      {"incorporation blank", 40, "              ", false, nao, kNada},
      {"zero-width field (9)", 9, "", false, ok, kNada},
      {"zero-width field (30)", 30, "", false, ok, kNada},
      {"amount in cents", 10, "00000000123457", false, ok, Quantia(12345700)},
      {"negative amount where allowed", 10, "-0000000001234", true, ok, Quantia(-123400)},
      {"negative amount where not allowed", 10, "-0000000001234", false, nao, kNada},
      {"a lone sign", 10, "-", true, nao, kNada},
      {"sign after the digits", 10, "0001-", true, nao, kNada},
      {"amount with blanks", 10, " 0001234", false, nao, kNada},
      {"negative amount (11) always allowed", 11, "-0050", false, ok, Quantia(-5000)},
      {"code 11 positive", 11, "0050", false, ok, Quantia(5000)},
      {"code 15 in cents", 15, "000100", false, ok, Quantia(10000)},
      {"code 17 refuses a sign", 17, "-00100", true, nao, kNada},
      {"code 32 in cents", 32, "99", false, ok, Quantia(9900)},
      {"ten-thousandths", 16, "00012345", false, ok, Quantia(12345)},
      {"thousandths", 34, "001235", false, ok, Quantia(12350)},
      {"amount beyond 64 bits", 10, "99999999999999999999", false, nao, kNada},
      {"amount whose units overflow", 15, "92233720368547759", false, nao, kNada},
      {"recomputed total stores 0", 12, "00000000050000", false, ok, Quantia(0)},
      {"recomputed total refuses letters", 13, "0000A", false, nao, kNada},
      {"recomputed total (31)", 31, "123", false, ok, Quantia(0)},
      {"zeros store empty", 20, "0000", false, ok, Texto("")},
      {"zeros refuse a digit", 20, "0010", false, nao, kNada},
      {"flag 1", 22, "1", false, ok, ValorLido(true)},
      {"flag 0", 22, "0", false, ok, ValorLido(false)},
      {"flag of another digit", 22, "2", false, nao, kNada},
      {"code without treatment", 99, "abc", false, SituacaoCampo::SemTratamento, kNada},
      {"code 0 is the walk's", 0, "abc", false, SituacaoCampo::SemTratamento, kNada},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto lido = LeCampo(c.codigo, c.campo, c.negativo);
    EXPECT_EQ(lido.situacao, c.situacao);
    // Refused and untreated fields are checked for their state only.
    if (lido.situacao == SituacaoCampo::Aceito) {
      EXPECT_EQ(lido.valor, c.valor);
    }
  }
}

}  // namespace
}  // namespace korv
