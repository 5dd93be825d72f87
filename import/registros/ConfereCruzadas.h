#pragma once
// The cross checks on a row built from an imported record, before it is
// stored: the credit's rules against its debit and the declaration, and the
// SCP rules of a debit. Each finding comes back under the import's code; any
// finding cancels the row.
#include <string_view>

#include "core/estado/RegistrosCorrentes.h"
#include "core/regras/Achado.h"
#include "core/regras/RegistroCredito.h"
#include "import/registros/ReferenciasImportacao.h"

namespace korv {

// `ficha` is the record's number ("10" … "32"); for "10" and "20" `linha` is
// the DEBITO row and `debito` that same debit.
Achados ConfereCruzadas(std::string_view ficha, const RegistroCredito& linha, const DebitoCorrente& debito,
                        const DeclaracaoCorrente& declaracao, const ReferenciasImportacao& refs);

}  // namespace korv
