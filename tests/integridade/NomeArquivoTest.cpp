/*
 * Checks the delivery file name built from CNPJ, month, original or amending type and special
 * situation. It also checks the test that decides whether a name belongs to a written declaration.
 * Each built name must pass that test too, which ties the two together.
 */
#include "delivery/NomeArquivo.h"

#include <gtest/gtest.h>

namespace korv {
namespace {

TEST(NomeArquivoDeclaracao, CnpjProgramMonthTypeAndSituationLabel) {
  const struct {
    bool retificadora;
    const char* situacao;
    const char* rotulo;
    const char* nome;
  } casos[] = {
      {false, "0", "NORMAL", "11222333000181-KORVM38-201903-ORIGI.dec"},  // no label for a normal one
      {true, "0", "", "11222333000181-KORVM38-201903-RETIF.dec"},
      {false, "1", "EXTINCAO", "11222333000181-KORVM38-201903-ORIGI-EXTINCAO.dec"},
      {true, "6", "CISAOPARCIAL", "11222333000181-KORVM38-201903-RETIF-CISAOPARCIAL.dec"},
  };
  // The NORMAL label, like an empty one, adds no suffix; any other label follows the type, as in
  // ORIGI-EXTINCAO.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto nome = NomeArquivoDeclaracao("11222333000181", "201903", c.retificadora, c.situacao, c.rotulo);
    EXPECT_EQ(nome, c.nome);
    EXPECT_TRUE(NomeDeclaracaoGravada(nome));
  }
}

// Accepted names need a 14-digit CNPJ, a hyphen, layout 31 to 38 in either case, a six-digit month
// and a five-letter type. The .dec ending and trailing parts are optional, so folder names also
// pass.
TEST(NomeDeclaracaoGravada, LayoutsThreeOneToThreeEightInAnyCase) {
  const struct {
    const char* nome;
    bool gravada;
  } casos[] = {
      {"11222333000181-KORVM38-201903-ORIGI.dec", true},
      {"11222333000181-KORVM31-200101-RETIF", true},  // a folder
      {"11222333000181-korvm35-200912-origi.DEC", true},
      {"11222333000181-KORVM38-201903-ORIGI-EXTINCAO-20190315", true},
      {"11222333000181-KORVM38-201903-ORIG", false},  // five characters after the month
      {"11222333000181-KORVM39-201903-ORIGI.dec", false},
      {"11222333000181-KORVM30-201903-ORIGI.dec", false},
      {"1122233300018-KORVM38-201903-ORIGI.dec", false},
      {"11222333000181-KORVM38-2019-3-ORIGI.dec", false},
      {"11222333000181_KORVM38-201903-ORIGI.dec", false},
      {"1122233300018A-KORVM38-201903-ORIGI.dec", false},
      {"", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(NomeDeclaracaoGravada(c.nome), c.gravada);
  }
}

}  // namespace
}  // namespace korv
