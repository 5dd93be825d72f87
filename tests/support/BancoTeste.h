#pragma once
// A database of a test's own in a temporary folder of its own: a copy of the
// shipped database, built from data/ once per test program.
#include <filesystem>
#include <memory>
#include <string>

#include "core/db/Database.h"

namespace korv::teste {

// A new empty folder; it goes when the test program ends, if not before.
std::filesystem::path PastaTemporaria(const std::string& nome);

// What a suite changes in every database it works on; it runs once per test
// program, on the file the copies are made from.
using Preparo = void (*)(Database&);

class BancoTeste {
 public:
  explicit BancoTeste(Preparo prepara = nullptr);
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

// Puts at `arquivo` a copy of the shipped database, prepared by `prepara`.
void CopiaBanco(const std::filesystem::path& arquivo, Preparo prepara = nullptr);

}  // namespace korv::teste
