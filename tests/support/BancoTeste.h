#pragma once
// A fresh database built from data/ in a temporary folder of its own.
#include <filesystem>

#include "core/db/Database.h"

namespace korv::teste {

std::filesystem::path PastaTemporaria(const std::string& nome);

class BancoTeste {
 public:
  BancoTeste();
  ~BancoTeste();
  Database& db() { return *db_; }
  const std::filesystem::path& pasta() const { return pasta_; }
  std::filesystem::path arquivo() const { return pasta_ / "KORVMensal38.mdb"; }
  // Closes the connection (so a test can work on the file itself).
  void fecha() { db_.reset(); }

 private:
  std::filesystem::path pasta_;
  std::unique_ptr<Database> db_;
};

// Builds the shipped database file at `arquivo`.
void ConstroiBanco(const std::filesystem::path& arquivo);

}  // namespace korv::teste
