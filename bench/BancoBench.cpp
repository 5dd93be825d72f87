/*
 * Gives each benchmark its own database. Modelo builds the database once per process, from
 * data/schema.sql and data/rows, into a temporary folder named after the process id. Each
 * BancoBench copies it into a fresh numbered subfolder, opens it read-write and removes that
 * folder when destroyed. InsereDeclaracoes fills it, and LeTudo reads a query's text through raw
 * SQLite.
 */
#include "bench/BancoBench.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "core/db/DatabaseBuilder.h"

namespace korv::bench {

namespace fs = std::filesystem;

namespace {

// The shipped database, built once per run and copied for each benchmark.
class Modelo {
 public:
  Modelo() {
    fs::create_directories(pasta_);
    const fs::path fonte = KORV_SOURCE_DIR;
    BuildDatabase(fonte / "data/schema.sql", fonte / "data/rows", arquivo());
  }
  ~Modelo() {
    std::error_code ignorado;
    fs::remove_all(pasta_, ignorado);
  }
  fs::path arquivo() const { return pasta_ / "modelo.mdb"; }
  fs::path pastaNova() {
    const auto pasta = pasta_ / std::to_string(contador_++);
    fs::create_directories(pasta);
    return pasta;
  }

 private:
  // The process id keeps concurrent runs from sharing a folder.
  fs::path pasta_ = fs::temp_directory_path() / ("korv-bench-" + std::to_string(::getpid()));
  // The atomic counter gives each BancoBench a distinct subfolder, even when created from several
  // threads.
  std::atomic<int> contador_{0};
};

Modelo& TheModelo() {
  // The model is built on first use only; its destructor removes the whole folder at exit.
  static Modelo modelo;
  return modelo;
}

}  // namespace

BancoBench::BancoBench() : pasta_(TheModelo().pastaNova()) {
  fs::copy_file(TheModelo().arquivo(), pasta_ / "KORVMensal38.mdb");
  db_ = std::make_unique<Database>(pasta_ / "KORVMensal38.mdb", Database::Mode::ReadWrite);
}

BancoBench::~BancoBench() {
  // The database is closed before its folder is removed.
  db_.reset();
  std::error_code ignorado;
  fs::remove_all(pasta_, ignorado);
}

std::vector<std::int64_t> InsereDeclaracoes(Database& db, int n) {
  std::vector<std::int64_t> ids;
  ids.reserve(static_cast<std::size_t>(n));
  Transaction tx(db);
  for (int i = 0; i < n; ++i) {
    // Twelve consecutive declarations share a CNPJ: i = 0 … 11 give 10000000000000, i = 12 gives
    // 10000000007919.
    const auto cnpj = std::to_string(10000000000000LL + (i / 12) * 7919LL);
    // 101 + i % 12 runs "101" … "112", and dropping the first digit gives the months "01" … "12".
    const auto mes = std::to_string(101 + i % 12).substr(1);
    const auto situacao = std::to_string(i % 7);
    db.execute(
        "INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg, No_Nome_Empresarial, In_Situacao_Especial, Da_Evento, "
        "In_Retificadora) VALUES (?, ?, ?, ?, ?, ?)",
        {cnpj, "2024" + mes, "EMPRESA " + std::to_string((i * 37) % 997), situacao,
         situacao == "0" ? "00000000" : "2024" + mes + "15", i % 3 == 0});
    ids.push_back(db.lastInsertId());
    db.execute("INSERT INTO REPRESENTANTE_RESPONSAVEL (Id_Declaracao) VALUES (?)", {ids.back()});
  }
  tx.commit();
  return ids;
}

std::size_t LeTudo(Database& db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db.handle(), sql, -1, &st, nullptr) != SQLITE_OK)
    throw ErroBanco(sqlite3_errcode(db.handle()), sqlite3_errmsg(db.handle()));
  std::size_t total = 0;
  int passo;
  while ((passo = sqlite3_step(st)) == SQLITE_ROW)
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
      // The text is fetched before its byte count, so each length is that of the column's text
      // form.
      sqlite3_column_text(st, i);
      total += static_cast<std::size_t>(sqlite3_column_bytes(st, i));
    }
  sqlite3_finalize(st);
  // The loop ends on any result other than a row; anything but SQLITE_DONE is thrown after the
  // statement is finalized.
  if (passo != SQLITE_DONE) throw ErroBanco(passo, sqlite3_errstr(passo));
  return total;
}

}  // namespace korv::bench
