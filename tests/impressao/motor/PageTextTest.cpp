/*
 * Tests PageText, which turns a recorded page into lines of text, then Replay and
 * MonospaceMetrics. Table cases show how runs are ordered, how columns are rounded, how close
 * lines merge, how touching runs are separated, how trailing blanks are dropped and where rules
 * appear as dashes. Replay must copy every page, font and rule into another canvas and finish it.
 * The metric test fixes the cell widths and line heights that the other printing tests depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/motor/RecordingCanvas.h"

namespace korv {
namespace {

using Linhas = std::vector<std::string>;

// A text run at the given cell position with the default font.
RecordedRun Texto(double coluna, double linha, std::string texto) { return {coluna, linha, Font{}, std::move(texto)}; }

// Ordering is top to bottom, then left to right. Columns are rounded, so 2.4 and 5.6 become 2 and
// 6.
TEST(PageText, JuntaOsRunsDeCadaLinhaEmOrdem) {
  const struct {
    const char* nome;
    RecordedPage pagina;
    Linhas linhas;
  } casos[] = {
      {"página vazia", {}, {}},
      {"de cima para baixo, da esquerda para a direita",
       {{Texto(10, 2, "d"), Texto(0, 1, "a"), Texto(4, 1, "b"), Texto(0, 2, "c")}, {}},
       {"a   b", "c         d"}},
      {"colunas arredondadas", {{Texto(2.4, 0, "x"), Texto(5.6, 0, "y")}, {}}, {"  x   y"}},
      {"diferença de linha menor que 0,05 é a mesma linha", {{Texto(0, 1, "a"), Texto(5, 1.049, "b")}, {}}, {"a    b"}},
      {"diferença de 0,05 é outra linha", {{Texto(0, 1, "a"), Texto(5, 1.05, "b")}, {}}, {"a", "     b"}},
      {"runs que se encostam ficam separados por um branco",
       {{Texto(0, 0, "abc"), Texto(3, 0, "def")}, {}},
       {"abc def"}},
      {"runs sobrepostos também", {{Texto(0, 0, "abcdef"), Texto(2, 0, "X")}, {}}, {"abcdef X"}},
      {"um branco final do run já separa", {{Texto(0, 0, "abc "), Texto(4, 0, "d")}, {}}, {"abc d"}},
      {"colunas contam caracteres", {{Texto(0, 0, "ação"), Texto(6, 0, "é")}, {}}, {"ação  é"}},
      {"brancos finais caem", {{Texto(0, 0, "a   ")}, {}}, {"a"}},
      {"regra como linha de traços entre os textos",
       {{Texto(0, 0, "cima"), Texto(0, 2, "baixo")}, {{1, 2.4, 6.5, 2}}},
       {"cima", "  -----", "baixo"}},
      {"regra na mesma altura vem antes do texto", {{Texto(0, 1, "t")}, {{1, 0, 3, 2}}}, {"---", "t"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(PageText(c.pagina), c.linhas);
  }
}

TEST(RecordingCanvas, GuardaPaginasEReproduzEmOutroCanvas) {
  MonospaceMetrics metricas;
  RecordingCanvas origem(metricas);
  origem.setFont({"Arial", 12, true});
  origem.drawText(1, 2, "título");
  origem.drawRule(3, 0, 10, 2);
  origem.newPage();
  origem.setFont({"Courier New", 10, false});
  origem.drawText(0, 0, "segunda");

  RecordingCanvas destino(metricas);
  Replay(origem.pages(), destino);
  // Replay also finishes the destination canvas.
  EXPECT_TRUE(destino.finished());
  ASSERT_EQ(destino.pages().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(PageText(destino.pages()[i]), PageText(origem.pages()[i]));
    ASSERT_EQ(destino.pages()[i].runs.size(), origem.pages()[i].runs.size());
    EXPECT_EQ(destino.pages()[i].runs[0].font, origem.pages()[i].runs[0].font);
  }
  EXPECT_EQ(destino.pages()[0].rules.size(), 1u);
}

TEST(MonospaceMetrics, CelulasELinhasPeloTamanhoDaFonte) {
  MonospaceMetrics m;
  // Width is characters times size/10: four characters at size 10 give 4, two at size 15 give 3.
  // Line height is size times 1.1328/12, so 12 gives 1.1328.
  EXPECT_DOUBLE_EQ(m.textWidth({"Courier New", 10, false}, "ação"), 4);
  EXPECT_DOUBLE_EQ(m.textWidth({"Times New Roman", 15, true}, "ab"), 3);
  EXPECT_DOUBLE_EQ(m.lineHeight({"Courier New", 12, false}), 1.1328);
}

}  // namespace
}  // namespace korv
