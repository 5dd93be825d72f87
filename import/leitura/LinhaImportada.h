#pragma once
// The row an imported record becomes: the values its fields read, then the
// owner's key and the derived columns, stored by one statement whose text
// repeats for every record of a ficha (so it is prepared once).
#include <cstdint>
#include <string_view>

#include "core/db/Database.h"
#include "core/regras/RegistroCredito.h"
#include "import/leitura/ImportaRegistro.h"

namespace korv {

RegistroCredito LinhaDoRegistro(const RegistroLido& lido);

// Returns the new row's id.
std::int64_t InsereLinha(Database& db, std::string_view tabela, const RegistroCredito& linha);

// Every column the row holds, in the table's row whose `colunaChave` is `id`.
void AtualizaLinha(Database& db, std::string_view tabela, std::string_view colunaChave, std::int64_t id,
                   const RegistroCredito& linha);

}  // namespace korv
