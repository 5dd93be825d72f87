// The pendencies of a large import recorded inside one transaction, against
// the floor: the same insert prepared once with raw SQLite, its values
// already at hand.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <string>

#include "bench/BancoBench.h"
#include "bench/SemInterface.h"
#include "core/mensagens/Mensagens.h"
#include "import/pendencias/GravaPendenciaImportacao.h"

namespace korv::bench {
namespace {

// Every iteration records this many import pendencies in both benchmarks below.
constexpr int kPendencias = 5000;
// kCodigos and kTipos both have four entries and are indexed by i % 4. Each code is therefore
// always paired with the same record type, e.g. "900055" with "R11".
constexpr std::array<const char*, 4> kCodigos{"900020", "900055", "900230", "900002"};
constexpr std::array<const char*, 4> kTipos{"R10", "R11", "R12", "R14"};

// Builds failure i from i alone. campo runs 0 to 8 (i % 9), and grupo is "999" whenever i % 3 ==
// 0. For example, i = 5 gives tipo "R11", campo 5, codigo "900055" and grupo "01".
PendenciaImportacao Falha(int i) {
  return {.sequencia = i,
          .tipoRegistro = kTipos[i % kTipos.size()],
          .campo = i % 9,
          .codigo = kCodigos[i % kCodigos.size()],
          .grupo = i % 3 ? "01" : "999",
          .receita = "236201",
          .periodo = "Março / 2024",
          .formato = "04",
          .parametro1 = "R11",
          .parametro2 = "R10"};
}

// Passes only SQLITE_OK and SQLITE_DONE; anything else throws ErroBanco with the connection's
// message.
void Check(sqlite3* db, int codigo) {
  if (codigo != SQLITE_OK && codigo != SQLITE_DONE) throw ErroBanco(codigo, sqlite3_errmsg(db));
}

void Floor_PlainImportErroInserts(benchmark::State& state) {
  BancoBench banco;
  const auto id = InsereDeclaracoes(banco.db(), 1).front();
  sqlite3* db = banco.db().handle();
  sqlite3_stmt* insere = nullptr;
  // Sixteen columns take fifteen placeholders, because Nu_Quota is the literal NULL. Nu_Ficha
  // (parameter 5) is the only integer besides the id.
  Check(db, sqlite3_prepare_v2(db,
                               "INSERT INTO ERRO (Id_Declaracao, Co_Sequencia, No_Pasta, NO_FICHA, Nu_Ficha, "
                               "NO_CREDITO, Nu_Mensagem, In_Mensagem, No_Mensagem, No_Pa, Co_Receita, "
                               "Nu_CNPJ_Estabelecimento, Nu_Quota, In_Grupo_Tributo, Co_Grupo_Tributo, "
                               "In_Tipo_Formato_Mensagem) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?)",
                               -1, &insere, nullptr));
  const std::string texto = "O registro R11 deve ser precedido do registro de débito R10.";
  for (auto _ : state) {
    state.PauseTiming();
    banco.db().execute("DELETE FROM ERRO");
    state.ResumeTiming();
    Check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    for (int i = 0; i < kPendencias; ++i) {
      const auto p = Falha(i);
      // These thirteen strings fill parameters 2 to 4 and 6 to 15, in column order.
      const std::string valores[]{"000001", p.tipoRegistro, "Débito", "Campo 07 \r\nCódigo de receita",
                                  p.codigo, "2", texto, p.periodo, p.receita, "", "01", "IRPJ", p.formato};
      sqlite3_bind_int64(insere, 1, id);
      int n = 2;
      for (const auto& v : valores) {
        // When n reaches 5, the integer campo goes into Nu_Ficha first, then the current string
        // takes 6. Traced: "000001" goes to 2, tipoRegistro to 3, "Débito" to 4, campo to 5, and
        // so on up to formato at 15.
        if (n == 5) sqlite3_bind_int(insere, n++, p.campo);
        sqlite3_bind_text(insere, n++, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
      }
      Check(db, sqlite3_step(insere));
      sqlite3_reset(insere);
    }
    Check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
  }
  sqlite3_finalize(insere);
  state.SetItemsProcessed(state.iterations() * kPendencias);
}
BENCHMARK(Floor_PlainImportErroInserts)->Unit(benchmark::kMillisecond);

void GravaPendenciaImportacao_InOneTransaction(benchmark::State& state) {
  BancoBench banco;
  auto& db = banco.db();
  const auto id = InsereDeclaracoes(db, 1).front();
  SemTela tela;
  Mensagens mensagens(db, tela);
  for (auto _ : state) {
    state.PauseTiming();
    db.execute("DELETE FROM ERRO");
    state.ResumeTiming();
    // An import reads its reference rows once.
    GravaPendenciaImportacao grava(db, mensagens);
    grava.pertenceA(id);
    Transaction tx(db);
    for (int i = 0; i < kPendencias; ++i) grava.grava(Falha(i));
    tx.commit();
  }
  state.SetItemsProcessed(state.iterations() * kPendencias);
}
BENCHMARK(GravaPendenciaImportacao_InOneTransaction)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
