#pragma once
// One debit of a printed declaration: on a new page its block (captions,
// credits and balances), its value with the guidance text, then its credit
// sections and, for a previous-quarter debit, its quotas' sections.
#include "core/db/Database.h"
#include "printing/declaracao/NomesImpressao.h"
#include "printing/declaracao/PaginaDeclaracao.h"

namespace korv {

// `debito` is a DEBITO row with TRIBUTO_GRUPO's Co_Grupo_Tributo and
// No_Grupo_Tributo.
void ImprimeDebito(PaginaDeclaracao& pagina, NomesImpressao& nomes, const Row& debito);

}  // namespace korv
