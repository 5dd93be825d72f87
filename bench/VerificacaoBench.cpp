// The verification of a large declaration: 2,000 debits over every group
// (200 of them of the previous quarter, with quotas) and 10,000 payments,
// against the floor: a plain read of the same rows, every column, with raw
// SQLite, plus as many ERRO inserts as the verification writes, committed.
// Arg 0: payments that pass their rules; arg 1: a finding on each payment.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "bench/BancoBench.h"
#include "bench/DeclaracaoGrande.h"
#include "bench/SemInterface.h"
#include "core/mensagens/Mensagens.h"
#include "verification/VerificaPendencias.h"

namespace korv::bench {
namespace {

// Any SQLite result other than OK, DONE or ROW becomes an ErroBanco carrying the connection's
// message. Those three codes cover a prepare, a step at the end and a step with a row.
void Check(sqlite3* db, int codigo) {
  if (codigo != SQLITE_OK && codigo != SQLITE_DONE && codigo != SQLITE_ROW) throw ErroBanco(codigo, sqlite3_errmsg(db));
}

// Steps the statement to its end and sums the byte size of every column of every row, so each
// value is really fetched. The reset lets the same prepared statement run again in the next
// iteration with its bindings kept.
std::int64_t LeTodas(sqlite3* db, sqlite3_stmt* s) {
  std::int64_t tamanho = 0;
  int codigo;
  while ((codigo = sqlite3_step(s)) == SQLITE_ROW)
    for (int c = 0; c < sqlite3_column_count(s); ++c) tamanho += sqlite3_column_bytes(s, c);
  // A step that stops on anything but DONE throws here instead of passing for an empty result.
  Check(db, codigo);
  sqlite3_reset(s);
  return tamanho;
}

int LinhasDaVerificacao(Database& db, std::int64_t id) {
  SemTela tela;
  Mensagens mensagens(db, tela);
  SemProgresso progresso;
  return VerificaPendencias(db, mensagens, id, progresso).linhas;
}

// The floor reads the same rows with prepared statements and inserts as many ERRO rows as the
// verification writes, in one committed transaction per iteration.
void Floor_PlainVerificationReadAndInserts(benchmark::State& state) {
  BancoBench banco;
  const auto id = PreparaDeclaracaoGrande(banco.db(), state.range(0) == 1);
  // One real verification, outside the timing, gives the count of ERRO rows to insert, so both
  // benchmarks write the same number of rows.
  const int linhas = LinhasDaVerificacao(banco.db(), id);
  sqlite3* db = banco.db().handle();
  // The declaration, its debits, their payments and their quotas, each selected with every column
  // by the declaration id in ?1.
  const char* const leituras[] = {
      "SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?1",
      "SELECT * FROM DEBITO WHERE Id_Declaracao = ?1",
      "SELECT c.* FROM PAGAMENTO_COM_DARF c JOIN DEBITO d ON d.Id_Debito = c.Id_Debito WHERE d.Id_Declaracao = ?1",
      "SELECT q.* FROM QUOTA q JOIN DEBITO d ON d.Id_Debito = q.Id_Debito WHERE d.Id_Declaracao = ?1"};
  std::vector<sqlite3_stmt*> consultas;
  for (const char* sql : leituras) {
    sqlite3_stmt* s = nullptr;
    Check(db, sqlite3_prepare_v2(db, sql, -1, &s, nullptr));
    consultas.push_back(s);
  }
  sqlite3_stmt* insere = nullptr;
  // Only the declaration id, the message text and the credit text are bound; every other column is
  // a fixed literal, so each insert costs the same.
  Check(db, sqlite3_prepare_v2(db,
                               "INSERT INTO ERRO (Id_Declaracao, Nu_Botao, No_Pasta, Nu_Ficha, NO_FICHA, Nu_Mensagem, "
                               "In_Mensagem, No_Mensagem, No_Pa, No_Pa_Invertido, In_Grupo_Tributo, Co_Grupo_Tributo, "
                               "Co_Receita, NO_CREDITO, In_Tipo_Formato_Mensagem) "
                               "VALUES (?, '02', 'Débitos', '11', 'Pagamentos', '001630', '2', ?, 'Fevereiro/2024', "
                               "'202402', '01', 'IRPJ', '236201', ?, '04')",
                               -1, &insere, nullptr));
  const std::string texto = "Valor total do DARF menor que o valor pago informado para o débito.";
  const std::string credito = "PA - 29/02/2024 Receita - 2362 Vencimento - 20/03/2024\r\nPrincipal - 1,00";
  for (auto _ : state) {
    std::int64_t tamanho = 0;
    // Each iteration empties ERRO inside the write transaction, so the inserts start from the same
    // table every time and the delete is timed too.
    Check(db, sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM ERRO", nullptr, nullptr, nullptr));
    for (auto* s : consultas) {
      sqlite3_bind_int64(s, 1, id);
      tamanho += LeTodas(db, s);
    }
    for (int i = 0; i < linhas; ++i) {
      sqlite3_bind_int64(insere, 1, id);
      // SQLITE_STATIC is enough because both strings live until the statements are finalized.
      sqlite3_bind_text(insere, 2, texto.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(insere, 3, credito.c_str(), -1, SQLITE_STATIC);
      Check(db, sqlite3_step(insere));
      sqlite3_reset(insere);
    }
    Check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    // Keeps the summed sizes in use so the reads cannot be dropped.
    benchmark::DoNotOptimize(tamanho);
  }
  state.counters["linhas"] = linhas;
  for (auto* s : consultas) sqlite3_finalize(s);
  sqlite3_finalize(insere);
}
BENCHMARK(Floor_PlainVerificationReadAndInserts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void VerificaPendencias_TwoThousandDebits(benchmark::State& state) {
  BancoBench banco;
  const auto id = PreparaDeclaracaoGrande(banco.db(), state.range(0) == 1);
  int linhas = 0;
  // Each iteration runs a whole verification with fresh messages and progress; the count from the
  // last one is reported.
  for (auto _ : state) linhas = LinhasDaVerificacao(banco.db(), id);
  state.counters["linhas"] = linhas;
}
BENCHMARK(VerificaPendencias_TwoThousandDebits)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
