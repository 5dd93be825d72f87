// The backup copy of the large declaration (2,000 debits with their
// payments and quotas), against the floor of the same run: its rows read
// raw (every column, raw SQLite) and the same bytes written and synced once.
// Target: at most 15 µs per line of the copy.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/CopiaGrande.h"

namespace korv::bench {
namespace {

namespace fs = std::filesystem;

void Floor_ReadRowsAndOneSyncedFile(benchmark::State& state) {
  CopiaGrande copia;
  const auto id = copia.id;
  const auto destino = copia.banco.db().file().parent_path();
  const std::string bytes(fs::file_size(copia.arquivo), 'X');
  sqlite3* db = copia.banco.db().handle();
  const char* const leituras[] = {
      "SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?1",
      "SELECT * FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?1",
      "SELECT * FROM DEBITO WHERE Id_Declaracao = ?1",
      "SELECT c.* FROM PAGAMENTO_COM_DARF c JOIN DEBITO d ON d.Id_Debito = c.Id_Debito WHERE d.Id_Declaracao = ?1",
      "SELECT q.* FROM QUOTA q JOIN DEBITO d ON d.Id_Debito = q.Id_Debito WHERE d.Id_Declaracao = ?1"};
  const auto chao = destino / "chao.txt";
  for (auto _ : state) {
    std::int64_t lidos = 0;
    for (const char* sql : leituras) {
      sqlite3_stmt* s = nullptr;
      sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
      sqlite3_bind_int64(s, 1, id);
      while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c) lidos += sqlite3_column_bytes(s, c);
      sqlite3_finalize(s);
    }
    const int fd = ::open(chao.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) state.SkipWithError("write");
    ::fsync(fd);
    ::close(fd);
    benchmark::DoNotOptimize(lidos);
  }
}
BENCHMARK(Floor_ReadRowsAndOneSyncedFile)->Unit(benchmark::kMillisecond);

void GravaCopias_TwoThousandDebits(benchmark::State& state) {
  CopiaGrande copia;
  const auto destino = copia.banco.db().file().parent_path();
  for (auto _ : state) CopiaDe(copia.banco.db(), copia.id, destino);
  PorLinha(state, copia.linhas);
}
BENCHMARK(GravaCopias_TwoThousandDebits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
