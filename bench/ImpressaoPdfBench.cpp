// A long report written to PDF through the Qt canvas, against the floor of
// Qt's own PDF writer drawing the same runs in the same fonts. Compare the
// two times of one run: the canvas should stay within 1.5x the floor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <filesystem>
#include <string>

#include "printing/motor/RecordingCanvas.h"
#include "ui/impressao/CanvasQt.h"
#include "ui/impressao/FontesQt.h"

namespace korv::bench {
namespace {

QApplication& Aplicacao() {
  static int argc = 1;
  static char nome[] = "korv_bench_telas";
  static char* argv[] = {nome, nullptr};
  static QApplication app(argc, argv);
  return app;
}

// Pages of 9-point rows, bold captions and a rule, as the declaration's credit lists print.
const std::vector<RecordedPage>& Relatorio() {
  static const std::vector<RecordedPage> paginas = [] {
    QtFontMetrics metricas;
    RecordingCanvas canvas(metricas);
    for (int p = 0; p < 200; ++p) {
      if (p > 0) canvas.newPage();
      canvas.setFont({"Courier New", 10, true});
      canvas.drawText(7, 1, "CÓDIGO DA RECEITA: 1234-56   PERÍODO DE APURAÇÃO: 01/2025");
      canvas.drawRule(2.2, 0, 80, 2);
      canvas.setFont({"Courier New", 9, false});
      for (int l = 0; l < 70; ++l)
        canvas.drawText(12, 3 + l * 0.85,
                        "Pagamento " + std::to_string(p * 70 + l) + "   DARF 12.345.678/0001-90   1.234,56");
    }
    return canvas.pages();
  }();
  return paginas;
}

std::filesystem::path Arquivo() { return std::filesystem::temp_directory_path() / "korv-bench-impressao.pdf"; }

void Pdf_PeloCanvas(benchmark::State& state) {
  Aplicacao();
  const auto& paginas = Relatorio();
  for (auto _ : state) {
    auto canvas = AbreCanvasPdf(Arquivo());
    Replay(paginas, *canvas);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(paginas.size()));
  std::filesystem::remove(Arquivo());
}
BENCHMARK(Pdf_PeloCanvas)->Unit(benchmark::kMillisecond);

// The floor: the same runs drawn by Qt's writer with no canvas in between.
void Pdf_EscritorQt(benchmark::State& state) {
  Aplicacao();
  const auto& paginas = Relatorio();
  QtFontMetrics metricas;
  for (auto _ : state) {
    QFile arquivo(QString::fromStdString(Arquivo().string()));
    arquivo.open(QIODevice::WriteOnly);
    QPdfWriter escritor(&arquivo);
    escritor.setResolution(static_cast<int>(kUnidadesPorPolegada));
    escritor.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 21.6, 18, 21.6),
                                       QPageLayout::Point));
    QPainter pintor(&escritor);
    bool primeira = true;
    for (const auto& pagina : paginas) {
      if (!primeira) escritor.newPage();
      primeira = false;
      for (const auto& regua : pagina.rules)
        pintor.drawLine(QPointF(regua.fromColumn * kUnidadesPorColuna, regua.line * kUnidadesPorLinha),
                        QPointF(regua.toColumn * kUnidadesPorColuna, regua.line * kUnidadesPorLinha));
      for (const auto& run : pagina.runs) {
        pintor.setFont(metricas.fonte(run.font));
        pintor.drawText(
            QPointF(run.column * kUnidadesPorColuna, run.line * kUnidadesPorLinha + metricas.ascent(run.font)),
            QString::fromStdString(run.text));
      }
    }
    pintor.end();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(paginas.size()));
  std::filesystem::remove(Arquivo());
}
BENCHMARK(Pdf_EscritorQt)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
