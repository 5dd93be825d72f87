// The domain and cross checks of a large import's records against the floor
// of reading the same records' fields: the checks must not cost more than the
// reading they follow (no query per record).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/BancoBench.h"
#include "delivery/dicionario/Dicionario.h"
#include "import/leitura/ImportaRegistro.h"
#include "import/registros/ConfereCruzadas.h"
#include "import/registros/ConfereDominios.h"
#include "import/registros/ReferenciasImportacao.h"

namespace korv::bench {
namespace {

// Records checked per iteration, taken in turn from the example's records.
constexpr int kRegistros = 100000;

// The example's credit records, R11 … R16, in turn.
std::vector<std::string> Registros() {
  std::ifstream entrada(std::string(KORV_SOURCE_DIR) + "/tests/entrega/exemplo-202403.dec", std::ios::binary);
  std::vector<std::string> creditos;
  for (std::string l; std::getline(entrada, l);)
    if (l.starts_with("R1") && l[2] != '0') creditos.push_back(l.substr(0, l.size() - 1));
  return creditos;
}

void Floor_ImportaRegistro(benchmark::State& state) {
  BancoBench banco;
  Dicionario dicionario(banco.db());
  const auto registros = Registros();
  for (auto _ : state) {
    for (int i = 0; i < kRegistros; ++i) {
      // The index wraps, so the few example records are repeated up to kRegistros.
      const auto& r = registros[static_cast<std::size_t>(i) % registros.size()];
      // The two characters after the first pick the record's dictionary entry.
      const auto& ficha = dicionario.ficha(r.substr(1, 2));
      benchmark::DoNotOptimize(Importa_Registro(ficha, r, "380", dicionario.colunas(ficha.tabela)));
    }
  }
  state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(Floor_ImportaRegistro)->Unit(benchmark::kMillisecond);

void ImportaRegistro_ComConferencias(benchmark::State& state) {
  BancoBench banco;
  Dicionario dicionario(banco.db());
  const ReferenciasImportacao refs(banco.db());
  const auto registros = Registros();
  // A fixed declaration and debit give the cross checks the same context for every record.
  DeclaracaoCorrente declaracao;
  declaracao.cnpj = "11222333000181";
  declaracao.mofg = "202403";
  DebitoCorrente debito;
  debito.grupo = "10";
  debito.receita = "429001";
  debito.periodicidade = "M";
  debito.mes = "03";
  debito.ano = "2024";
  for (auto _ : state) {
    for (int i = 0; i < kRegistros; ++i) {
      const auto& r = registros[static_cast<std::size_t>(i) % registros.size()];
      const auto& ficha = dicionario.ficha(r.substr(1, 2));
      const auto lido = Importa_Registro(ficha, r, "380", dicionario.colunas(ficha.tabela));
      benchmark::DoNotOptimize(ConfereDominios(ficha, lido, refs));
      RegistroCredito linha;
      // Each read value is copied into the credit line by its type; a value of any other
      // alternative is left out.
      for (const auto& v : lido.valores) {
        if (const auto* t = std::get_if<std::string>(&v.valor)) linha.poeTexto(v.coluna, *t);
        else if (const auto* m = std::get_if<Money>(&v.valor)) linha.poeValor(v.coluna, *m);
        else if (const auto* b = std::get_if<bool>(&v.valor)) linha.poeMarca(v.coluna, *b);
      }
      // This pass does the same reading as the floor pass plus both checks, so the difference
      // between the two is the checks' cost.
      benchmark::DoNotOptimize(ConfereCruzadas(ficha.numero, linha, debito, declaracao, refs));
    }
  }
  state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(ImportaRegistro_ComConferencias)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
