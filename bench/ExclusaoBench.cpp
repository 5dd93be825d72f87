// Deleting 1,000 of 10,000 declarations, each with a debit and with or
// without an import key row, through the program's deletion against the
// floor: one DELETE prepared once with raw SQLite. Every pass runs inside a
// transaction that is rolled back untimed, so each deletes the same rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <optional>

#include "bench/BancoBench.h"
#include "declarations/declaracao/Declaracoes.h"

namespace korv::bench {
namespace {

constexpr int kDeclaracoes = 10000;
constexpr int kExcluidas = 1000;

// state.range(0): 1 when every declaration has a key row.
std::vector<std::int64_t> Prepara(Database& db, const benchmark::State& state) {
  auto ids = InsereDeclaracoes(db, kDeclaracoes);
  Transaction tx(db);
  for (const auto id : ids) {
    db.execute("INSERT INTO DEBITO (Id_Declaracao, In_Grupo_Tributo, In_Tipo) VALUES (?, '01', '1')", {id});
    db.execute("INSERT INTO PARCELAMENTO_FORMALIZADO (Id_Debito) VALUES (?)", {db.lastInsertId()});
    if (state.range(0))
      db.execute("INSERT INTO Chaves_TXT (Co_Chave, Id_Declaracao) VALUES (?, ?)", {"R01" + std::to_string(id), id});
  }
  tx.commit();
  ids.resize(kExcluidas);
  return ids;
}

template <typename Exclui>
void Mede(benchmark::State& state, Database& db, Exclui&& exclui) {
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<Transaction> desfaz;
    desfaz.emplace(db);
    state.ResumeTiming();
    exclui();
    state.PauseTiming();
    desfaz.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kExcluidas);
}

void Floor_PlainDeletes(benchmark::State& state) {
  BancoBench banco;
  const auto ids = Prepara(banco.db(), state);
  sqlite3* db = banco.db().handle();
  sqlite3_stmt* apaga = nullptr;
  if (sqlite3_prepare_v2(db, "DELETE FROM DECLARACAO WHERE Id_Declaracao = ?", -1, &apaga, nullptr) != SQLITE_OK)
    throw ErroBanco(sqlite3_errcode(db), sqlite3_errmsg(db));
  Mede(state, banco.db(), [&] {
    for (const auto id : ids) {
      sqlite3_bind_int64(apaga, 1, id);
      if (sqlite3_step(apaga) != SQLITE_DONE) throw ErroBanco(sqlite3_errcode(db), sqlite3_errmsg(db));
      sqlite3_reset(apaga);
    }
  });
  sqlite3_finalize(apaga);
}
BENCHMARK(Floor_PlainDeletes)->ArgName("chaves")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ExcluiDeclaracoes_Thousand(benchmark::State& state) {
  BancoBench banco;
  const auto ids = Prepara(banco.db(), state);
  Mede(state, banco.db(), [&] { ExcluiDeclaracoes(banco.db(), ids); });
}
BENCHMARK(ExcluiDeclaracoes_Thousand)->ArgName("chaves")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
