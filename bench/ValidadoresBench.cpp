// Validating long client lists and summing many amounts, against the floor of
// reading the same digits once.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/base/Money.h"
#include "core/validadores/Identificadores.h"

namespace {

// Numbers are spaced by 7919 and left-padded to 14 digits. For n = 10000 the largest is
// 11222333000181 + 9999 × 7919 = 11222412182262, still 14 digits, so no padding is added.
std::vector<std::string> Cnpjs(std::size_t n) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < n; ++i) {
    auto s = std::to_string(11222333000181ULL + i * 7919);
    out.push_back(std::string(14 - std::min<std::size_t>(14, s.size()), '0') + s);
  }
  return out;
}

// Summing every digit of every number touches the same bytes the validator reads, with no
// check-digit work.
void Floor_ReadDigits(benchmark::State& state) {
  const auto lista = Cnpjs(10000);
  for (auto _ : state) {
    unsigned soma = 0;
    for (const auto& c : lista)
      for (char d : c) soma += static_cast<unsigned>(d - '0');
    benchmark::DoNotOptimize(soma);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(lista.size()));
}
BENCHMARK(Floor_ReadDigits);

void ValidaCNPJ_List(benchmark::State& state) {
  const auto lista = Cnpjs(10000);
  for (auto _ : state) {
    int validos = 0;
    // Each bool adds 1 or 0, so validos counts the numbers that pass.
    for (const auto& c : lista) validos += korv::ValidaCNPJ(c);
    benchmark::DoNotOptimize(validos);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(lista.size()));
}
BENCHMARK(ValidaCNPJ_List);

void MoneyTotal_ManyAmounts(benchmark::State& state) {
  std::vector<korv::Money> valores;
  // The 100000 amounts grow as 1234567 × i units, reaching 123455465433 units at i = 99999.
  for (int i = 0; i < 100000; ++i) valores.push_back(korv::Money::FromUnits(1234567LL * i));
  for (auto _ : state) {
    korv::MoneyTotal total;
    for (const auto& v : valores) total.add(v);
    // The limit check is passed to DoNotOptimize, so the additions cannot be skipped.
    benchmark::DoNotOptimize(total.withinLimit());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(valores.size()));
}
BENCHMARK(MoneyTotal_ManyAmounts);

}  // namespace
