#pragma once
// The backup copy of the large declaration, shared by the copy and restore
// benchmarks: written into the database's folder, replacing the one before.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "backup/gravacao/GravaCopia.h"
#include "bench/BancoBench.h"
#include "core/mensagens/UserInterface.h"

namespace korv::bench {

// Says yes to replacing, so that each pass replaces what the one before wrote.
class SempreSubstitui : public UserInterface {
 public:
  int showMessage(const std::string&, int estiloCaixa, const std::string&) override {
    return (estiloCaixa & 7) == estilo::kYesNoCancel ? resposta::kYes : resposta::kOk;
  }
  void setNavigationEnabled(bool) override {}
  void refreshNavigationCounts() override {}
};

// Writes the copy of declaration `id` into `destino`; throws when refused.
CopiaGravada CopiaDe(Database& db, std::int64_t id, const std::filesystem::path& destino);

std::int64_t LinhasDe(const std::filesystem::path& arquivo);

// The large declaration and its copy.
struct CopiaGrande {
  CopiaGrande();
  BancoBench banco;
  std::int64_t id = 0;
  std::filesystem::path arquivo;
  std::int64_t linhas = 0;
};

// Reports the run per line of the copy.
void PorLinha(benchmark::State& state, std::int64_t linhas);

}  // namespace korv::bench
