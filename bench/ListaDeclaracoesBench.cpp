// The list of declarations (korv lista, Abrir, Excluir) against its floor
// (DeclarationQueryFloor.cpp).
#include <benchmark/benchmark.h>

#include "bench/BancoBench.h"
#include "declarations/declaracao/ListaDeclaracoes.h"

namespace korv::bench {
namespace {

void ListaDeclaracoes_Load(benchmark::State& state) {
  BancoBench banco;
  InsereDeclaracoes(banco.db(), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const ListaDeclaracoes lista(banco.db());
    benchmark::DoNotOptimize(lista.itens().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ListaDeclaracoes_Load)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
