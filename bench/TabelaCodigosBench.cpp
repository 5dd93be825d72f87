// The revenue-code table composed page by page on the recording canvas,
// against the floor: its rows read with raw SQLite. The whole run must stay
// well under a second.
#include <benchmark/benchmark.h>

#include "bench/BancoBench.h"
#include "bench/SemInterface.h"
#include "core/mensagens/Mensagens.h"
#include "printing/motor/RecordingCanvas.h"
#include "printing/tabela/TabelaCodigos.h"

namespace korv::bench {
namespace {

constexpr const char* kCodigos =
    "SELECT b.In_Grupo_Tributo, b.Co_Grupo_Tributo, b.No_Grupo_Tributo, a.Co_Receita, a.In_Periodicidade, "
    "a.No_Receita FROM TRIBUTO a, TRIBUTO_GRUPO b WHERE a.In_Grupo_Tributo = b.In_Grupo_Tributo "
    "ORDER BY b.In_Grupo_Tributo, a.In_Grupo_Tributo, a.Co_Receita";

void Floor_ReadCodeTableRows(benchmark::State& state) {
  BancoBench banco;
  for (auto _ : state) benchmark::DoNotOptimize(LeTudo(banco.db(), kCodigos));
}
BENCHMARK(Floor_ReadCodeTableRows)->Unit(benchmark::kMillisecond);

void TabelaCodigos_ReadAndComposed(benchmark::State& state) {
  BancoBench banco;
  SemTela tela;
  Mensagens mensagens(banco.db(), tela);
  const MonospaceMetrics metricas;
  int paginas = 0;
  for (auto _ : state) {
    RecordingCanvas canvas(metricas);
    Impressora impressora(canvas, mensagens);
    benchmark::DoNotOptimize(ImprimeTabelaCodigos(impressora, banco.db(), mensagens));
    paginas = static_cast<int>(canvas.pages().size());
  }
  state.counters["paginas"] = paginas;
}
BENCHMARK(TabelaCodigos_ReadAndComposed)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
