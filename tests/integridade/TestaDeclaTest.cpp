/*
 * Checks the integrity test of a written declaration against files built by ArquivoDec and by
 * hand. Each case is written into a temporary folder under a valid name and judged intact, not
 * intact or not verifiable. A byte changed or cut anywhere, a broken layout or a bad name makes a
 * file fail. A line too short to hold a check value means the check cannot run. Only such an
 * unverifiable file brings up a box.
 */
#include "delivery/TestaDecla.h"

#include <gtest/gtest.h>

#include "tests/integridade/ArquivoDec.h"
#include "tests/support/AmbienteTeste.h"

namespace korv {
namespace {

using teste::ArquivoDec;
using teste::Grava;
using teste::kNomeDec;

class TestaDecla : public ::testing::Test {
 protected:
  // Writes the bytes over any earlier file of that name, then tests that path.
  ResultadoTesta testa(const std::string& bytes, const std::string& nome = kNomeDec) {
    return TestaArquivoDeclaracao(Grava(pasta_, nome, bytes));
  }
  std::filesystem::path pasta_ = teste::PastaTemporaria("testa-decla");
};

TEST_F(TestaDecla, HandComputedFileIsIntact) {
  std::string header(364, ' ');
  header.replace(0, 5, "KORVM");
  header.replace(21, 14, "11222333000181");
  header.replace(101, 10, "3508556858");
  // The header's own value follows its 364 characters with no separator. The chain after T9XYZ,
  // 3508556858, sits at offset 101. R9 carries the chain after the receipt header line.
  const std::string arquivo = header + "2122618434\r\n"
                                       "R01ABC1173419335\r\n"
                                       "T9XYZ0083495106\r\n"
                                       "KORVM   REC1892819162\r\n"
                                       "R937379835283771209214\r\n";
  EXPECT_EQ(testa(arquivo), ResultadoTesta::Intacto);
  ArquivoDec feito;
  feito.registros = {"R01ABC", "T9XYZ"};
  feito.recibo = {"KORVM   REC", "R9"};
  // The helper must reproduce the hand-made bytes exactly, so the other tests rest on checked
  // values.
  EXPECT_EQ(feito.conteudo(), arquivo);
}

TEST_F(TestaDecla, EveryChangedByteMakesTheFileNotIntact) {
  const auto original = ArquivoDec{}.conteudo();
  ASSERT_EQ(testa(original), ResultadoTesta::Intacto);
  for (std::size_t i = 0; i < original.size(); ++i) {
    // a flipped bit, and a byte of another value altogether
    for (const char novo : {static_cast<char>(original[i] ^ 1), original[i] == 'A' ? 'B' : 'A'}) {
      auto alterado = original;
      alterado[i] = novo;
      SCOPED_TRACE(testing::Message() << "byte " << i << ": " << static_cast<int>(alterado[i]));
      // Any result but Intacto passes, since a change may also leave the file unverifiable.
      EXPECT_NE(testa(alterado), ResultadoTesta::Intacto);
    }
  }
}

TEST_F(TestaDecla, TruncatedAtAnyByteIsNotIntact) {
  const auto original = ArquivoDec{}.conteudo();
  for (std::size_t tamanho = 0; tamanho < original.size(); ++tamanho) {
    SCOPED_TRACE(tamanho);
    // Every proper prefix, the empty one included, must be judged not intact.
    EXPECT_EQ(testa(original.substr(0, tamanho)), ResultadoTesta::NaoIntacto);
  }
}

TEST_F(TestaDecla, LayoutFaultsAreNotIntact) {
  const auto bom = ArquivoDec{}.conteudo();
  ArquivoDec outraCadeia;
  outraCadeia.cadeiaNoHeader = "0000000001";
  ArquivoDec semReciboHeader;
  semReciboHeader.recibo = {"REC001 0000", "R9"};
  ArquivoDec semR9;
  semR9.recibo = {"KORVM   REC", "REC001 0000"};
  ArquivoDec r9ComOutraCadeia;
  r9ComOutraCadeia.recibo = {"KORVM   REC", "R90000000000"};
  ArquivoDec outroCnpj;  // its header value still taken over its own CNPJ root
  outroCnpj.cnpj = "99888777000166";
  std::string soLf = bom;
  // Each erase drops the CR; the search then resumes at the LF, which no longer matches.
  for (auto pos = soLf.find("\r\n"); pos != std::string::npos; pos = soLf.find("\r\n", pos)) soLf.erase(pos, 1);
  std::string headerCurto = bom;
  // Drops one character inside the header, leaving 373 before its line end.
  headerCurto.erase(300, 1);
  const struct {
    const char* caso;
    std::string bytes;
    ResultadoTesta resultado;
  } casos[] = {
      {"header's chain differs from the chain after the trailer", outraCadeia.conteudo(), ResultadoTesta::NaoIntacto},
      {"no receipt header", semReciboHeader.conteudo(), ResultadoTesta::NaoIntacto},
      {"no R9 at the end", semR9.conteudo(), ResultadoTesta::NaoIntacto},
      {"R9 with another chain", r9ComOutraCadeia.conteudo(), ResultadoTesta::NaoIntacto},
      {"another CNPJ", outroCnpj.conteudo(), ResultadoTesta::Intacto},
      {"line ends without CR", soLf, ResultadoTesta::NaoIntacto},
      {"header of 373 characters", headerCurto, ResultadoTesta::NaoIntacto},
      {"header alone", ArquivoDec{}.header() + "\r\n", ResultadoTesta::NaoIntacto},
      {"empty line", bom + "\r\n", ResultadoTesta::NaoIntacto},
      {"line of 2 characters", bom + "AB\r\n", ResultadoTesta::NaoIntacto},
      // too short to hold a check value: the check cannot run
      {"line of 3 characters", bom + "ABC\r\n", ResultadoTesta::NaoVerificado},
      {"line of 9 characters", bom + "ABCDEFGHI\r\n", ResultadoTesta::NaoVerificado},
      {"header of 9 characters", "KORVM    \r\n" + bom, ResultadoTesta::NaoVerificado},
      {"garbage", std::string("\x00\xff\x1b[2J\x80\x81 garbage\r\n\r\n\x80\x81", 23), ResultadoTesta::NaoIntacto},
      {"a line longer than any record", bom + std::string(200000, '9') + "\r\n", ResultadoTesta::NaoIntacto},
      {"text after the last line end", bom + "R9", ResultadoTesta::NaoIntacto},
  };
  // Lines of 3 and 9 characters, and a 9-character header, give NaoVerificado; an empty or
  // 2-character line gives NaoIntacto. The garbage case passes an explicit length so its leading
  // NUL byte stays in the string.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(testa(c.bytes), c.resultado);
  }
}

// The same intact bytes pass only under a written declaration's name ending in .dec, in either
// case.
TEST_F(TestaDecla, NameMustBeAWrittenDeclarationEndingInDec) {
  const auto bom = ArquivoDec{}.conteudo();
  const struct {
    const char* nome;
    ResultadoTesta resultado;
  } casos[] = {
      {"11222333000181-KORVM35-200912-RETIF.DEC", ResultadoTesta::Intacto},
      {"11222333000181-KORVM38-201903-ORIGI-EXTINCAO.dec", ResultadoTesta::Intacto},
      {"11222333000181-KORVM38-201903-ORIGI.rec", ResultadoTesta::NaoIntacto},
      {"11222333000181-KORVM38-201903-ORIGI.dec.txt", ResultadoTesta::NaoIntacto},
      {"declaracao.dec", ResultadoTesta::NaoIntacto},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(testa(bom, c.nome), c.resultado);
  }
  // A path with no file behind it is not intact.
  EXPECT_EQ(TestaArquivoDeclaracao(pasta_ / "11222333000181-KORVM38-201903-RETIF.dec"), ResultadoTesta::NaoIntacto);
  // A folder carrying a declaration name is not intact either.
  std::filesystem::create_directory(pasta_ / "11222333000181-KORVM38-201903-ORIGI-X.dec");
  EXPECT_EQ(TestaArquivoDeclaracao(pasta_ / "11222333000181-KORVM38-201903-ORIGI-X.dec"), ResultadoTesta::NaoIntacto);
}

TEST_F(TestaDecla, AFileThatCannotBeCheckedShowsItsPath) {
  teste::AmbienteTeste ambiente;
  // A trailing 5-character line cannot be checked, so the call fails and shows one critical box
  // naming the path.
  const auto curto = Grava(pasta_, kNomeDec, ArquivoDec{}.conteudo() + "ABCDE\r\n");
  EXPECT_FALSE(Testa_Decla(curto, ambiente.mensagens));
  ASSERT_EQ(ambiente.ui.caixas.size(), 1u);
  EXPECT_EQ(ambiente.ui.caixas[0].texto, "Não foi possível verificar o arquivo " + curto.string() +
                                             ".\r\nO arquivo não será relacionado entre as declarações gravadas.");
  EXPECT_EQ(ambiente.ui.caixas[0].estilo, estilo::kCritical);

  // Cleared so the check below sees only boxes from the next two calls.
  ambiente.ui.caixas.clear();
  EXPECT_TRUE(Testa_Decla(Grava(pasta_, kNomeDec, ArquivoDec{}.conteudo()), ambiente.mensagens));
  // A 23-character R9 line with a wrong value is not intact: the call fails without any box.
  const auto alterado = Grava(pasta_, kNomeDec, ArquivoDec{}.conteudo() + "R9000000000000000000000\r\n");
  EXPECT_FALSE(Testa_Decla(alterado, ambiente.mensagens));
  EXPECT_TRUE(ambiente.ui.caixas.empty());
}

}  // namespace
}  // namespace korv
