#pragma once
// The first step of a restore: every row of a copy written, with new ids,
// in one transaction, the declaration marked as being restored (state 1).
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "backup/restauracao/AcompanhamentoRestauracao.h"
#include "backup/restauracao/VersoesCopia.h"
#include "core/db/Database.h"

namespace korv {

// A revenue code of the copy that the program's table has in another group,
// or whose root it has in another group.
struct ConflitoTributo {
  std::string grupoCopia;
  std::string grupoTabela;
  std::string codigo;
};
struct CopiaCancelada {};
// The new declaration's id.
using CopiaInserida = std::variant<std::int64_t, ConflitoTributo, CopiaCancelada>;

// Nothing stays unless the new declaration's id comes back. Throws
// CopiaCorrompida for a line out of place or of the wrong form,
// ErroArquivoCopia when the file cannot be read, ErroBanco.
CopiaInserida InsereCopia(Database& db, const std::filesystem::path& arquivo, GrupoVersao grupo,
                          std::int64_t substituida, AcompanhamentoRestauracao& acompanhamento);

}  // namespace korv
