// Many debits written through the screens' writer inside one transaction (as
// an import or a restore does) against the floor: the same two inserts per
// debit prepared once with raw SQLite, in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "bench/BancoBench.h"
#include "debits/debitos/DebitosGravados.h"

namespace korv::bench {
namespace {

constexpr int kDebitos = 1000;

// Debit i differs from the others only in its establishment (i = 7 gives "100007"); dia and
// incorporacao keep NovoDebito's defaults.
NovoDebito Debito(std::int64_t idDeclaracao, int i) {
  NovoDebito n;
  n.idDeclaracao = idDeclaracao;
  n.dados.grupo = "01";
  n.dados.receita = "236201";
  n.dados.periodicidade = "M";
  n.dados.debitoScp = "0";
  n.dados.mes = "03";
  n.dados.ano = "2024";
  n.dados.estabelecimento = std::to_string(100000 + i);
  n.trimestre = "1";
  n.noPa = "Março";
  return n;
}

// Accepts both SQLITE_OK and SQLITE_DONE, so it serves prepare, exec and step alike; a step
// returning SQLITE_ROW would throw.
void Check(sqlite3* db, int codigo) {
  if (codigo != SQLITE_OK && codigo != SQLITE_DONE) throw ErroBanco(codigo, sqlite3_errmsg(db));
}

void Floor_PlainDebitInserts(benchmark::State& state) {
  BancoBench banco;
  const auto id = InsereDeclaracoes(banco.db(), 1).front();
  sqlite3* db = banco.db().handle();
  sqlite3_stmt* debito = nullptr;
  sqlite3_stmt* parcelamento = nullptr;
  // Prepared once, outside the timed loop; In_Tipo is fixed in the SQL, so there are twelve
  // placeholders: the declaration at 1 and eleven texts at 2 to 12.
  Check(db, sqlite3_prepare_v2(db,
                               "INSERT INTO DEBITO (Id_Declaracao, In_Tipo, In_Grupo_Tributo, Co_Receita, "
                               "In_Debito_SCP, In_Periodicidade, In_Dia_Apuracao, In_Mes_Apuracao, "
                               "In_Trimestre_Apuracao, In_Ano_Apuracao, No_Pa, Nu_CNPJ_Estabelecimento, "
                               "Nu_CNPJ_Incorporacao) VALUES (?, '1', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                               -1, &debito, nullptr));
  Check(db, sqlite3_prepare_v2(db, "INSERT INTO PARCELAMENTO_FORMALIZADO (Id_Debito) VALUES (?)", -1, &parcelamento,
                               nullptr));
  for (auto _ : state) {
    // One transaction per pass of 1,000 debits, so each pass pays for a single commit.
    Check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    for (int i = 0; i < kDebitos; ++i) {
      const auto n = Debito(id, i);
      const auto& d = n.dados;
      sqlite3_bind_int64(debito, 1, n.idDeclaracao);
      int p = 2;
      // This order must follow the column list of the INSERT above. SQLITE_STATIC holds because n
      // outlives the step that reads the bindings.
      for (const std::string* texto : {&d.grupo, &d.receita, &d.debitoScp, &d.periodicidade, &d.dia, &d.mes,
                                       &n.trimestre, &d.ano, &n.noPa, &d.estabelecimento, &d.incorporacao})
        sqlite3_bind_text(debito, p++, texto->data(), static_cast<int>(texto->size()), SQLITE_STATIC);
      Check(db, sqlite3_step(debito));
      // Reset lets the statement step again; its bindings are overwritten on the next debit.
      sqlite3_reset(debito);
      // The row id of the debit just inserted links its PARCELAMENTO_FORMALIZADO row.
      sqlite3_bind_int64(parcelamento, 1, sqlite3_last_insert_rowid(db));
      Check(db, sqlite3_step(parcelamento));
      sqlite3_reset(parcelamento);
    }
    Check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
  }
  sqlite3_finalize(debito);
  sqlite3_finalize(parcelamento);
  // Items are debits, so items_per_second compares directly with GravaDebito_InOneTransaction.
  state.SetItemsProcessed(state.iterations() * kDebitos);
}
BENCHMARK(Floor_PlainDebitInserts)->Unit(benchmark::kMillisecond);

void GravaDebito_InOneTransaction(benchmark::State& state) {
  BancoBench banco;
  auto& db = banco.db();
  const auto id = InsereDeclaracoes(db, 1).front();
  for (auto _ : state) {
    // The same single transaction per pass as the floor, so the difference is the writer's own
    // work.
    Transaction tx(db);
    for (int i = 0; i < kDebitos; ++i) GravaDebito(db, Debito(id, i));
    tx.commit();
  }
  state.SetItemsProcessed(state.iterations() * kDebitos);
}
BENCHMARK(GravaDebito_InOneTransaction)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
