/*
 * Builds the large declaration and writes its backup copy once, for the copy and restore
 * benchmarks to use. CopiaGrande's initializers run in field order (banco, id, arquivo, linhas),
 * each needing the one before. CopiaDe runs GravaCopias with a screen that always says yes and an
 * observer that keeps what was written. PorLinha turns the line count into per-line counters.
 */
#include "bench/CopiaGrande.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "bench/DeclaracaoGrande.h"
#include "core/mensagens/Mensagens.h"

namespace korv::bench {

namespace fs = std::filesystem;

namespace {

// Ignores progress, never cancels and keeps the last CopiaGravada reported, which CopiaDe returns.
class SemJanela : public AcompanhamentoCopia {
 public:
  void inicia(const DeclaracaoCopiada&, std::size_t, std::size_t) override {}
  void tamanho(std::uint64_t) override {}
  void gravada(const CopiaGravada& c) override { copia = c; }
  bool cancela() override { return false; }
  CopiaGravada copia;
};

}  // namespace

CopiaGravada CopiaDe(Database& db, std::int64_t id, const fs::path& destino) {
  SempreSubstitui tela;
  Mensagens mensagens(db, tela);
  SemJanela janela;
  // Without this check a refused copy would return a default CopiaGravada.
  if (GravaCopias(db, mensagens, destino, {id}, janela).gravadas() != 1) throw std::runtime_error("cópia recusada");
  return janela.copia;
}

std::int64_t LinhasDe(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::int64_t linhas = 0;
  for (std::string linha; std::getline(entrada, linha);) ++linhas;
  return linhas;
}

CopiaGrande::CopiaGrande()
    : id(PreparaDeclaracaoGrande(banco.db(), false)),
      arquivo(CopiaDe(banco.db(), id, banco.db().file().parent_path()).arquivo),
      linhas(LinhasDe(arquivo)) {}

void PorLinha(benchmark::State& state, std::int64_t linhas) {
  state.counters["linhas"] = static_cast<double>(linhas);
  // The rate gives lines per second and kInvert turns it into seconds per line: 20,000 lines at 4
  // ms per pass give 5,000,000 lines/s, shown as 0.2 µs.
  state.counters["s_por_linha"] = benchmark::Counter(
      static_cast<double>(linhas), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace korv::bench
