// The delivery file of the large declaration, against the floor of the same
// run: a plain read of its rows (every column, raw SQLite), a CRC-32 over as
// many bytes as the file holds and the file written and synced once. Also
// the verification and the write together, as the write command runs them,
// and the writer's memory for files of about 100 and 100,000 records.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/BancoBench.h"
#include "bench/DeclaracaoGrande.h"
#include "bench/SemInterface.h"
#include "core/mensagens/Mensagens.h"
#include "delivery/ValorVerificacao.h"
#include "delivery/gravacao/GravaDeclaracao.h"
#include "verification/VerificaPendencias.h"

namespace korv::bench {
namespace {

namespace fs = std::filesystem;

fs::path Arquivo(const Database& db) { return db.file().parent_path() / "11222333000181-KORVM38-202403-ORIGI.dec"; }

std::int64_t Registros(const fs::path& arquivo) {
  std::int64_t linhas = 0;
  std::FILE* f = std::fopen(arquivo.c_str(), "rb");
  for (int c; (c = std::fgetc(f)) != EOF;) linhas += c == '\n';
  std::fclose(f);
  return linhas;
}

void Grava(Database& db, std::int64_t id) {
  SemTela tela;
  Mensagens mensagens(db, tela);
  if (!GravaArquivoDeclaracao(db, mensagens, id, Arquivo(db))) throw std::runtime_error("gravação recusada");
}

void Floor_ReadRowsCrcAndOneSyncedFile(benchmark::State& state) {
  BancoBench banco;
  const auto id = PreparaDeclaracaoGrande(banco.db(), false);
  Grava(banco.db(), id);
  const auto tamanho = fs::file_size(Arquivo(banco.db()));
  const std::string bytes(tamanho, 'X');
  sqlite3* db = banco.db().handle();
  const char* const leituras[] = {
      "SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?1", "SELECT * FROM DEBITO WHERE Id_Declaracao = ?1",
      "SELECT c.* FROM PAGAMENTO_COM_DARF c JOIN DEBITO d ON d.Id_Debito = c.Id_Debito WHERE d.Id_Declaracao = ?1",
      "SELECT q.* FROM QUOTA q JOIN DEBITO d ON d.Id_Debito = q.Id_Debito WHERE d.Id_Declaracao = ?1"};
  const auto destino = banco.db().file().parent_path() / "chao.dec";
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
    benchmark::DoNotOptimize(Crc32(bytes));
    const int fd = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) state.SkipWithError("write");
    ::fsync(fd);
    ::close(fd);
    benchmark::DoNotOptimize(lidos);
  }
}
BENCHMARK(Floor_ReadRowsCrcAndOneSyncedFile)->Unit(benchmark::kMillisecond);

void GravaArquivoDeclaracao_TwoThousandDebits(benchmark::State& state) {
  BancoBench banco;
  const auto id = PreparaDeclaracaoGrande(banco.db(), false);
  for (auto _ : state) Grava(banco.db(), id);
  const auto registros = Registros(Arquivo(banco.db()));
  state.counters["registros"] = static_cast<double>(registros);
  state.counters["registros_por_segundo"] =
      benchmark::Counter(static_cast<double>(registros), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(GravaArquivoDeclaracao_TwoThousandDebits)->Unit(benchmark::kMillisecond);

void VerificaEGrava_TwoThousandDebits(benchmark::State& state) {
  BancoBench banco;
  const auto id = PreparaDeclaracaoGrande(banco.db(), false);
  SemTela tela;
  Mensagens mensagens(banco.db(), tela);
  SemProgresso progresso;
  // The verification's findings are warnings here; the write runs whatever they are.
  for (auto _ : state) {
    benchmark::DoNotOptimize(VerificaPendencias(banco.db(), mensagens, id, progresso).linhas);
    Grava(banco.db(), id);
  }
}
BENCHMARK(VerificaEGrava_TwoThousandDebits)->Unit(benchmark::kMillisecond);

// How much the peak resident memory (KiB) grows while a child process writes
// the declaration: the child starts as a copy of this process, so only what
// the write itself adds is counted.
long CrescimentoMemoria(Database& db, std::int64_t id) {
  int canal[2];
  if (::pipe(canal) != 0) return -1;
  const pid_t filho = ::fork();
  if (filho == 0) {
    rusage antes{};
    rusage depois{};
    ::getrusage(RUSAGE_SELF, &antes);
    long crescimento = -1;
    try {
      Grava(db, id);
      ::getrusage(RUSAGE_SELF, &depois);
      crescimento = depois.ru_maxrss - antes.ru_maxrss;
    } catch (...) {
    }
    [[maybe_unused]] const auto n = ::write(canal[1], &crescimento, sizeof crescimento);
    ::_exit(0);
  }
  ::close(canal[1]);
  long crescimento = -1;
  if (::read(canal[0], &crescimento, sizeof crescimento) != sizeof crescimento) crescimento = -1;
  ::close(canal[0]);
  ::waitpid(filho, nullptr, 0);
  return crescimento;
}

void GravaArquivoDeclaracao_PeakMemory(benchmark::State& state) {
  BancoBench pequeno;
  BancoBench grande;
  const auto idPequena = PreparaDeclaracaoGrande(pequeno.db(), false, 16);
  const auto idGrande = PreparaDeclaracaoGrande(grande.db(), false, 16000);
  long kibPequena = 0;
  long kibGrande = 0;
  for (auto _ : state) {
    kibPequena = CrescimentoMemoria(pequeno.db(), idPequena);
    kibGrande = CrescimentoMemoria(grande.db(), idGrande);
  }
  if (kibPequena < 0 || kibGrande < 0) state.SkipWithError("gravação falhou");
  state.counters["registros_pequena"] = static_cast<double>(Registros(Arquivo(pequeno.db())));
  state.counters["registros_grande"] = static_cast<double>(Registros(Arquivo(grande.db())));
  state.counters["KiB_pequena"] = static_cast<double>(kibPequena);
  state.counters["KiB_grande"] = static_cast<double>(kibGrande);
}
BENCHMARK(GravaArquivoDeclaracao_PeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace korv::bench
