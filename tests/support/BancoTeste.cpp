#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

#include "core/db/DatabaseBuilder.h"

namespace korv::teste {

namespace fs = std::filesystem;

fs::path PastaTemporaria(const std::string& nome) {
  static std::atomic<int> contador{0};
  const auto pasta = fs::path(::testing::TempDir()) /
                     (nome + "-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  return pasta;
}

void ConstroiBanco(const fs::path& arquivo) {
  const fs::path fonte = KORV_SOURCE_DIR;
  BuildDatabase(fonte / "data/schema.sql", fonte / "data/rows", arquivo);
}

BancoTeste::BancoTeste() : pasta_(PastaTemporaria("banco")) {
  ConstroiBanco(arquivo());
  db_ = std::make_unique<Database>(arquivo(), Database::Mode::ReadWrite);
}

BancoTeste::~BancoTeste() {
  db_.reset();
  std::error_code ignored;
  fs::remove_all(pasta_, ignored);
}

}  // namespace korv::teste
