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

#include "backup/gravacao/GravaCopia.h"
#include "bench/BancoBench.h"
#include "bench/DeclaracaoGrande.h"

namespace korv::bench {
namespace {

namespace fs = std::filesystem;

// Replaces the copy of the run before.
class Substitui : public UserInterface {
 public:
  int showMessage(const std::string&, int estiloCaixa, const std::string&) override {
    return (estiloCaixa & 7) == estilo::kYesNoCancel ? resposta::kYes : resposta::kOk;
  }
  void setNavigationEnabled(bool) override {}
  void refreshNavigationCounts() override {}
};

class SemJanela : public AcompanhamentoCopia {
 public:
  void inicia(const DeclaracaoCopiada&, std::size_t, std::size_t) override {}
  void tamanho(std::uint64_t) override {}
  void gravada(const CopiaGravada& c) override { copia = c; }
  bool cancela() override { return false; }
  CopiaGravada copia;
};

CopiaGravada Copia(Database& db, std::int64_t id, const fs::path& destino) {
  Substitui tela;
  Mensagens mensagens(db, tela);
  SemJanela janela;
  if (GravaCopias(db, mensagens, destino, {id}, janela).gravadas() != 1) throw std::runtime_error("cópia recusada");
  return janela.copia;
}

std::int64_t Linhas(const fs::path& arquivo) {
  std::int64_t linhas = 0;
  std::FILE* f = std::fopen(arquivo.c_str(), "rb");
  for (int c; (c = std::fgetc(f)) != EOF;) linhas += c == '\n';
  std::fclose(f);
  return linhas;
}

void Floor_ReadRowsAndOneSyncedFile(benchmark::State& state) {
  BancoBench banco;
  const auto id = PreparaDeclaracaoGrande(banco.db(), false);
  const auto destino = banco.db().file().parent_path();
  const auto tamanho = Copia(banco.db(), id, destino).tamanho;
  const std::string bytes(tamanho, 'X');
  sqlite3* db = banco.db().handle();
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
  BancoBench banco;
  const auto id = PreparaDeclaracaoGrande(banco.db(), false);
  const auto destino = banco.db().file().parent_path();
  CopiaGravada copia;
  for (auto _ : state) copia = Copia(banco.db(), id, destino);
  const auto linhas = Linhas(copia.arquivo);
  state.counters["linhas"] = static_cast<double>(linhas);
  state.counters["s_por_linha"] =
      benchmark::Counter(static_cast<double>(linhas), benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(GravaCopias_TwoThousandDebits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
