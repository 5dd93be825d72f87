#include "core/inicio/Manutencao.h"

#include <sqlite3.h>

#include "core/db/Database.h"

namespace korv {

namespace fs = std::filesystem;

std::vector<ErroReparo> ReparaBanco(const fs::path& banco) {
  std::vector<ErroReparo> erros;
  try {
    Database db(banco, Database::Mode::ReadWrite);
    for (const auto& r : db.query("PRAGMA quick_check")) {
      const auto texto = r.text("quick_check");
      if (texto != "ok") erros.push_back({SQLITE_CORRUPT, texto});
    }
  } catch (const ErroBanco& e) {
    erros.push_back({e.codigo(), e.what()});
  }
  return erros;
}

void CompactaBanco(const fs::path& banco) {
  const auto copia = banco.parent_path() / ("Nw" + banco.filename().string());
  fs::remove(copia);
  {
    Database db(banco, Database::Mode::ReadWrite);
    if (db.first("PRAGMA freelist_count")->integer("freelist_count") == 0) return;
    db.execute("VACUUM INTO ?", {copia.string()});
  }
  fs::rename(copia, banco);
}

}  // namespace korv
