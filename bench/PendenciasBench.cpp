// Thousands of pendencies recorded inside one transaction, as a verification
// of a large declaration does, against the floor: the same insert prepared
// once with raw SQLite, its values already at hand.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <string>

#include "bench/BancoBench.h"
#include "core/mensagens/Mensagens.h"
#include "verification/pendencias/RegistroPendencias.h"

namespace korv::bench {
namespace {

// Every iteration records this many pendencies in both benchmarks below, so their items-per-second
// figures can be compared directly.
constexpr int kPendencias = 5000;
// Cycled by i % 6 in Achado, so codes repeat every six pendencies.
constexpr std::array<const char*, 6> kCodigos{"001450", "001465", "001815", "002590", "990503", "000640"};

// Answers every message with resposta::kOk and ignores navigation, so Mensagens can be built and
// used without a screen.
class SemTela : public UserInterface {
 public:
  int showMessage(const std::string&, int, const std::string&) override { return resposta::kOk; }
  void setNavigationEnabled(bool) override {}
  void refreshNavigationCounts() override {}
};

// Builds pendency i from i alone, so both benchmarks insert the same rows. For example, i = 3
// gives ficha "11" (odd), codigo "002590", grupo "999" (3 % 3 == 0) and identificacao "100003".
// Identifications repeat every 50 values of i.
Pendencia Achado(int i) {
  return {.area = "02",
          .ficha = i % 2 ? "11" : "10",
          .codigo = kCodigos[i % kCodigos.size()],
          .grupo = i % 3 ? "01" : "999",
          .receita = "236201",
          .periodo = "3º Dia / Março / 2024",
          .identificacao = std::to_string(100000 + i % 50),
          .formato = "04",
          .parametro1 = "imposto"};
}

// Only SQLITE_OK and SQLITE_DONE pass, which covers prepare, exec and an insert's step. Any other
// code throws ErroBanco with the connection's message.
void Check(sqlite3* db, int codigo) {
  if (codigo != SQLITE_OK && codigo != SQLITE_DONE) throw ErroBanco(codigo, sqlite3_errmsg(db));
}

void Floor_PlainErroInserts(benchmark::State& state) {
  BancoBench banco;
  // One declaration row; every pendency row points at its id.
  const auto id = InsereDeclaracoes(banco.db(), 1).front();
  sqlite3* db = banco.db().handle();
  sqlite3_stmt* insere = nullptr;
  // There are 19 columns but only 18 placeholders, because Nu_Quota is always NULL. Parameter 1 is
  // the declaration id and 2 to 18 take the 17 strings of valores.
  Check(db, sqlite3_prepare_v2(db,
                               "INSERT INTO ERRO (Id_Declaracao, Nu_Botao, No_Pasta, Nu_Ficha, NO_FICHA, Nu_Mensagem, "
                               "In_Mensagem, No_Mensagem, No_Pa, No_Pa_Invertido, In_Grupo_Tributo, Co_Grupo_Tributo, "
                               "Co_Receita, Nu_CNPJ_Estabelecimento, Nu_CNPJ_Incorporacao, Nu_CEI, NO_CREDITO, "
                               "In_Tipo_Formato_Mensagem, Nu_Quota) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)",
                               -1, &insere, nullptr));
  const std::string texto = "Débito com valor zero. Informe o valor do imposto.";
  for (auto _ : state) {
    // ERRO is emptied outside the timed region, so each iteration inserts into an empty table and
    // only the inserts are measured.
    state.PauseTiming();
    banco.db().execute("DELETE FROM ERRO");
    state.ResumeTiming();
    // One write transaction around all 5000 inserts mirrors the Transaction used by
    // GravaPendencia_InOneTransaction.
    Check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    for (int i = 0; i < kPendencias; ++i) {
      const auto p = Achado(i);
      const std::string valores[]{p.area,
                                  "Débitos/Créditos",
                                  p.ficha,
                                  "Valor do Débito",
                                  p.codigo,
                                  "2",
                                  texto,
                                  p.periodo,
                                  "033º Dia",
                                  "01",
                                  "IRPJ",
                                  p.receita,
                                  p.identificacao,
                                  p.identificacao,
                                  "",
                                  "",
                                  p.formato};
      sqlite3_bind_int64(insere, 1, id);
      int n = 2;
      // SQLITE_STATIC binds without copying, so each string must outlive the step. valores lives
      // until after sqlite3_reset below. n starts at 2 because parameter 1 holds the id.
      for (const auto& v : valores) sqlite3_bind_text(insere, n++, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
      Check(db, sqlite3_step(insere));
      // The reset lets the same prepared statement run again on the next pendency.
      sqlite3_reset(insere);
    }
    Check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
  }
  // Finalized only after every iteration, because the floor's point is a statement prepared once.
  sqlite3_finalize(insere);
  state.SetItemsProcessed(state.iterations() * kPendencias);
}
BENCHMARK(Floor_PlainErroInserts)->Unit(benchmark::kMillisecond);

void GravaPendencia_InOneTransaction(benchmark::State& state) {
  BancoBench banco;
  auto& db = banco.db();
  const auto id = InsereDeclaracoes(db, 1).front();
  SemTela tela;
  Mensagens mensagens(db, tela);
  for (auto _ : state) {
    state.PauseTiming();
    db.execute("DELETE FROM ERRO");
    state.ResumeTiming();
    // A verification reads its reference rows once per run.
    RegistroPendencias registro(db, mensagens, id);
    Transaction tx(db);
    for (int i = 0; i < kPendencias; ++i) registro.GravaPendencia(Achado(i));
    tx.commit();
  }
  state.SetItemsProcessed(state.iterations() * kPendencias);
}
BENCHMARK(GravaPendencia_InOneTransaction)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korv::bench
