#pragma once
// The swap that ends a restore, after the new declaration was committed in
// state 1: state 2, the replaced declaration deleted, state 0, each step
// committed on its own, so that wherever it stops start-up recovery
// (core/inicio/Recuperacao.h) leaves exactly the old or the new declaration.
#include <cstdint>

#include "backup/restauracao/AcompanhamentoRestauracao.h"
#include "core/db/Database.h"

namespace korv {

// `substituida` 0 when the copy replaces nothing.
void ConcluiRestauracao(Database& db, std::int64_t nova, std::int64_t substituida,
                        AcompanhamentoRestauracao& acompanhamento);

// A restore that failed: the new declaration goes while it is still in state 1.
void DesfazRestauracao(Database& db, std::int64_t nova);

}  // namespace korv
