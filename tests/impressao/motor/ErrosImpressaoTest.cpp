/*
 * Tests how Impressora handles ErroImpressao thrown while drawing. The layout routines show the
 * error in a warning box, stop that text and let later printing continue. `imprime` instead passes
 * the error to its caller. CanvasFalho throws on its next `falhas` draw calls and always throws
 * from abort, and FolhaFalha wires it to a printer with a scripted user. Other tests check how
 * TrataErroImpressao picks the message and that CancelaImpressao ignores a failing abort.
 */
#include <gtest/gtest.h>

#include "core/mensagens/Mensagens.h"
#include "tests/impressao/motor/FolhaTeste.h"
#include "tests/support/BancoTeste.h"

namespace korv::teste {
namespace {

// Fails the next `falhas` drawings with `erro`, then draws again.
class CanvasFalho : public RecordingCanvas {
 public:
  // Same 100-cell page as Folha, but draw calls can be made to fail.
  CanvasFalho(const FontMetrics& m, ErroImpressao erro) : RecordingCanvas(m, kLarguraFolha, 60), erro_(erro) {}
  void drawText(double c, double l, std::string_view t) override {
    falha();
    RecordingCanvas::drawText(c, l, t);
  }
  void drawRule(double l, double de, double ate, double w) override {
    falha();
    RecordingCanvas::drawRule(l, de, ate, w);
  }
  // Records the abort first, then throws, so a test can see both that abort ran and that its
  // failure was absorbed.
  void abort() override {
    RecordingCanvas::abort();
    throw erro_;
  }
  // Starts at 1: only the first draw fails and later draws go through.
  int falhas = 1;

 private:
  // Throws while failures remain, decrementing first so the count is right after the throw.
  void falha() {
    if (falhas > 0) {
      --falhas;
      throw erro_;
    }
  }
  ErroImpressao erro_;
};

// Members are declared in dependency order: metrics before the canvas that uses them, canvas and
// ui before the printer built on them.
struct FolhaFalha {
  MonospaceMetrics metricas;
  CanvasFalho canvas{metricas, ErroImpressao(57, "Erro de E/S no dispositivo")};
  FakeUserInterface ui;
  Impressora imp{canvas, ui};
};

TEST(ErroImpressao, ARotinaMostraOErroTerminaEORelatorioSegue) {
  const struct {
    const char* nome;
    void (*imprime)(Impressora&);
  } casos[] = {
      {"AjustaDireita", [](Impressora& i) { i.AjustaDireita("1,00", 5); }},
      {"ImprimeLinha", [](Impressora& i) { i.ImprimeLinha(1, 0); }},
      {"ImprimeLinhaRecibo", [](Impressora& i) { i.ImprimeLinhaRecibo(1, 0); }},
      {"ImprimeTextoQuebrado", [](Impressora& i) { i.ImprimeTextoQuebrado(3, "aa bb cc", 0); }},
      {"ImprimeTextoQuebrado com valor", [](Impressora& i) { i.ImprimeTextoQuebrado(3, "aa", 0, Money()); }},
      {"ImprimeTextoComQuebras", [](Impressora& i) { i.ImprimeTextoComQuebras(3, "aa\r\nbb cc", 0); }},
      {"ImprimeTextoTabulado", [](Impressora& i) { i.ImprimeTextoTabulado("aa bb cc", 0, 3); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    FolhaFalha f;
    c.imprime(f.imp);
    // Exactly one box with the device's own description, style 16 and the title "Atenção!".
    ASSERT_EQ(f.ui.caixas.size(), 1u);
    EXPECT_EQ(f.ui.caixas[0].texto, "Erro de E/S no dispositivo");
    EXPECT_EQ(f.ui.caixas[0].estilo, 16);
    EXPECT_EQ(f.ui.caixas[0].titulo, "Atenção!");
    // Nothing more of that text after the failure; the next step prints.
    EXPECT_TRUE(f.canvas.pages()[0].runs.empty());
    // With `falhas` now 0, the next print on the same printer reaches the page.
    f.imp.posiciona(0, 30);
    f.imp.imprime("seguinte");
    EXPECT_EQ(PageText(f.canvas.pages()[0]).back(), "seguinte");
  }
}

TEST(ErroImpressao, ImprimeDeixaOErroParaQuemChama) {
  FolhaFalha f;
  // `imprime` does not handle the error itself: it throws and shows no box.
  EXPECT_THROW(f.imp.imprime("x"), ErroImpressao);
  EXPECT_TRUE(f.ui.caixas.empty());
}

// One printer has Mensagens and one has only the ui, sharing the same canvas and ui so the three
// boxes land in order.
TEST(ErroImpressao, OErroDaImpressoraMostraAMensagemPeloCodigo) {
  BancoTeste banco;
  FakeUserInterface ui;
  Mensagens mensagens(banco.db(), ui);
  MonospaceMetrics metricas;
  RecordingCanvas canvas(metricas);
  Impressora comMensagens(canvas, mensagens);
  Impressora semMensagens(canvas, ui);

  comMensagens.TrataErroImpressao(ErroImpressao(kErroImpressora, "impressora desligada"));
  semMensagens.TrataErroImpressao(ErroImpressao(kErroImpressora, "impressora desligada"));
  comMensagens.TrataErroImpressao(ErroImpressao(61, "disco cheio"));

  ASSERT_EQ(ui.caixas.size(), 3u);
  // With Mensagens, kErroImpressora is replaced by message 990482. Without it, and for any other
  // code, the error's description is shown.
  EXPECT_EQ(ui.caixas[0].texto, mensagens.MontaMensagem("990482"));
  EXPECT_EQ(ui.caixas[1].texto, "impressora desligada");
  EXPECT_EQ(ui.caixas[2].texto, "disco cheio");
  for (const auto& caixa : ui.caixas) {
    EXPECT_EQ(caixa.estilo, 16);
    EXPECT_EQ(caixa.titulo, "Atenção!");
  }
}

TEST(CancelaImpressao, MarcaOCancelamentoEAbandonaODocumentoIgnorandoFalhas) {
  FolhaFalha f;
  EXPECT_FALSE(f.imp.cancelada());
  // The abort failure is neither thrown nor shown, but the document is still abandoned and the
  // printer marked cancelled until limpaCancelamento.
  EXPECT_NO_THROW(f.imp.CancelaImpressao());
  EXPECT_TRUE(f.imp.cancelada());
  EXPECT_TRUE(f.canvas.aborted());
  EXPECT_TRUE(f.ui.caixas.empty());
  f.imp.limpaCancelamento();
  EXPECT_FALSE(f.imp.cancelada());
}

}  // namespace
}  // namespace korv::teste
