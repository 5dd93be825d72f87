#pragma once
// The domains of an imported record's data fields (R02 … R32), on the values
// Importa_Registro read: characters of names and e-mails, codes of their
// tables, valid documents and dates, amounts above zero. A failure is
// "900020" with the field's layout number unless the rule has a code of its
// own; any failure leaves the record out.
#include <vector>

#include "delivery/dicionario/Dicionario.h"
#include "import/leitura/ImportaRegistro.h"
#include "import/registros/ReferenciasImportacao.h"

namespace korv {

// Fields that failed their reading are not checked again.
std::vector<FalhaCampo> ConfereDominios(const FichaLayout& ficha, const RegistroLido& lido,
                                        const ReferenciasImportacao& refs);

}  // namespace korv
