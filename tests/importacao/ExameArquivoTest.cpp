/*
 * Checks that ExaminaArquivo refuses a delivery file before any record is read, and counts its
 * non-blank lines. Also checks that MostraRecusa turns each refusal into a critical message box.
 * Finally, it checks that LinhasImportacao splits a stream into lines on CR LF or LF, keeps a lone
 * CR inside a line, and cuts each line's bytes to kTamanhoMaximoRegistro while keeping its full
 * length. Each case is written to a file of its own, so the examiner reads it from disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "import/arquivo/ExameArquivo.h"
#include "import/arquivo/LinhasImportacao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using Recusa = ExameImportacao::Recusa;

// A header of 20 + 354 = 374 characters.
const std::string kHeader = "KORVM       20241930" + std::string(354, '0');

// The static counter gives each call its own name (arquivo1.dec, arquivo2.dec, …). The temporary
// stream is closed at the end of the statement, so the file is complete before it is examined, and
// binary mode leaves every CR and LF as written.
fs::path Arquivo(const std::string& conteudo) {
  static int n = 0;
  const auto arquivo = teste::PastaTemporaria("exame") / ("arquivo" + std::to_string(++n) + ".dec");
  std::ofstream(arquivo, std::ios::binary) << conteudo;
  return arquivo;
}

// The binary and UTF-16 cases both split into two lines at their LF, but neither second line
// starts with T9. Both come out SemTrailer rather than SemHeader, so a missing trailer is reported
// ahead of a missing header.
TEST(ExameArquivo, RefusalsBeforeAnythingIsRead) {
  const struct {
    const char* caso;
    std::string conteudo;
    Recusa recusa;
    // Non-blank lines seen, checked even on refusal: header, R01 and the five receipt-section
    // lines give 7.
    std::size_t registros;
  } casos[] = {
      {"header and trailer", kHeader + "\r\nR01x\r\nT9x\r\n", Recusa::Nenhuma, 3},
      {"LF line ends and blank lines", "\n" + kHeader + "\nR01x\n\n\nT9x\n\n", Recusa::Nenhuma, 3},
      {"no line end after the trailer", kHeader + "\r\nT9x", Recusa::Nenhuma, 2},
      {"our receipt section after the trailer",
       kHeader + "\r\nT9x\r\nKORVM   1\r\nREC001\r\nREC002\r\nREC003\r\nR9x\r\n", Recusa::Nenhuma, 7},
      {"other records after the trailer", kHeader + "\r\nT9x\r\nR10x\r\n", Recusa::SemTrailer, 3},
      {"a receipt section without its trailer",
       kHeader + "\r\nR01\r\nKORVM   1\r\nREC001\r\nREC002\r\nREC003\r\nR9x\r\n", Recusa::SemTrailer, 7},
      {"empty", "", Recusa::Vazio, 0},
      {"only line ends", "\r\n\n\r\n", Recusa::Vazio, 0},
      {"first record not the header", "R01x\r\n" + kHeader + "\r\nT9x\r\n", Recusa::SemHeader, 3},
      {"binary", std::string("\0\x01\xff\xfe\r\n\0T9", 9), Recusa::SemTrailer, 2},
      {"UTF-16 text", std::string("\xff\xfeK\0O\0R\0V\0M\0\r\0\n\0T\09\0", 20), Recusa::SemTrailer, 2},
  };
  for (const auto& c : casos) {
    const auto exame = ExaminaArquivo(Arquivo(c.conteudo));
    EXPECT_EQ(exame.recusa, c.recusa) << c.caso;
    EXPECT_EQ(exame.registros, c.registros) << c.caso;
  }
}

// A name that does not exist gives NaoEncontrado, while an existing folder cannot be read as a
// file and gives Ilegivel.
TEST(ExameArquivo, MissingOrUnreadableFilesAndTheirMessages) {
  const auto pasta = teste::PastaTemporaria("exame-falta");
  EXPECT_EQ(ExaminaArquivo(pasta / "nada.dec").recusa, Recusa::NaoEncontrado);
  EXPECT_EQ(ExaminaArquivo(pasta).recusa, Recusa::Ilegivel);

  teste::BancoTeste banco;
  teste::FakeUserInterface ui;
  Mensagens mensagens(banco.db(), ui);
  // Six refusals are shown but only five boxes appear, so Nenhuma shows none.
  for (const auto recusa :
       {Recusa::NaoEncontrado, Recusa::Ilegivel, Recusa::Vazio, Recusa::SemTrailer, Recusa::SemHeader, Recusa::Nenhuma})
    MostraRecusa(mensagens, {recusa, 0}, pasta / "x.dec");
  ASSERT_EQ(ui.caixas.size(), 5u);
  EXPECT_EQ(ui.caixas[0].texto, mensagens.MontaMensagem("990053"));
  EXPECT_NE(ui.caixas[1].texto.find((pasta / "x.dec").string()), std::string::npos);
  EXPECT_NE(ui.caixas[2].texto.find("vazio"), std::string::npos);
  EXPECT_EQ(ui.caixas[3].texto, "Trailler inexistente.");
  EXPECT_EQ(ui.caixas[4].texto, mensagens.MontaMensagem("900040"));
  for (const auto& caixa : ui.caixas) EXPECT_EQ(caixa.estilo, estilo::kCritical);
}

// "x\ry" keeps its CR (length 3), as does the final "fim\r" with no LF after it. The 3000-byte
// line reports tamanho 3000 with only kTamanhoMaximoRegistro bytes kept, and the empty line
// between two CR LF comes back with length 0.
TEST(LinhasImportacao, LineEndsAndLongLines) {
  std::istringstream entrada("ab\r\ncd\nx\ry\r\n" + std::string(3000, 'z') + "\r\n\r\nfim\r");
  LinhasImportacao linhas(entrada);
  LinhaImportacao linha;
  std::vector<std::pair<std::string, std::size_t>> lidas;
  while (linhas.proxima(linha)) lidas.emplace_back(linha.bytes, linha.tamanho);
  const std::vector<std::pair<std::string, std::size_t>> esperadas{
      {"ab", 2}, {"cd", 2}, {"x\ry", 3}, {std::string(kTamanhoMaximoRegistro, 'z'), 3000}, {"", 0}, {"fim\r", 4}};
  EXPECT_EQ(lidas, esperadas);
}

// The file is read in blocks of 64 KiB: a CR LF split between two blocks
// still ends the line, a lone CR at a block's end is still kept.
TEST(LinhasImportacao, LineEndsAcrossBlocks) {
  // The first line's CR is the block's last byte and its LF the next block's first, giving kBloco
  // - 1. The second line is kBloco - 1 'b's plus CR and 'c', so kBloco + 1.
  constexpr std::size_t kBloco = 1 << 16;
  const std::string antes(kBloco - 1, 'a');
  std::istringstream entrada(antes + "\r\n" + std::string(kBloco - 1, 'b') + "\rc\n");
  LinhasImportacao linhas(entrada);
  LinhaImportacao linha;
  std::vector<std::size_t> tamanhos;
  std::string ultima;
  while (linhas.proxima(linha)) {
    tamanhos.push_back(linha.tamanho);
    ultima = linha.bytes;
  }
  EXPECT_EQ(tamanhos, (std::vector<std::size_t>{kBloco - 1, kBloco + 1}));
  // Only 'b's are kept, so the CR and 'c' past the cut are dropped, though tamanho counts them.
  EXPECT_EQ(ultima, std::string(kTamanhoMaximoRegistro, 'b'));
}

}  // namespace
}  // namespace korv
