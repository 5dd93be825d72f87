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

#include "backup/gravacao/GravaCopia.h"
#include "backup/restauracao/ConfereCopia.h"
#include "backup/restauracao/RestauraCopia.h"
#include "bench/BancoBench.h"
#include "bench/DeclaracaoGrande.h"
#include "delivery/ValorVerificacao.h"

namespace korv::bench {
namespace {

namespace fs = std::filesystem;

// Says yes to replacing, so that each pass replaces the declaration of the one before.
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

struct CopiaGrande {
  BancoBench banco;
  fs::path arquivo;
  std::int64_t linhas = 0;

  CopiaGrande() {
    const auto id = PreparaDeclaracaoGrande(banco.db(), false);
    Substitui tela;
    Mensagens mensagens(banco.db(), tela);
    SemJanela janela;
    if (GravaCopias(banco.db(), mensagens, banco.db().file().parent_path(), {id}, janela).gravadas() != 1)
      throw std::runtime_error("cópia recusada");
    arquivo = janela.copia.arquivo;
    std::ifstream entrada(arquivo, std::ios::binary);
    for (std::string linha; std::getline(entrada, linha);) ++linhas;
  }
};

void PorLinha(benchmark::State& state, std::int64_t linhas) {
  state.counters["linhas"] = static_cast<double>(linhas);
  state.counters["s_por_linha"] = benchmark::Counter(
      static_cast<double>(linhas), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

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
  const auto id = c.banco.db().first("SELECT MIN(Id_Declaracao) AS id FROM DECLARACAO")->integer("id");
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
  Substitui tela;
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
