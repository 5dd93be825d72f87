// Checking and restoring the backup copy of the large declaration (2,000
// debits with their payments and quotas), each against its floor in the
// same run: for the check, the file's bytes read in blocks and run through
// the CRC once; for the restore, as many rows as the copy has lines inserted
// raw (one statement prepared once, one transaction).
// Targets: the check at most 1 µs and the restore at most 40 µs per line.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backup/restauracao/ConfereCopia.h"
#include "backup/restauracao/RestauraCopia.h"
#include "bench/CopiaGrande.h"
#include "delivery/ValorVerificacao.h"

namespace korv::bench {
namespace {

namespace fs = std::filesystem;

void Floor_ReadBlocksAndCrc(benchmark::State& state) {
  CopiaGrande c;
  std::vector<char> bloco(1 << 16);
  for (auto _ : state) {
    std::ifstream entrada(c.arquivo, std::ios::binary);
    std::uint32_t crc = 0;
    while (entrada.read(bloco.data(), static_cast<std::streamsize>(bloco.size())) || entrada.gcount() > 0)
      crc = Crc32(std::string_view(bloco.data(), static_cast<std::size_t>(entrada.gcount())), crc);
    benchmark::DoNotOptimize(crc);
  }
  PorLinha(state, c.linhas);
}
BENCHMARK(Floor_ReadBlocksAndCrc)->Unit(benchmark::kMillisecond);

void ConfereCopia_TwoThousandDebits(benchmark::State& state) {
  CopiaGrande c;
  for (auto _ : state)
    if (!ConfereCopia(c.arquivo)) state.SkipWithError("cópia alterada");
  PorLinha(state, c.linhas);
}
BENCHMARK(ConfereCopia_TwoThousandDebits)->Unit(benchmark::kMillisecond);

void Floor_RawInsertsOfAsManyRows(benchmark::State& state) {
  CopiaGrande c;
  const auto id = c.id;
  sqlite3* db = c.banco.db().handle();
  sqlite3_stmt* insere = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO DEBITO (Id_Declaracao, In_Grupo_Tributo, Co_Receita, No_Pa, Va_Debito) "
                     "VALUES (?1, '01', '236201', 'Março / 2024', 100000)",
                     -1, &insere, nullptr);
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (std::int64_t i = 0; i < c.linhas; ++i) {
      sqlite3_bind_int64(insere, 1, id);
      sqlite3_step(insere);
      sqlite3_reset(insere);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    state.PauseTiming();
    sqlite3_exec(db, "DELETE FROM DEBITO WHERE Co_Receita = '236201' AND No_Pa = 'Março / 2024'", nullptr, nullptr,
                 nullptr);
    state.ResumeTiming();
  }
  sqlite3_finalize(insere);
  PorLinha(state, c.linhas);
}
BENCHMARK(Floor_RawInsertsOfAsManyRows)->Unit(benchmark::kMillisecond);

void RestauraCopias_TwoThousandDebits(benchmark::State& state) {
  CopiaGrande c;
  SempreSubstitui tela;
  Mensagens mensagens(c.banco.db(), tela);
  AcompanhamentoRestauracao acompanhamento;
  for (auto _ : state) {
    const auto r = RestauraCopias(c.banco.db(), mensagens, {c.arquivo}, acompanhamento);
    if (r.at(0).desfecho != DesfechoRestauracao::Substituida) state.SkipWithError("cópia não restaurada");
  }
  PorLinha(state, c.linhas);
}
BENCHMARK(RestauraCopias_TwoThousandDebits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
