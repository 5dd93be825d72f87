// The rules over all of a declaration's debits at once, for a declaration of
// 2,000 debits, against the floor of grouping their codes once.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "verification/cruzadas/RegrasCruzadas.h"

namespace {

// Every group, many codes, repeated codes and periods, SCP and RET debits.
std::vector<korv::DebitoVerificado> Debitos(std::size_t n) {
  // Groups are cycled by i % 9 and periodicities by i % 4, so each periodicity appears with every
  // group.
  const char* grupos[] = {"01", "02", "03", "05", "06", "07", "08", "10", "13"};
  const char* periodicidades[] = {"M", "T", "D", "A"};
  std::vector<korv::DebitoVerificado> debitos;
  for (std::size_t i = 0; i < n; ++i) {
    korv::DebitoVerificado d;
    d.campos.tipo = "1";
    d.campos.grupo = grupos[i % 9];
    // Since 37 and 900 share no factor, (i * 37) % 900 visits all 900 codes before repeating. Of
    // 2000 debits, each code appears two or three times. For example, i = 1 gives "100037" and i =
    // 25 gives "100025".
    d.campos.receita = std::to_string(100000 + (i * 37) % 900);
    d.campos.periodicidade = periodicidades[i % 4];
    // Only debits with i % 4 == 2, the "D" periodicity, get a day, ranging from 10 to 29.
    d.campos.dia = i % 4 == 2 ? std::to_string(10 + i % 20) : "";
    d.campos.mes = "03";
    d.campos.ano = "2024";
    // Only group "10" (i % 9 == 7) carries an incorporation CNPJ, and there are 50 distinct
    // values.
    d.campos.cnpjIncorporacao = d.campos.grupo == "10" ? std::to_string(100000 + i % 50) : "";
    // Every eleventh debit, starting at i = 0, is marked as SCP.
    d.debitoScp = i % 11 == 0 ? "1" : "0";
    debitos.push_back(d);
  }
  return debitos;
}

korv::DeclaracaoCorrente Declaracao() {
  korv::DeclaracaoCorrente d;
  d.cnpj = "11222333000181";
  d.mofg = "202403";
  d.qualificacao = "06";
  d.optanteSimples = true;
  d.inativaNoMes = true;
  return d;
}

// Inserting 2000 codes into a hash set leaves 900 distinct entries. This is the least any grouping
// by code must do.
void Floor_GroupCodes(benchmark::State& state) {
  const auto debitos = Debitos(2000);
  for (auto _ : state) {
    std::unordered_set<std::string> codigos;
    for (const auto& d : debitos) codigos.insert(d.campos.receita);
    benchmark::DoNotOptimize(codigos.size());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(debitos.size()));
}
BENCHMARK(Floor_GroupCodes);

void RegrasCruzadasMes_2000(benchmark::State& state) {
  const auto debitos = Debitos(2000);
  const auto declaracao = Declaracao();
  // Passing the result's size to DoNotOptimize keeps the call from being dropped.
  for (auto _ : state) benchmark::DoNotOptimize(korv::RegrasCruzadasMes(debitos, declaracao).size());
  state.SetItemsProcessed(state.iterations() * static_cast<long>(debitos.size()));
}
BENCHMARK(RegrasCruzadasMes_2000)->Unit(benchmark::kMicrosecond);

void DuplicadosTrimestre_2000(benchmark::State& state) {
  const auto debitos = Debitos(2000);
  for (auto _ : state) benchmark::DoNotOptimize(korv::DuplicadosTrimestre(debitos).size());
  state.SetItemsProcessed(state.iterations() * static_cast<long>(debitos.size()));
}
BENCHMARK(DuplicadosTrimestre_2000)->Unit(benchmark::kMicrosecond);

}  // namespace
