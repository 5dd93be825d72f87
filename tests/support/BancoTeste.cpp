/*
 * Each BancoTeste copies a model file into a numbered folder of its own and opens it for reading
 * and writing. The models are made once per test program. The shipped database is built from
 * data/schema.sql and data/rows, and each Preparo gets its own copy of it with the preparation run
 * on it. Models are kept by function pointer. Every folder lives under one root per process, which
 * is removed at exit.
 */
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <map>

#include "core/db/DatabaseBuilder.h"

namespace korv::teste {

namespace fs = std::filesystem;

namespace {

// The folder that holds every folder the test program makes; it goes, with
// all it holds, when the program ends.
const fs::path& Raiz() {
  struct Pasta {
    // The process id in the name keeps test programs that run at the same time apart.
    fs::path caminho = fs::path(::testing::TempDir()) / ("korv-teste-" + std::to_string(::getpid()));
    Pasta() {
      // Clears anything a previous process with the same id left behind.
      fs::remove_all(caminho);
      fs::create_directories(caminho);
    }
    ~Pasta() {
      std::error_code ignorado;
      fs::remove_all(caminho, ignorado);
    }
  };
  // Made on first use and removed when the program ends.
  static const Pasta raiz;
  return raiz.caminho;
}

// The files copies are made from: the shipped database, and one per
// preparation.
class Modelos {
 public:
  const fs::path& arquivo(Preparo prepara) {
    // The same Preparo pointer always reuses the file already made for it.
    if (auto achado = arquivos_.find(prepara); achado != arquivos_.end()) return achado->second;
    if (!prepara) {
      ConstroiBanco(pasta_ / "construido.mdb");
      return arquivos_.emplace(nullptr, pasta_ / "construido.mdb").first->second;
    }
    const auto& construido = arquivo(nullptr);
    // The map already holds the built file, so the first prepared copy is "preparado-1.mdb".
    const auto destino = pasta_ / ("preparado-" + std::to_string(arquivos_.size()) + ".mdb");
    fs::copy_file(construido, destino);
    {
      // The connection closes at the end of this block, before the file is recorded and copied.
      Database db(destino, Database::Mode::ReadWrite);
      prepara(db);
    }
    return arquivos_.emplace(prepara, destino).first->second;
  }

 private:
  fs::path pasta_ = PastaTemporaria("modelos");
  std::map<Preparo, fs::path> arquivos_;
};

}  // namespace

fs::path PastaTemporaria(const std::string& nome) {
  // The atomic counter keeps folder names unique within the process, even across threads.
  static std::atomic<int> contador{0};
  const auto pasta = Raiz() / (nome + "-" + std::to_string(contador++));
  fs::create_directories(pasta);
  return pasta;
}

void ConstroiBanco(const fs::path& arquivo) {
  const fs::path fonte = KORV_SOURCE_DIR;
  BuildDatabase(fonte / "data/schema.sql", fonte / "data/rows", arquivo);
}

void CopiaBanco(const fs::path& arquivo, Preparo prepara) {
  // One set of models is shared by every test database in the program.
  static Modelos modelos;
  fs::copy_file(modelos.arquivo(prepara), arquivo);
}

BancoTeste::BancoTeste(Preparo prepara) : pasta_(PastaTemporaria("banco")) {
  CopiaBanco(arquivo(), prepara);
  db_ = std::make_unique<Database>(arquivo(), Database::Mode::ReadWrite);
}

BancoTeste::~BancoTeste() {
  // The connection is closed before its folder is removed.
  db_.reset();
  std::error_code ignorado;
  fs::remove_all(pasta_, ignorado);
}

}  // namespace korv::teste
