#pragma once
// The rules on one deduction with DARF: the verification records every
// finding, the entry screen's confirmation shows the first.
#include "core/declaracao/RegistrosCorrentes.h"
#include "verification/regras/Achado.h"
#include "verification/regras/RegrasDarf.h"

namespace korv {

Achados CriticaDeducaoDarf(const LinhaDarf& linha, const DebitoCorrente& debito);

}  // namespace korv
