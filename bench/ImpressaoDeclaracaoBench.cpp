// The printout of the large declaration (2,000 debits with their payments and
// quotas) composed on the recording canvas, against the floor of the same
// run: the rows it prints read raw (every column, raw SQLite). Target: well
// under 1 s.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "bench/BancoBench.h"
#include "bench/DeclaracaoGrande.h"
#include "printing/declaracao/ImpressaoDeclaracao.h"
#include "printing/motor/RecordingCanvas.h"

namespace korv::bench {
namespace {

// Answers every message with kOk and ignores navigation, so composing never waits for a reply.
class Calada : public UserInterface {
 public:
  int showMessage(const std::string&, int, const std::string&) override { return resposta::kOk; }
  void setNavigationEnabled(bool) override {}
  void refreshNavigationCounts() override {}
};

void Floor_ReadPrintedRows(benchmark::State& state) {
  BancoBench banco;
  const auto id = PreparaDeclaracaoGrande(banco.db(), false);
  sqlite3* db = banco.db().handle();
  // The five reads of the copy's floor plus the quota payments, reached through their quota and
  // its debit.
  const char* const leituras[] = {
      "SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?1",
      "SELECT * FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?1",
      "SELECT * FROM DEBITO WHERE Id_Declaracao = ?1",
      "SELECT c.* FROM PAGAMENTO_COM_DARF c JOIN DEBITO d ON d.Id_Debito = c.Id_Debito WHERE d.Id_Declaracao = ?1",
      "SELECT q.* FROM QUOTA q JOIN DEBITO d ON d.Id_Debito = q.Id_Debito WHERE d.Id_Declaracao = ?1",
      "SELECT p.* FROM QUOTA_PAGAMENTO_COM_DARF p JOIN QUOTA q ON q.Id_Quota = p.Id_Quota JOIN DEBITO d ON "
      "d.Id_Debito = q.Id_Debito WHERE d.Id_Declaracao = ?1"};
  // Each statement is prepared and finalized inside the pass, so preparing counts in the floor's
  // time.
  for (auto _ : state) {
    std::int64_t lidos = 0;
    for (const char* sql : leituras) {
      sqlite3_stmt* s = nullptr;
      sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
      sqlite3_bind_int64(s, 1, id);
      // Summing the bytes of every column touches every value of every row; DoNotOptimize keeps
      // the sum from being dropped.
      while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c) lidos += sqlite3_column_bytes(s, c);
      sqlite3_finalize(s);
    }
    benchmark::DoNotOptimize(lidos);
  }
}
BENCHMARK(Floor_ReadPrintedRows)->Unit(benchmark::kMillisecond);

void ComposeLargeDeclaration(benchmark::State& state) {
  BancoBench banco;
  const auto id = PreparaDeclaracaoGrande(banco.db(), false);
  MonospaceMetrics metricas;
  Calada ui;
  SelecaoImpressao selecao;
  // The selection holds only this declaration.
  selecao.declaracoes = {id};
  std::int64_t paginas = 0;
  for (auto _ : state) {
    // A fresh canvas each pass keeps pages from earlier passes out of the count.
    RecordingCanvas canvas(metricas);
    Impressora impressora(canvas, ui);
    // A false result skips the benchmark with an error instead of timing a partial composition.
    if (!CompoeDeclaracoes(impressora, banco.db(), selecao)) state.SkipWithError("cancelada");
    paginas = static_cast<std::int64_t>(canvas.pages().size());
  }
  // Reports the page count of the last pass.
  state.counters["paginas"] = static_cast<double>(paginas);
}
BENCHMARK(ComposeLargeDeclaration)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
