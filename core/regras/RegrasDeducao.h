#pragma once
// The rules on one deduction with DARF: the verification records every
// finding, the entry screen's confirmation shows the first.
#include "core/estado/RegistrosCorrentes.h"
#include "core/regras/Achado.h"
#include "core/regras/RegrasDarf.h"

namespace korv {

Achados CriticaDeducaoDarf(const LinhaDarf& linha, const DebitoCorrente& debito);

}  // namespace korv
