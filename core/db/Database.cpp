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

void Bind(SQLite::Statement& st, const Params& params) {
  int i = 1;
  for (const auto& p : params) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::monostate>) st.bind(i);
          else st.bind(i, v);
        },
        p.value());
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
std::string Row::trimmed(std::string_view column) const { return Trim(text(column)); }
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
  Guard([&] {
    db_ = std::make_unique<SQLite::Database>(file.string(), flags, 5000);
    db_->exec("PRAGMA foreign_keys = ON");
    return 0;
  });
}

Database::~Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;

sqlite3* Database::handle() const { return db_->getHandle(); }

std::vector<Row> Database::query(std::string_view sql, const Params& params) const {
  return Guard([&] {
    SQLite::Statement st(*db_, std::string(sql));
    Bind(st, params);
    const int n = st.getColumnCount();
    auto names = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < n; ++i) names->emplace_back(st.getColumnName(i));
    std::vector<Row> rows;
    while (st.executeStep()) {
      std::vector<Value> values;
      values.reserve(n);
      for (int i = 0; i < n; ++i) {
        const auto col = st.getColumn(i);
        switch (col.getType()) {
          case SQLITE_INTEGER: values.emplace_back(col.getInt64()); break;
          case SQLITE_FLOAT: values.emplace_back(col.getDouble()); break;
          case SQLITE_NULL: values.emplace_back(); break;
          default: values.emplace_back(col.getString()); break;
        }
      }
      rows.emplace_back(names, std::move(values));
    }
    return rows;
  });
}

std::optional<Row> Database::first(std::string_view sql, const Params& params) const {
  auto rows = query(sql, params);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

int Database::execute(std::string_view sql, const Params& params) {
  return Guard([&] {
    SQLite::Statement st(*db_, std::string(sql));
    Bind(st, params);
    return st.exec();
  });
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

Transaction::Transaction(Database& db) : db_(db) { db_.execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (done_) return;
  try {
    db_.execute("ROLLBACK");
  } catch (const ErroBanco&) {
    // The engine already rolled back (for instance after a full disk).
  }
}

void Transaction::commit() {
  db_.execute("COMMIT");
  done_ = true;
}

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
