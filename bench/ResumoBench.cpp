// The summary of a declaration with 2,000 debits (250 of them of the
// previous quarter, with 500 quotas) against the floor: a plain read of the
// same rows with raw SQLite plus one commit of the thirteen summary rows.
// Arg 1: month summary; arg 2: previous quarter. Other declarations hold as
// many debits again, so that the reads must go by the declaration.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "bench/BancoBench.h"
#include "debits/resumo/MontaResumo.h"

namespace korv::bench {
namespace {

constexpr int kDebitos = 2000;
constexpr int kDebitosTrimestre = 250;
constexpr int kQuotasPorDebito = 2;

// Two-digit group code from a zero-based index: 0 gives "01", 8 gives "09", 9 gives "10" and 12
// gives "13".
std::string Grupo(int i) { return std::string(i < 9 ? "0" : "") + std::to_string(i + 1); }

// Fills two declarations with identical debits in one transaction and returns the first id. The
// second declaration's rows force every query to filter by declaration.
std::int64_t Prepara(Database& db) {
  const auto ids = InsereDeclaracoes(db, 2);
  Transaction tx(db);
  for (const auto id : ids)
    for (int i = 0; i < kDebitos; ++i) {
      // The first 250 debits of each declaration are of type "2", alternating groups "05" (odd i)
      // and "01" (even i), and get two quotas each: 500 quotas per declaration. The rest are type
      // "1" spread over thirteen groups.
      const bool trimestre = i < kDebitosTrimestre;
      const Money valor = Money::FromCents(10000 + i);
      db.execute("INSERT INTO DEBITO (Id_Declaracao, In_Tipo, In_Grupo_Tributo, In_saldo_quotas, Va_Debito, "
                 "Va_Pagamentos_DARF, Va_Compensacao_Sem_Darf) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {id, trimestre ? "2" : "1", trimestre ? (i % 2 ? "05" : "01") : Grupo(i % 13), i % 7 == 0, valor,
                  Money::FromCents(3000), Money::FromCents(i % 5 == 0 ? 8000 : 0)});
      if (!trimestre) continue;
      // Read straight after the debit insert and before any quota insert, so both quotas point at
      // this debit.
      const auto debito = db.lastInsertId();
      for (int q = 1; q <= kQuotasPorDebito; ++q)
        db.execute("INSERT INTO QUOTA (Id_Debito, Nu_Quota, Va_Pagamentos_DARF, Va_Compensacao_Com_Darf) "
                   "VALUES (?, ?, ?, ?)",
                   {debito, q, Money::FromCents(1000), Money::FromCents(500)});
    }
  tx.commit();
  return ids.front();
}

void Check(sqlite3* db, int codigo) {
  // Unlike the other files' Check, SQLITE_ROW is also accepted here, since reads step rows.
  if (codigo != SQLITE_OK && codigo != SQLITE_DONE && codigo != SQLITE_ROW) throw ErroBanco(codigo, sqlite3_errmsg(db));
}

// Steps a prepared statement to its end, summing every column as an integer.
std::int64_t LeTodas(sqlite3* db, sqlite3_stmt* s) {
  // Summing every column makes the reads observable. sqlite3_column_int64 reads NULL as 0.
  std::int64_t soma = 0;
  int codigo;
  while ((codigo = sqlite3_step(s)) == SQLITE_ROW)
    for (int c = 0; c < sqlite3_column_count(s); ++c) soma += sqlite3_column_int64(s, c);
  Check(db, codigo);
  // The reset lets the statement be stepped again on the next iteration.
  sqlite3_reset(s);
  return soma;
}

void Floor_PlainSummaryRead(benchmark::State& state) {
  BancoBench banco;
  const auto id = Prepara(banco.db());
  // The benchmark argument 1 or 2 becomes the In_Tipo text "1" or "2".
  const auto tipo = std::to_string(state.range(0));
  sqlite3* db = banco.db().handle();
  sqlite3_stmt* debitos = nullptr;
  sqlite3_stmt* quotas = nullptr;
  sqlite3_stmt* linha = nullptr;
  Check(db, sqlite3_prepare_v2(db,
                               "SELECT Id_Debito, In_Grupo_Tributo, In_saldo_quotas, Va_Debito, Va_Pagamentos_DARF, "
                               "Va_Compensacao_Com_Darf, Va_Compensacao_Sem_Darf, Va_Exigibilidade_Suspensa, "
                               "Va_Parcelamento_Formalizado, Va_Deducao_Com_DARF FROM DEBITO WHERE Id_Declaracao = ? "
                               "AND In_Tipo = ?",
                               -1, &debitos, nullptr));
  Check(db, sqlite3_prepare_v2(db,
                               "SELECT QUOTA.Id_Debito, QUOTA.Va_Pagamentos_DARF, QUOTA.Va_Compensacao_Com_Darf, "
                               "QUOTA.Va_Compensacao_Sem_Darf FROM QUOTA JOIN DEBITO ON DEBITO.Id_Debito = "
                               "QUOTA.Id_Debito WHERE DEBITO.Id_Declaracao = ? AND DEBITO.In_Tipo = '2'",
                               -1, &quotas, nullptr));
  Check(db, sqlite3_prepare_v2(db, "INSERT INTO WResumo (In_Grupo, Va_Debito) VALUES (?, ?)", -1, &linha, nullptr));
  for (auto _ : state) {
    std::int64_t soma = 0;
    // Quotas belong only to previous-quarter debits, so they are read only for tipo "2".
    if (tipo == "2") {
      sqlite3_bind_int64(quotas, 1, id);
      soma += LeTodas(db, quotas);
    }
    sqlite3_bind_int64(debitos, 1, id);
    sqlite3_bind_text(debitos, 2, tipo.c_str(), -1, SQLITE_STATIC);
    soma += LeTodas(db, debitos);
    // sqlite3_exec runs both statements, opening the write transaction and clearing the summary
    // table in one call.
    Check(db, sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM WResumo", nullptr, nullptr, nullptr));
    // Thirteen rows, one per group, all with the same sum. SQLITE_TRANSIENT makes SQLite copy the
    // group text.
    for (int g = 0; g < 13; ++g) {
      const auto grupo = Grupo(g);
      sqlite3_bind_text(linha, 1, grupo.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int64(linha, 2, soma);
      Check(db, sqlite3_step(linha));
      sqlite3_reset(linha);
    }
    Check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
  }
  sqlite3_finalize(debitos);
  sqlite3_finalize(quotas);
  sqlite3_finalize(linha);
}
BENCHMARK(Floor_PlainSummaryRead)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void MontaResumo_TwoThousandDebits(benchmark::State& state) {
  BancoBench banco;
  const auto id = Prepara(banco.db());
  const auto tipo = std::to_string(state.range(0));
  // Only the time counts; the summary's result is not checked.
  for (auto _ : state) MontaResumo(banco.db(), id, tipo);
}
BENCHMARK(MontaResumo_TwoThousandDebits)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
