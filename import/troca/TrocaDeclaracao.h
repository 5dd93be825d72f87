#pragma once
// The steps by which an import puts its declaration in place, each leaving
// marks (core/estado/OperacaoDeclaracao.h) that start-up recovery completes
// or undoes, so that after a crash exactly the old or the whole new
// declaration remains. The import runs them inside its one transaction.
#include <cstdint>
#include <optional>

#include "core/db/Database.h"

namespace korv {

// The row that checks R01 goes; so does one a crash left behind (the import
// screen's Ok clears any before it starts).
void ApagaTemporaria(Database& db, std::int64_t id);
void ApagaTemporariasRestantes(Database& db);

// The declaration just inserted (in state kImportando) is to replace
// `antiga`: each names the other, the old one marked kSubstituida.
void MarcaSubstituicao(Database& db, std::int64_t nova, std::int64_t antiga);

// A valid import: the new declaration takes the old one's place.
void ConfirmaImportacao(Database& db, std::int64_t nova, std::optional<std::int64_t> antiga);

// An import that is not valid: the new declaration goes, the old one stays.
void DescartaImportacao(Database& db, std::int64_t nova, std::optional<std::int64_t> antiga);

}  // namespace korv
