/*
 * Tests position tracking and the simple drawing routines of Impressora on a Folha page. `escreve`
 * moves the column and `imprime` also ends the line. The movement routines set column and line and
 * record the last routine's name. AjustaDireita right-aligns by characters in the current font.
 * ImprimeLinha draws rules with their own right margins. Control characters are filtered before
 * reaching the canvas, and a new page resets the position to the top.
 */
#include <gtest/gtest.h>

#include "tests/impressao/motor/FolhaTeste.h"

namespace korv::teste {
namespace {

// Height of one Courier New 10 line in cells: about 0.944.
constexpr double kLinhaCourier10 = 10 * 1.1328 / 12;

TEST(PosicaoImpressora, ImprimeTerminaALinhaPelaAlturaDaFonte) {
  Folha f;
  f.imp.posiciona(7, 2);
  // `escreve` moves the column by the text width (7 + 3 = 10) and keeps the line.
  f.imp.escreve("abc");
  EXPECT_DOUBLE_EQ(f.imp.coluna(), 10);
  EXPECT_DOUBLE_EQ(f.imp.linha(), 2);
  f.imp.fonte("Courier New", 12, false);
  // `imprime` draws at column 10, then returns to column 0 and moves down one size-12 line height
  // (1.1328).
  f.imp.imprime("de");
  EXPECT_DOUBLE_EQ(f.imp.coluna(), 0);
  EXPECT_DOUBLE_EQ(f.imp.linha(), 2 + 12 * 1.1328 / 12);
  ASSERT_EQ(f.pagina().runs.size(), 2u);
  EXPECT_DOUBLE_EQ(f.pagina().runs[1].column, 10);
  EXPECT_EQ(f.pagina().runs[1].font.size, 12);
}

TEST(PosicaoImpressora, RotinasDeMovimento) {
  struct Caso {
    const char* nome;
    void (*move)(Impressora&);
    double coluna;
    double linha;
    const char* rotina;
  };
  const Caso casos[] = {
      {"PosicaoImpressao soma à linha", [](Impressora& i) { i.PosicaoImpressao(0.5, 3); }, 3, 10.5,
       "(PosicaoImpressao)"},
      {"PosicaoImpressao arredonda a quatro casas", [](Impressora& i) { i.PosicaoImpressao(0.123456, 0); }, 0, 10.1235,
       "(PosicaoImpressao)"},
      {"AvancaLinha com dy", [](Impressora& i) { i.AvancaLinha(0.1, 9); }, 9, 10.1, ""},
      {"AvancaLinha com dy 0 termina a linha", [](Impressora& i) { i.AvancaLinha(0, 9); }, 9, 10 + kLinhaCourier10, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Folha f;
    f.imp.posiciona(20, 10);
    c.move(f.imp);
    EXPECT_DOUBLE_EQ(f.imp.coluna(), c.coluna);
    EXPECT_NEAR(f.imp.linha(), c.linha, 1e-9);
    EXPECT_EQ(f.imp.ultimaRotina(), c.rotina);
    EXPECT_TRUE(f.pagina().runs.empty());
  }
}

TEST(AjustaDireita, TerminaOTextoNaMargemDaDireitaETerminaALinha) {
  Folha f;
  f.imp.posiciona(3, 4);
  // "1.234,56" is 8 cells, so with margin 5 it starts at column 87, while the position moves to
  // the next line.
  f.imp.AjustaDireita("1.234,56", 5);
  ASSERT_EQ(f.pagina().runs.size(), 1u);
  const auto& run = f.pagina().runs[0];
  EXPECT_DOUBLE_EQ(run.column + 8, kLarguraFolha - 5);
  EXPECT_DOUBLE_EQ(run.line, 4);
  EXPECT_DOUBLE_EQ(f.imp.coluna(), 0);
  EXPECT_DOUBLE_EQ(f.imp.linha(), 4 + kLinhaCourier10);
  EXPECT_EQ(f.imp.ultimaRotina(), "(AjustaDireita)");
}

TEST(AjustaDireita, MedeCaracteresNaoBytesNaFonteAtual) {
  Folha f;
  f.imp.fonte("Arial", 20, true);
  // Arial 20 makes each character 2 cells. "Sétimo" is 6 characters even though é takes two bytes,
  // so it starts 12 cells from the edge.
  f.imp.AjustaDireita("Sétimo", 0);
  EXPECT_DOUBLE_EQ(f.pagina().runs[0].column, kLarguraFolha - 6 * 2);
}

TEST(ImprimeLinha, TracaARegraEDesceUmDecimo) {
  struct Caso {
    const char* nome;
    void (*traca)(Impressora&);
    double de;
    double ate;
  };
  // Rules start at the given column. A report rule ends 12 cells from the right edge and a receipt
  // rule 9. After either, the line moves down 0.1.
  const Caso casos[] = {
      {"relatórios", [](Impressora& i) { i.ImprimeLinha(5, 2); }, 2, kLarguraFolha - 12},
      {"recibo", [](Impressora& i) { i.ImprimeLinhaRecibo(5, 4); }, 4, kLarguraFolha - 9},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Folha f;
    c.traca(f.imp);
    ASSERT_EQ(f.pagina().rules.size(), 1u);
    const auto& regra = f.pagina().rules[0];
    EXPECT_DOUBLE_EQ(regra.line, 5);
    EXPECT_DOUBLE_EQ(regra.fromColumn, c.de);
    EXPECT_DOUBLE_EQ(regra.toColumn, c.ate);
    EXPECT_DOUBLE_EQ(regra.width, 2);
    EXPECT_DOUBLE_EQ(f.imp.linha(), 5.1);
    EXPECT_DOUBLE_EQ(f.imp.coluna(), c.de);
    EXPECT_EQ(f.imp.ultimaRotina(), "(ImprimeLinha)");
  }
}

TEST(TextoImpresso, CaracteresDeControleNuncaChegamAoCanvas) {
  Folha f;
  // CR, LF, tab, DEL and U+0085 are dropped and the é is kept, so one run reads "abcdé". The CR LF
  // passed to `imprime` alone draws nothing.
  f.imp.escreve(
      "a\r\nb\tc\x7f"
      "d\u0085é");
  f.imp.imprime("\r\n");
  ASSERT_EQ(f.pagina().runs.size(), 1u);
  EXPECT_EQ(f.pagina().runs[0].text, "abcdé");
  // Width measuring ignores the same characters, so "a\r\nb" is 2 cells.
  EXPECT_DOUBLE_EQ(f.imp.larguraTexto("a\r\nb"), 2);
}

TEST(TextoImpresso, NovaPaginaVoltaAoTopo) {
  Folha f;
  f.imp.posiciona(5, 30);
  f.imp.novaPagina();
  f.imp.imprime("x");
  EXPECT_EQ(f.imp.paginas(), 2);
  ASSERT_EQ(f.canvas.pages().size(), 2u);
  EXPECT_DOUBLE_EQ(f.canvas.pages()[1].runs[0].line, 0);
  EXPECT_DOUBLE_EQ(f.canvas.pages()[1].runs[0].column, 0);
}

}  // namespace
}  // namespace korv::teste
