#pragma once
// Makes the shipped database from data/ (schema plus supplied rows), and puts
// it in a program folder without ever overwriting the user's declarations.
#include <filesystem>

#include "core/db/Database.h"

namespace korv {

// Loads every data/rows table file (TABLE.tsv, or TABLE/*.tsv in name order)
// into the open database, in one transaction. Throws ErroBanco or
// std::runtime_error naming the file and line of a malformed row.
void LoadRows(Database& db, const std::filesystem::path& rowsDir);

// Writes a new database file from the schema script and the rows; the file
// appears under its name only when complete.
void BuildDatabase(const std::filesystem::path& schema, const std::filesystem::path& rowsDir,
                   const std::filesystem::path& target);

enum class InstallResult { Created, Refreshed, OtherVersion };

// A program folder without a database receives a copy of the template. One
// with a database of the same version key gets the template's reference rows
// in one transaction (user-included revenue codes kept); the declaration
// tables are never touched. A database of another version is left alone.
InstallResult InstallDatabase(const std::filesystem::path& templateDb, const std::filesystem::path& target);

}  // namespace korv
