#include "core/db/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/base/Utf8.h"

namespace korv {

namespace {

template <typename F>
auto Guard(F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const SQLite::Exception& e) {
    throw ErroBanco(e.getErrorCode(), e.what());
  }
}

[[noreturn]] void Fail(sqlite3* db, int code) { throw ErroBanco(code, sqlite3_errmsg(db)); }

void Bind(sqlite3* db, sqlite3_stmt* st, const Params& params) {
  int i = 1;
  for (const auto& p : params) {
    // Texts are bound without a copy: the parameters outlive the statement's use.
    const int code = std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::monostate>) return sqlite3_bind_null(st, i);
          else if constexpr (std::is_same_v<T, std::int64_t>) return sqlite3_bind_int64(st, i, v);
          else if constexpr (std::is_same_v<T, double>) return sqlite3_bind_double(st, i, v);
          else return sqlite3_bind_text(st, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        },
        p.value());
    if (code != SQLITE_OK) Fail(db, code);
    ++i;
  }
}

const Value kNull{};

}  // namespace

std::string Row::ToText(const Value& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* n = std::get_if<std::int64_t>(&v)) return std::to_string(*n);
  if (const auto* d = std::get_if<double>(&v)) {
    std::string s = std::to_string(*d);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
  return {};
}

std::optional<std::size_t> Row::find(std::string_view column) const {
  // Callers mostly spell a column as the statement does.
  for (std::size_t i = 0; i < names_->size(); ++i)
    if ((*names_)[i] == column) return i;
  for (std::size_t i = 0; i < names_->size(); ++i)
    if (SameName((*names_)[i], column)) return i;
  return std::nullopt;
}

const Value& Row::get(std::string_view column) const {
  const auto i = find(column);
  if (!i) throw ErroBanco(SQLITE_ERROR, "coluna inexistente: " + std::string(column));
  return values_[*i];
}

std::string Row::text(std::string_view column) const { return ToText(get(column)); }
std::string Row::trimmed(std::string_view column) const {
  const auto& v = get(column);
  if (const auto* s = std::get_if<std::string>(&v)) return Trim(*s);
  return Trim(ToText(v));
}
bool Row::isNull(std::string_view column) const { return std::holds_alternative<std::monostate>(get(column)); }

std::int64_t Row::integer(std::string_view column) const {
  const auto& v = get(column);
  if (const auto* n = std::get_if<std::int64_t>(&v)) return *n;
  if (const auto* d = std::get_if<double>(&v)) return static_cast<std::int64_t>(*d);
  if (const auto* s = std::get_if<std::string>(&v)) {
    const auto t = Trim(*s);
    std::int64_t n = 0;
    const auto* begin = t.data();
    std::from_chars(begin, begin + t.size(), n);
    return n;
  }
  return 0;
}

Money Row::money(std::string_view column) const { return Money::FromUnits(integer(column)); }

Database::Database(const std::filesystem::path& file, Mode mode) : file_(file) {
  int flags = SQLite::OPEN_READWRITE;
  if (mode == Mode::Create) flags |= SQLite::OPEN_CREATE;
  if (mode == Mode::ReadOnly) flags = SQLite::OPEN_READONLY;
  // A connection and its kept statements belong to one thread.
  flags |= SQLite::OPEN_NOMUTEX;
  Guard([&] {
    db_ = std::make_unique<SQLite::Database>(file.string(), flags, 5000);
    db_->exec("PRAGMA foreign_keys = ON");
    return 0;
  });
}

Database::~Database() = default;
Database::Database(Database&&) noexcept = default;

Database& Database::operator=(Database&& other) noexcept {
  if (this == &other) return *this;
  kept_.clear();  // finalized while their connection is still open
  file_ = std::move(other.file_);
  db_ = std::move(other.db_);
  kept_ = std::move(other.kept_);
  transactionDepth_ = other.transactionDepth_;
  return *this;
}

sqlite3* Database::handle() const { return db_->getHandle(); }

Database::StatementPtr Database::prepare(std::string_view sql) const {
  sqlite3* db = handle();
  sqlite3_stmt* st = nullptr;
  const int code =
      sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr);
  StatementPtr prepared(st, sqlite3_finalize);
  if (code != SQLITE_OK) Fail(db, code);
  if (!st) throw ErroBanco(SQLITE_MISUSE, "instrução vazia");
  return prepared;
}

// The use of one statement: back to its start and unbound when it ends, so
// that a kept statement holds no read lock and no caller's values.
class Database::Lease {
 public:
  explicit Lease(Kept& kept) : kept_(&kept) { kept.running = true; }
  explicit Lease(Kept&& own) : own_(std::move(own)), kept_(&*own_) {}
  ~Lease() {
    sqlite3_reset(statement());
    sqlite3_clear_bindings(statement());
    kept_->running = false;
  }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;

  sqlite3_stmt* statement() const { return kept_->statement.get(); }

  // Read after a step: the engine re-prepares a statement whose tables
  // changed, and its columns may have changed with them.
  const std::shared_ptr<const std::vector<std::string>>& names() {
    const int prepared = sqlite3_stmt_status(statement(), SQLITE_STMTSTATUS_REPREPARE, 0);
    if (!kept_->names || kept_->preparedAs != prepared) {
      auto names = std::make_shared<std::vector<std::string>>();
      const int n = sqlite3_column_count(statement());
      for (int i = 0; i < n; ++i) names->emplace_back(sqlite3_column_name(statement(), i));
      kept_->names = std::move(names);
      kept_->preparedAs = prepared;
    }
    return kept_->names;
  }

 private:
  std::optional<Kept> own_;
  Kept* kept_;
};

