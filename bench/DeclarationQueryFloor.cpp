// The floor of every list of declarations (korv lista, Abrir, Excluir): the
// same query stepped once with raw SQLite, every value read as text. Linked
// into each benchmark program that measures such a list.
#include <benchmark/benchmark.h>

#include "bench/BancoBench.h"

namespace korv::bench {
namespace {

void Floor_DeclarationQuery(benchmark::State& state) {
  BancoBench banco;
  InsereDeclaracoes(banco.db(), static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(LeTudo(banco.db(),
                                    "SELECT Id_Declaracao, Nu_CNPJ, In_mofg, No_Nome_Empresarial, "
                                    "In_Situacao_Especial, Da_Evento, In_Retificadora FROM DECLARACAO "
                                    "ORDER BY Nu_CNPJ, In_mofg DESC, In_Retificadora"));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Floor_DeclarationQuery)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
