#pragma once
// The registration sections of a printed declaration: the initial data, the
// head office, then on a page of their own the representative and the
// person who filled the declaration in.
#include "core/db/Database.h"
#include "printing/declaracao/PaginaDeclaracao.h"

namespace korv {

// `representantes` is the declaration's REPRESENTANTE_RESPONSAVEL row, or
// null when it has none.
void ImprimeCadastro(PaginaDeclaracao& pagina, const Row* representantes);

}  // namespace korv