Database::Lease Database::acquire(std::string_view sql) const {
  auto found = kept_.find(sql);
  if (found == kept_.end()) found = kept_.emplace(std::string(sql), Kept(prepare(sql))).first;
  if (found->second.running) return Lease(Kept(prepare(sql)));
  return Lease(found->second);
}

namespace {
void ReadValue(sqlite3_stmt* st, int i, Value& into) {
  switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER: into = std::int64_t{sqlite3_column_int64(st, i)}; break;
    case SQLITE_FLOAT: into = sqlite3_column_double(st, i); break;
    case SQLITE_NULL: into = std::monostate{}; break;
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(st, i));
      if (auto* kept = std::get_if<std::string>(&into))
        kept->assign(text, size);
      else
        into = std::string(text, size);
    }
  }
}
}  // namespace

std::vector<Row> Database::query(std::string_view sql, const Params& params) const {
  std::vector<Row> rows;
  each(sql, params, [&rows](const Row& row) { rows.push_back(row); });
  return rows;
}

void Database::each(std::string_view sql, const Params& params, const std::function<void(const Row&)>& visit) const {
  auto lease = acquire(sql);
  sqlite3_stmt* st = lease.statement();
  Bind(handle(), st, params);
  std::optional<Row> row;
  int code;
  while ((code = sqlite3_step(st)) == SQLITE_ROW) {
    if (!row) row.emplace(lease.names(), std::vector<Value>(lease.names()->size()));
    for (std::size_t i = 0; i < row->values_.size(); ++i) ReadValue(st, static_cast<int>(i), row->values_[i]);
    visit(*row);
  }
  if (code != SQLITE_DONE) Fail(handle(), code);
}

Database::Cursor::Cursor(const Database& db, std::string_view sql, const Params& params)
    : db_(&db), params_(params), lease_(new Lease(db.acquire(sql))) {
  Bind(db.handle(), lease_->statement(), params_);
}

Database::Cursor::~Cursor() = default;
Database::Cursor::Cursor(Cursor&&) noexcept = default;
Database::Cursor& Database::Cursor::operator=(Cursor&&) noexcept = default;

const Row* Database::Cursor::next() {
  if (done_) return nullptr;
  sqlite3_stmt* st = lease_->statement();
  const int code = sqlite3_step(st);
  if (code != SQLITE_ROW) {
    done_ = true;
    if (code != SQLITE_DONE) Fail(db_->handle(), code);
    return nullptr;
  }
  if (!row_) row_.emplace(lease_->names(), std::vector<Value>(lease_->names()->size()));
  for (std::size_t i = 0; i < row_->values_.size(); ++i) ReadValue(st, static_cast<int>(i), row_->values_[i]);
  return &*row_;
}

Database::Cursor Database::cursor(std::string_view sql, const Params& params) const {
  return Cursor(*this, sql, params);
}

std::optional<Row> Database::first(std::string_view sql, const Params& params) const {
  auto rows = query(sql, params);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

int Database::execute(std::string_view sql, const Params& params) {
  auto lease = acquire(sql);
  sqlite3_stmt* st = lease.statement();
  Bind(handle(), st, params);
  const int code = sqlite3_step(st);
  if (code == SQLITE_ROW) throw ErroBanco(SQLITE_MISUSE, "a instrução devolve linhas: " + std::string(sql));
  if (code != SQLITE_DONE) Fail(handle(), code);
  return sqlite3_changes(handle());
}

void Database::executeScript(const std::string& script) {
  Guard([&] { return db_->exec(script); });
}

std::int64_t Database::lastInsertId() const { return db_->getLastInsertRowid(); }

std::vector<ColumnInfo> Database::columns(std::string_view table) const {
  std::vector<ColumnInfo> out;
  for (const auto& r : query("SELECT name, type FROM pragma_table_info(?) ORDER BY cid", {table})) {
    ColumnInfo c;
    c.name = r.text("name");
    std::string type = r.text("type");
    if (const auto open = type.find('('); open != std::string::npos) {
      c.size = std::atoi(type.c_str() + open + 1);
      type.erase(open);
    }
    c.declaredType = Maiusculas(Trim(type));
    out.push_back(std::move(c));
  }
  return out;
}

bool Database::hasTable(std::string_view table) const {
  return first("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {table})
      .has_value();
}

Transaction::Transaction(Database& db) : db_(db), level_(db.transactionDepth_) {
  if (level_ == 0) {
    db_.execute("BEGIN IMMEDIATE");
  } else {
    // A savepoint outside any transaction would start one of its own.
    if (sqlite3_get_autocommit(db_.handle()))
      throw ErroBanco(SQLITE_ABORT, "a transação em curso já foi desfeita pelo banco");
    db_.execute("SAVEPOINT " + savepoint());
  }
  ++db_.transactionDepth_;
}

Transaction::~Transaction() {
  if (done_) return;
  try {
    if (level_ == 0) {
      db_.execute("ROLLBACK");
    } else {
      db_.execute("ROLLBACK TO " + savepoint());
      db_.execute("RELEASE " + savepoint());
    }
  } catch (const ErroBanco&) {
    // The engine already rolled back (for instance after a full disk).
  }
  --db_.transactionDepth_;
}

void Transaction::commit() {
  if (done_ || db_.transactionDepth_ != level_ + 1)
    throw std::logic_error("transação confirmada fora de ordem");
  db_.execute(level_ == 0 ? std::string("COMMIT") : "RELEASE " + savepoint());
  done_ = true;
  --db_.transactionDepth_;
}

std::string Transaction::savepoint() const { return "korv_" + std::to_string(level_); }

std::string QuotedIdentifier(std::string_view name) {
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || u >= 0x80;
  });
  if (!plain) throw ErroBanco(SQLITE_ERROR, "nome de tabela ou coluna inválido: " + std::string(name));
  return "\"" + std::string(name) + "\"";
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace korv
