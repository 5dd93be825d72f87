/*
 * Tests the wrapping routines of Impressora on a Folha page, where one character fills one cell.
 * ImprimeTextoQuebrado breaks at the last blank within the width, honours "##" as a forced break
 * and prints a warning instead of a word too long for the line. ImprimeTextoComQuebras adds CR LF
 * as a break. ContaLinhas estimates lines at 70 characters. ImprimeTextoTabulado places each piece
 * at a column, calls the yield callback and stops when printing is cancelled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/impressao/motor/FolhaTeste.h"

namespace korv::teste {
namespace {

using Linhas = std::vector<std::string>;

// The warning printed in place of text that has a word longer than the line.
const std::string kExcede = "PALAVRA EXCEDE O TAMANHO DA LINHA DE IMPRESSÃO";

std::string Repete(std::string_view trecho, int vezes) {
  std::string texto;
  for (int i = 0; i < vezes; ++i) texto += trecho;
  return texto;
}

// One wrapping case: width, input text, the expected page text and the line count returned.
struct CasoQuebra {
  const char* nome;
  int largura;
  std::string texto;
  Linhas linhas;  // the page as text, printed at column 0
  int contagem;
};

// For example, width 10 with "aaaa bbbb cccc" breaks at the blank at position 9, giving "aaaa
// bbbb" and "cccc" and a count of 2.
TEST(ImprimeTextoQuebrado, QuebraPalavrasEConta) {
  const CasoQuebra casos[] = {
      {"exatamente a largura cabe numa linha", 11, "abcde fghij", {"abcde fghij"}, 1},
      {"brancos das pontas não contam", 5, "   abcde   ", {"abcde"}, 1},
      {"quebra no último branco até a largura", 10, "aaaa bbbb cccc", {"aaaa bbbb", "cccc"}, 2},
      // The blank right after the width is not searched: the first word takes the whole line.
      {"palavra do tamanho da linha seguida de mais", 4, "aaaa bb", {kExcede}, 1},
      {"## na primeira linha quebra ali mesmo cabendo mais", 10, "aa##bb cc dd ee ff", {"aa", "bb cc dd", "ee ff"}, 3},
      {"## depois do branco da quebra fica para a linha seguinte", 8, "aaa bbb##c dd", {"aaa", "bbb", "c dd"}, 3},
      {"## num texto curto é impresso como está", 20, "aa##bb", {"aa##bb"}, 1},
      {"palavra maior que a linha: só o aviso", 70, Repete("x", 100), {kExcede}, 1},
      {"aviso depois das linhas que couberam", 10, "abc " + Repete("x", 20) + " fim", {"abc", kExcede}, 2},
      {"acentos contam como um caractere", 9, "ação ação", {"ação ação"}, 1},
      {"texto vazio imprime uma linha vazia", 10, "", {}, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Folha f;
    EXPECT_EQ(f.imp.ImprimeTextoQuebrado(c.largura, c.texto, 0), c.contagem);
    EXPECT_EQ(f.texto(), c.linhas);
  }
}

TEST(ImprimeTextoQuebrado, CadaLinhaNaColunaUmaAbaixoDaOutra) {
  Folha f;
  f.imp.posiciona(50, 3);
  f.imp.ImprimeTextoQuebrado(4, "aa bb cc", 12);
  const auto& runs = f.pagina().runs;
  ASSERT_EQ(runs.size(), 3u);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_DOUBLE_EQ(runs[i].column, 12);
    EXPECT_DOUBLE_EQ(runs[i].line, 3 + static_cast<double>(i) * 10 * 1.1328 / 12);
  }
}

TEST(ImprimeTextoQuebrado, AvisoEmNegritoSemMudarAFonteDoRelatorio) {
  Folha f;
  // "abcdefgh" does not fit in 5, so only the warning prints, in bold at column 9, and the report
  // font is left unbolded.
  f.imp.ImprimeTextoQuebrado(5, "abcdefgh", 9);
  ASSERT_EQ(f.pagina().runs.size(), 1u);
  EXPECT_TRUE(f.pagina().runs[0].font.bold);
  EXPECT_DOUBLE_EQ(f.pagina().runs[0].column, 9);
  EXPECT_FALSE(f.canvas.font().bold);
}

TEST(ImprimeTextoQuebrado, ValorAlinhadoADireitaNaUltimaLinha) {
  Folha f;
  // The amount prints as "1.234.567,00", 12 cells, on the line of "cccc", ending at the right
  // margin minus 5 (column 83 to 95). The position then moves to column 0 below.
  const int linhas = f.imp.ImprimeTextoQuebrado(10, "aaaa bbbb cccc", 2, Money::FromUnits(12345670000));
  EXPECT_EQ(linhas, 2);
  const auto& runs = f.pagina().runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, "cccc");
  EXPECT_EQ(runs[2].text, "1.234.567,00");
  EXPECT_DOUBLE_EQ(runs[2].line, runs[1].line);
  EXPECT_DOUBLE_EQ(runs[2].column + 12, kLarguraFolha - 5);
  EXPECT_DOUBLE_EQ(f.imp.coluna(), 0);
  EXPECT_GT(f.imp.linha(), runs[2].line);
}

TEST(ImprimeTextoComQuebras, QuebraTambemEmCrLf) {
  // CR LF breaks like "##"; whichever of the two comes first in the text decides the break.
  const CasoQuebra casos[] = {
      {"texto curto com CR LF", 70, "primeira\r\nsegunda", {"primeira", "segunda"}, 2},
      {"CR LF antes do branco da quebra", 12, "aa\r\nbb cc dd ee", {"aa", "bb cc dd ee"}, 2},
      {"o primeiro de ## e CR LF vale", 12, "aa\r\nb##b cc dd", {"aa", "b##b cc dd"}, 2},
      {"## antes de CR LF", 12, "aa##bb\r\ncc dd ee", {"aa", "bb", "cc dd ee"}, 3},
      {"linha sem brancos que termina num CR LF", 6, "abcdef\r\ngh ij kl mn", {"abcdef", "gh ij", "kl mn"}, 3},
      {"palavra maior que a linha", 6, "abcdefgh", {kExcede}, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Folha f;
    EXPECT_EQ(f.imp.ImprimeTextoComQuebras(c.largura, c.texto, 0), c.contagem);
    EXPECT_EQ(f.texto(), c.linhas);
  }
}

TEST(ContaLinhas, SetentaCaracteresPorLinha) {
  // Sixty-nine letters and a blank, so the blank falls exactly at position 70.
  const std::string setenta = Repete("a", 69) + " ";
  const struct {
    const char* nome;
    std::string texto;
    int linhas;
  } casos[] = {
      {"vazio", "", 0},
      {"só brancos", "    ", 0},
      {"exatamente 70", Repete("a", 70), 1},
      {"70 entre brancos das pontas", "  " + Repete("a", 70) + "  ", 1},
      {"71 com branco", Repete("a", 35) + " " + Repete("b", 35), 2},
      {"o branco na 70ª posição fica na linha", setenta + Repete("b", 70), 2},
      {"palavra sem brancos ocupa linhas inteiras", Repete("x", 150), 3},
      {"acentos são um caractere", Repete("ç", 70), 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Impressora::ContaLinhas(c.texto), c.linhas);
  }
}

TEST(ImprimeTextoTabulado, CadaPedacoNaColunaSemRegraDoSustenido) {
  Folha f;
  int cedidas = 0;
  f.imp.cedeVez([&cedidas] { ++cedidas; });
  // Column 17, width 7: "aa##bb" stays whole, since "##" is not a break here, and "cc dd" goes to
  // the next line. The callback runs once for this text.
  f.imp.ImprimeTextoTabulado("aa##bb cc dd", 17, 7);
  EXPECT_EQ(cedidas, 1);
  EXPECT_EQ(f.texto(), (Linhas{Repete(" ", 17) + "aa##bb", Repete(" ", 17) + "cc dd"}));
}

TEST(ImprimeTextoTabulado, ParaQuandoAImpressaoECancelada) {
  Folha f;
  // Cancelling inside the yield callback stops before any text is drawn and aborts the canvas.
  f.imp.cedeVez([&f] { f.imp.CancelaImpressao(); });
  f.imp.ImprimeTextoTabulado("aa bb cc", 0, 2);
  EXPECT_TRUE(f.pagina().runs.empty());
  EXPECT_TRUE(f.canvas.aborted());
}

}  // namespace
}  // namespace korv::teste
