/*
 * Runs korv testa, which checks .dec files without a program folder. Each file gets one line with
 * its path and its result, in the order given, and any result of 0 makes the exit 1. Without files
 * the exit is 106.
 */
#include <gtest/gtest.h>

#include "tests/cli/PastaKorv.h"
#include "tests/integridade/ArquivoDec.h"

namespace korv {
namespace {

using teste::ArquivoDec;
using teste::Contem;
using teste::Grava;
using teste::RodaKorv;

TEST(KorvTesta, OneLinePerFileAndExitOneWhenAnyIsNotIntact) {
  const auto pasta = teste::PastaTemporaria("korv-testa");
  const auto bom = Grava(pasta, "11222333000181-KORVM38-201903-ORIGI.dec", ArquivoDec{}.conteudo());
  auto bytes = ArquivoDec{}.conteudo();
  // Changing one byte inside the file must make it fail the check.
  bytes[400] = 'X';
  const auto alterado = Grava(pasta, "11222333000181-KORVM38-201904-ORIGI.dec", bytes);
  const auto vazio = Grava(pasta, "11222333000181-KORVM38-201905-ORIGI.dec", "");
  // A valid file with an extra line after it also fails.
  const auto curto = Grava(pasta, "11222333000181-KORVM38-201906-ORIGI.dec", ArquivoDec{}.conteudo() + "ABCD\r\n");

  // no program folder is needed
  auto r = RodaKorv({"testa", bom.string(), bom.string()}, "/nao/existe");
  EXPECT_EQ(r.codigo, 0) << r.erros;
  // The same file given twice gives two lines.
  EXPECT_EQ(r.saida, bom.string() + "\t1\n" + bom.string() + "\t1\n");

  r = RodaKorv({"testa", alterado.string(), bom.string(), vazio.string(), (pasta / "nao-existe.dec").string(),
                curto.string()},
               "/nao/existe");
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.saida, alterado.string() + "\t0\n" + bom.string() + "\t1\n" + vazio.string() + "\t0\n" +
                         (pasta / "nao-existe.dec").string() + "\t0\n" + curto.string() + "\t0\n");
  // Only the file with the extra line gets a message. The altered, empty and missing files are
  // reported by their 0 alone.
  EXPECT_EQ(r.erros, "korv testa: não foi possível verificar o arquivo " + curto.string() + ".\n");
}

TEST(KorvTesta, WithoutFilesIsAnArgumentError) {
  const auto r = RodaKorv({"testa"}, "/nao/existe");
  EXPECT_EQ(r.codigo, 106);
  EXPECT_TRUE(Contem(r.erros, "korv testa: informe ao menos um arquivo.")) << r.erros;
  EXPECT_TRUE(r.saida.empty());
}

}  // namespace
}  // namespace korv
