#pragma once
// The one SQLite connection of the program, and the rows it returns.
//
// Policies:
// - Every value reaches SQL as a bound parameter; statement text is the
//   program's own.
// - Failures throw ErroBanco with the engine's code and text; nothing is
//   swallowed here.
// - Reads are forgiving the way the stored data need: a NULL or missing text
//   reads as "", a NULL number or money as 0.
// - Column names are matched without regard to case.
// - Statements are prepared once and kept by their text for the life of the
//   connection (their number is bounded because the text is the program's
//   own); each use resets the statement and clears its bindings. A text
//   already running (a nested use) gets a statement of its own.
// - Transactions nest: the outermost is BEGIN IMMEDIATE … COMMIT, an inner
//   one is a SAVEPOINT that joins it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/base/Money.h"

struct sqlite3;
struct sqlite3_stmt;
namespace SQLite {
class Database;
}

namespace korv {

class ErroBanco : public std::runtime_error {
 public:
  ErroBanco(int codigo, const std::string& texto) : std::runtime_error(texto), codigo_(codigo) {}
  int codigo() const { return codigo_; }

 private:
  int codigo_;
};

using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

// A value bound to a statement parameter.
class Param {
 public:
  Param(std::nullptr_t) {}
  Param(int v) : value_(std::int64_t{v}) {}
  Param(long v) : value_(std::int64_t{v}) {}
  Param(long long v) : value_(std::int64_t{v}) {}
  Param(bool v) : value_(std::int64_t{v ? 1 : 0}) {}
  Param(double v) : value_(v) {}
  Param(Money v) : value_(v.units()) {}
  Param(const char* v) : value_(std::string(v)) {}
  Param(std::string_view v) : value_(std::string(v)) {}
  Param(const std::string& v) : value_(v) {}
  const Value& value() const { return value_; }

 private:
  Value value_;
};
using Params = std::vector<Param>;

class Row {
 public:
  Row(std::shared_ptr<const std::vector<std::string>> names, std::vector<Value> values)
      : names_(std::move(names)), values_(std::move(values)) {}

  std::size_t size() const { return values_.size(); }
  const std::string& name(std::size_t pos) const { return (*names_)[pos]; }
  const Value& at(std::size_t pos) const { return values_.at(pos); }
  bool has(std::string_view column) const { return find(column).has_value(); }

  // The value as text, "" when NULL; numbers in their plain decimal form.
  std::string text(std::string_view column) const;
  std::string trimmed(std::string_view column) const;
  std::int64_t integer(std::string_view column) const;
  Money money(std::string_view column) const;
  bool flag(std::string_view column) const { return integer(column) != 0; }
  bool isNull(std::string_view column) const;

  static std::string ToText(const Value& v);

 private:
  friend class Database;  // refills one row while stepping
  std::optional<std::size_t> find(std::string_view column) const;
  const Value& get(std::string_view column) const;
  std::shared_ptr<const std::vector<std::string>> names_;
  std::vector<Value> values_;
};

struct ColumnInfo {
  std::string name;
  std::string declaredType;  // e.g. "TEXT", "CURRENCY", "BOOLEAN"
  int size = 0;              // declared size of TEXT(n); 0 when none
};

class Database {
  class Lease;

 public:
  enum class Mode { ReadWrite, Create, ReadOnly };

  // Opens an existing file (ReadWrite, ReadOnly) or creates it (Create).
  // Foreign keys are on for every connection.
  Database(const std::filesystem::path& file, Mode mode);
  ~Database();
  Database(Database&&) noexcept;
  Database& operator=(Database&&) noexcept;

  std::vector<Row> query(std::string_view sql, const Params& params = {}) const;
  std::optional<Row> first(std::string_view sql, const Params& params = {}) const;
  // Hands each row to visit as it is stepped, in one Row refilled each time:
  // for reads of thousands of rows, which would otherwise all be kept.
  void each(std::string_view sql, const Params& params, const std::function<void(const Row&)>& visit) const;
  // Rows stepped on demand while other statements run: for reads that walk
  // several tables side by side in one order.
  class Cursor {
   public:
    ~Cursor();
    Cursor(Cursor&&) noexcept;
    Cursor& operator=(Cursor&&) noexcept;
    // The next row, refilled in place; null when none is left.
    const Row* next();

   private:
    friend class Database;
    Cursor(const Database& db, std::string_view sql, const Params& params);
    const Database* db_;
    Params params_;  // bound without copying: kept while the statement runs
    std::unique_ptr<Lease> lease_;
    std::optional<Row> row_;
    bool done_ = false;
  };
  Cursor cursor(std::string_view sql, const Params& params = {}) const;
  // Runs one action statement; returns the number of rows it changed.
  int execute(std::string_view sql, const Params& params = {});
  // Runs a script of statements without parameters (the schema).
  void executeScript(const std::string& script);
  std::int64_t lastInsertId() const;

  std::vector<ColumnInfo> columns(std::string_view table) const;
  bool hasTable(std::string_view table) const;
  const std::filesystem::path& file() const { return file_; }
  sqlite3* handle() const;

 private:
  friend class Transaction;
  using StatementPtr = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
  struct Kept {
    explicit Kept(StatementPtr s) : statement(std::move(s)) {}
    StatementPtr statement;
    bool running = false;
    std::shared_ptr<const std::vector<std::string>> names;
    int preparedAs = -1;  // the engine's re-prepare count when `names` were read
  };
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  StatementPtr prepare(std::string_view sql) const;
  Lease acquire(std::string_view sql) const;

  std::filesystem::path file_;
  std::unique_ptr<SQLite::Database> db_;
  // Declared after the connection so that it is finalized first.
  mutable std::unordered_map<std::string, Kept, TextHash, std::equal_to<>> kept_;
  int transactionDepth_ = 0;
};

// One transaction, or a savepoint inside the one already open: rolled back
// on destruction unless commit() was called. Inner ones commit into the
// outer, whose rollback still discards them.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  std::string savepoint() const;
  Database& db_;
  int level_;
  bool done_ = false;
};

// Table and column names in statement text are never the user's: they come
// from the program or the dictionary. This quotes one, refusing anything that
// is not a plain identifier.
std::string QuotedIdentifier(std::string_view name);

// Table and column names compare without regard to (ASCII) case.
bool SameName(std::string_view a, std::string_view b);

}  // namespace korv
