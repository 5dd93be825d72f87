#include "core/db/DatabaseBuilder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "core/base/Decimal.h"
#include "core/db/AtomicFile.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    const auto tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return cells;
    start = tab + 1;
  }
}

bool IsNumericType(const std::string& type) {
  return type == "BOOLEAN" || type == "SMALLINT" || type == "INTEGER" || type == "CURRENCY";
}

[[noreturn]] void Malformed(const fs::path& file, int line, const std::string& why) {
  throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + why);
}

void LoadFile(Database& db, const std::string& table, const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("não foi possível ler " + file.string());
  const auto schemaColumns = db.columns(table);
  std::vector<std::string> header;
  std::vector<bool> numeric;
  std::string insert;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    auto cells = SplitTabs(line);
    if (header.empty()) {
      header = std::move(cells);
      std::string names, marks;
      for (const auto& name : header) {
        const auto it = std::find_if(schemaColumns.begin(), schemaColumns.end(),
                                     [&](const ColumnInfo& c) { return c.name == name; });
        if (it == schemaColumns.end()) Malformed(file, lineNo, "coluna desconhecida " + name);
        numeric.push_back(IsNumericType(it->declaredType));
        names += (names.empty() ? "" : ", ") + QuotedIdentifier(name);
        marks += marks.empty() ? "?" : ", ?";
      }
      insert = "INSERT INTO " + QuotedIdentifier(table) + " (" + names + ") VALUES (" + marks + ")";
      continue;
    }
    if (cells.size() != header.size())
      Malformed(file, lineNo, std::to_string(cells.size()) + " células, esperadas " + std::to_string(header.size()));
    Params params;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (!numeric[i]) params.emplace_back(cells[i]);
      else if (cells[i].empty()) params.emplace_back(nullptr);
      else if (const auto n = ParseDecimal(cells[i])) params.emplace_back(static_cast<long long>(*n));
      else Malformed(file, lineNo, "número inválido na coluna " + header[i] + ": " + cells[i]);
    }
    try {
      db.execute(insert, params);
    } catch (const ErroBanco& e) {
      Malformed(file, lineNo, e.what());
    }
  }
}

std::vector<fs::path> SortedTsv(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".tsv") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Tables the program supplies and may replace; declaration tables never.
bool IsReferenceTable(const std::string& t) {
  return t == "TRIBUTO" || t == "TRIBUTO_GRUPO" || t == "HEADER" || t.rfind("CB_", 0) == 0 || t.rfind("DIC_", 0) == 0;
}

// Reference tables are written in name order, which is not the order of
// their relations (DIC_FICHAS before DIC_PASTAS): their foreign keys are
// checked when the transaction commits.
void DeferForeignKeys(Database& db) { db.execute("PRAGMA defer_foreign_keys = ON"); }

std::vector<std::string> ColumnNames(const Database& db, const char* schema, const std::string& table) {
  std::vector<std::string> names;
  for (const auto& r : db.query("SELECT name FROM pragma_table_info(?, ?)", {table, schema}))
    names.push_back(r.text("name"));
  return names;
}

}  // namespace

void LoadRows(Database& db, const fs::path& rowsDir) {
  Transaction tx(db);
  DeferForeignKeys(db);
  std::vector<fs::path> entries(fs::directory_iterator(rowsDir), fs::directory_iterator{});
  std::sort(entries.begin(), entries.end());
  for (const auto& entry : entries) {
    if (fs::is_directory(entry)) {
      const auto table = entry.filename().string();
      if (!db.hasTable(table)) throw std::runtime_error("tabela desconhecida: " + entry.string());
      for (const auto& file : SortedTsv(entry)) LoadFile(db, table, file);
    } else if (entry.extension() == ".tsv") {
      const auto table = entry.stem().string();
      if (!db.hasTable(table)) throw std::runtime_error("tabela desconhecida: " + entry.string());
      LoadFile(db, table, entry);
    }
  }
  tx.commit();
}

void BuildDatabase(const fs::path& schema, const fs::path& rowsDir, const fs::path& target) {
  std::ifstream in(schema);
  if (!in) throw std::runtime_error("não foi possível ler " + schema.string());
  std::stringstream script;
  script << in.rdbuf();
  AtomicFile out(target);
  {
    Database db(out.temporaryPath(), Database::Mode::Create);
    Transaction tx(db);
    db.executeScript(script.str());
    LoadRows(db, rowsDir);
    tx.commit();
  }
  out.commit();
}

InstallResult InstallDatabase(const fs::path& templateDb, const fs::path& target) {
  if (!fs::exists(target)) {
    AtomicFile out(target);
    fs::copy_file(templateDb, out.temporaryPath(), fs::copy_options::overwrite_existing);
    out.commit();
    return InstallResult::Created;
  }
  Database db(target, Database::Mode::ReadWrite);
  Database model(templateDb, Database::Mode::ReadOnly);
  const auto version = [](const Database& d) {
    const auto row = d.first("SELECT Versao FROM HEADER");
    return row ? row->text("Versao") : std::string{};
  };
  if (version(db) != version(model)) return InstallResult::OtherVersion;

  db.execute("ATTACH DATABASE ? AS modelo", {templateDb.string()});
  {
    Transaction tx(db);
    DeferForeignKeys(db);
    for (const auto& r : model.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
      const auto table = r.text("name");
      if (!IsReferenceTable(table) || !db.hasTable(table)) continue;
      const auto quoted = QuotedIdentifier(table);
      if (table == "TRIBUTO") {
        db.execute("DELETE FROM main.TRIBUTO WHERE In_QEL <> '1'");
        db.execute("INSERT OR REPLACE INTO main.TRIBUTO SELECT * FROM modelo.TRIBUTO");
      } else {
        // A reference table whose columns a later release changed is made again as the template has it.
        if (ColumnNames(db, "main", table) != ColumnNames(db, "modelo", table)) {
          db.execute("DROP TABLE main." + quoted);
          const auto create = model.first("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {table});
          db.execute(create->text("sql"));
        }
        db.execute("DELETE FROM main." + quoted);
        // Without the WHERE the engine copies the table wholesale and skips
        // the deferred foreign-key count of a parent table's new rows.
        db.execute("INSERT INTO main." + quoted + " SELECT * FROM modelo." + quoted + " WHERE 1");
      }
    }
    // Indexes that a later release added; the template's own definitions.
    for (const auto& r : model.query("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL")) {
      if (!db.first("SELECT 1 FROM main.sqlite_master WHERE type = 'index' AND name = ?", {r.text("name")}))
        db.execute(r.text("sql"));
    }
    tx.commit();
  }
  db.execute("DETACH DATABASE modelo");
  return InstallResult::Refreshed;
}

}  // namespace korv
