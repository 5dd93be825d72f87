#pragma once
// The company's legal representative and the person responsible for
// filling in the declaration.
#include <optional>

#include "core/db/Database.h"
#include "core/regras/Achado.h"
#include "verification/pendencias/RegistroPendencias.h"

namespace korv {

// Without the row, only the missing name and CPF of the responsible person.
Achados RegrasRepresentantes(const Database& db, const std::optional<Row>& representante);

// Records the findings in area "01", form "03".
void VerificaRepresentantes(RegistroPendencias& registro, const std::optional<Row>& representante);

}  // namespace korv
