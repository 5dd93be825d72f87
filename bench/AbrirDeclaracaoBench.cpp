// What the user waits for before Abrir appears: the list read and laid out
// in the table, against the floor of DeclarationQueryFloor.cpp.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/BancoBench.h"
#include "declarations/declaracao/ListaDeclaracoes.h"
#include "ui/declaracao/TabelaDeclaracoes.h"

namespace korv::bench {
namespace {

QApplication& Aplicacao() {
  static int argc = 1;
  static char nome[] = "korv_bench_telas";
  static char* argv[] = {nome, nullptr};
  static QApplication app(argc, argv);
  return app;
}

void TabelaDeclaracoes_Preenche(benchmark::State& state) {
  Aplicacao();
  BancoBench banco;
  InsereDeclaracoes(banco.db(), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TabelaDeclaracoes tabela;
    tabela.preenche(ListaDeclaracoes(banco.db()));
    benchmark::DoNotOptimize(tabela.rowCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TabelaDeclaracoes_Preenche)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
