#pragma once
// A database of a benchmark's own, built from data/ in a temporary folder
// that goes with it, filled with as many declarations as the run needs.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/db/Database.h"

namespace korv::bench {

class BancoBench {
 public:
  BancoBench();
  ~BancoBench();
  BancoBench(const BancoBench&) = delete;
  BancoBench& operator=(const BancoBench&) = delete;
  Database& db() { return *db_; }

 private:
  std::filesystem::path pasta_;
  std::unique_ptr<Database> db_;
};

// `n` declarations of varied companies, months, situations and kinds, each
// with a responsible row, in one transaction; returns their ids.
std::vector<std::int64_t> InsereDeclaracoes(Database& db, int n);

// Runs `sql` once with raw SQLite, prepared by the caller's text, binding
// nothing; returns the total length of the texts read.
std::size_t LeTudo(Database& db, const char* sql);

}  // namespace korv::bench
