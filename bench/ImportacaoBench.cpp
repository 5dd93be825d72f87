// The import of a large delivery file (about 10,000 and 100,000 records)
// into an empty program folder, against the floor of the same run: the
// file's lines read and each one inserted as one row by a prepared raw
// SQLite statement inside one transaction. Items are records: µs per record
// is a million over items_per_second.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "bench/BancoBench.h"
#include "bench/DeclaracaoGrande.h"
#include "bench/SemInterface.h"
#include "core/validadores/Digito11.h"
#include "delivery/gravacao/GravaDeclaracao.h"
#include "import/leitura/LerDeclaracao.h"

namespace korv::bench {
namespace {

namespace fs = std::filesystem;

// A declaration the import takes whole: IPI and CIDE debits of the month,
// each of its own establishment (kept, as the screens keep it, as its last
// six digits; no two debits share a key) and paid by five
// DARFs of that establishment.
std::int64_t PreparaDeclaracaoImportavel(Database& db, int debitos) {
  const auto id = InsereDeclaracoes(db, 1).front();
  db.execute(
      "UPDATE DECLARACAO SET Nu_CNPJ = ?, In_mofg = '202403', In_Situacao_Especial = '0', Da_Evento = '00000000', "
      "Da_Periodo_Inicial = '01', Da_Periodo_Final = '3103', In_Retificadora = 0, Nu_Retificada = '', "
      "No_Nome_Empresarial = 'ACME LTDA', Co_UF_Logradouro = 'DF', In_Qualificacao = '07', "
      "In_Forma_Tributacao = '2', In_Regime_Apuracao_PisPasep_Cofins = '0', In_Situacao_PJ_Mes_Decla = '4', "
      "In_Variacoes_Monetarias = '4' WHERE Id_Declaracao = ?",
      {kCnpj, id});
  db.execute(
      "UPDATE REPRESENTANTE_RESPONSAVEL SET Nu_CPF_Representante = '11144477735', No_Representante = 'JOSE' "
      "WHERE Id_Declaracao = ?",
      {id});
  // Every debit and payment insert shares this one transaction.
  Transaction tx(db);
  for (int i = 0; i < debitos; ++i) {
    // Even debits take group 03 with code 066801, odd ones group 09 with code 874101.
    const bool ipi = i % 2 == 0;
    // Consecutive pairs share a branch number: i = 0 and 1 give 0002, i = 2 and 3 give 0003. The
    // two debits of a pair differ in group, so no two share a key. With 15,800 debits the largest
    // number is 7,901, within four digits.
    std::string estabelecimento = std::string(kCnpj).substr(0, 8) + fmt::format("{:04}", i / 2 + 2);
    // The second check digit is computed over the string that already holds the first, so this
    // order is required.
    estabelecimento += CalculaDigito11(estabelecimento, 13, 9);
    estabelecimento += CalculaDigito11(estabelecimento, 14, 9);
    db.execute(
        "INSERT INTO DEBITO (Id_Declaracao, In_Tipo, In_Grupo_Tributo, Co_Receita, In_Periodicidade, "
        "In_Mes_Apuracao, In_Ano_Apuracao, No_Pa, Nu_CNPJ_Estabelecimento, Va_Debito, Va_Pagamentos_DARF) "
        "VALUES (?, '1', ?, ?, 'M', '03', '2024', 'Março / 2024', ?, ?, ?)",
        {id, ipi ? "03" : "09", ipi ? "066801" : "874101", estabelecimento.substr(8), Money::FromCents(50000),
         Money::FromCents(50000)});
    const auto debito = db.lastInsertId();
    // Five payments of 10,000 cents add up to the 50,000 stored as the debit's value and its DARF
    // payments.
    for (int p = 0; p < 5; ++p)
      db.execute(
          "INSERT INTO PAGAMENTO_COM_DARF (Id_Debito, Da_Periodo_Apuracao, Nu_CNPJ_DARF, Co_Receita, "
          "Da_Vencimento, Va_Principal, Va_Pago_Debito, PA_Invertido, DV_Invertida) "
          "VALUES (?, '31032024', ?, ?, '25042024', ?, ?, '20240331', '20240425')",
          {debito, estabelecimento, ipi ? "0668" : "8741", Money::FromCents(10000), Money::FromCents(10000)});
  }
  tx.commit();
  return id;
}

// Its file, written once per size.
const fs::path& Arquivo(int debitos) {
  // Keyed by debit count, so each size is generated on its first request and reused by both
  // benchmarks and every pass. The folder's name carries the process id, so concurrent runs write
  // to separate folders.
  static std::map<int, fs::path> arquivos;
  static const fs::path pasta = [] {
    auto p = fs::temp_directory_path() / ("korv-bench-importacao-" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
  }();
  // operator[] inserts an empty path on first lookup, and an empty path marks a size not yet
  // written. References into a std::map stay valid when later sizes are added.
  auto& arquivo = arquivos[debitos];
  if (arquivo.empty()) {
    // The source database is dropped at the end of this block; only the written file is kept.
    BancoBench banco;
    const auto id = PreparaDeclaracaoImportavel(banco.db(), debitos);
    SemTela tela;
    Mensagens mensagens(banco.db(), tela);
    arquivo = pasta / ("grande-" + std::to_string(debitos) + ".dec");
    if (!GravaArquivoDeclaracao(banco.db(), mensagens, id, arquivo)) throw std::runtime_error("gravação recusada");
  }
  return arquivo;
}

std::int64_t Registros(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::int64_t n = 0;
  for (std::string linha; std::getline(entrada, linha);) ++n;
  return n;
}

// The database and its table are built untimed in each pass. Only the transaction, the statement's
// preparation, the reading of the file and the inserts are timed.
void Floor_LinesInsertedRaw(benchmark::State& state) {
  const auto& arquivo = Arquivo(static_cast<int>(state.range(0)));
  std::unique_ptr<BancoBench> banco;
  for (auto _ : state) {
    state.PauseTiming();
    // Replacing the pointer destroys the previous pass's database while timing is paused.
    banco = std::make_unique<BancoBench>();
    sqlite3* db = banco->db().handle();
    sqlite3_exec(db, "CREATE TABLE piso (linha TEXT)", nullptr, nullptr, nullptr);
    state.ResumeTiming();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO piso (linha) VALUES (?1)", -1, &s, nullptr);
    std::ifstream entrada(arquivo, std::ios::binary);
    for (std::string linha; std::getline(entrada, linha);) {
      // SQLITE_STATIC holds because linha is not changed until after the step has read it.
      sqlite3_bind_text(s, 1, linha.data(), static_cast<int>(linha.size()), SQLITE_STATIC);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  // Items are the file's records, counted after the loop so the count is not timed.
  state.SetItemsProcessed(state.iterations() * Registros(arquivo));
}
BENCHMARK(Floor_LinesInsertedRaw)->Arg(1700)->Arg(15800)->Unit(benchmark::kMillisecond)->Iterations(3);

void Ler_Declaracao_LargeFile(benchmark::State& state) {
  const auto& arquivo = Arquivo(static_cast<int>(state.range(0)));
  std::int64_t pendencias = 0;
  SemTela tela;
  // One progress object serves every pass.
  AcompanhamentoImportacao acompanhamento;
  std::unique_ptr<BancoBench> banco;
  for (auto _ : state) {
    state.PauseTiming();
    banco = std::make_unique<BancoBench>();
    // Built per pass, since each pass gets a fresh database.
    Mensagens mensagens(banco->db(), tela);
    state.ResumeTiming();
    pendencias = static_cast<std::int64_t>(Ler_Declaracao(banco->db(), mensagens, arquivo, acompanhamento).pendencias);
  }
  // Reports the pending items found by the last pass.
  state.counters["pendencias"] = static_cast<double>(pendencias);
  state.SetItemsProcessed(state.iterations() * Registros(arquivo));
}
BENCHMARK(Ler_Declaracao_LargeFile)->Arg(1700)->Arg(15800)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace korv::bench
