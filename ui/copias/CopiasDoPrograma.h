#pragma once
// The copy and the restore of one declaration as the program runs them,
// over the program's database and messages.
#include "backup/fluxo/ExecucaoCopias.h"
#include "backup/fluxo/ExecucaoRestauracao.h"

namespace korv {

struct Programa;

Copiador CopiadorDoPrograma(Programa& programa);
Conferencia ConferenciaDoPrograma(Programa& programa);
Restauracao RestauracaoDoPrograma(Programa& programa);

}  // namespace korv
