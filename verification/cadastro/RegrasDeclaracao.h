#pragma once
// The declaration's data: period, rectification, tax regime, qualification,
// situation in the month and the options that depend on them. The rules run
// in a fixed order; an unusable qualification ends them.
#include <cstdint>

#include "core/db/Database.h"
#include "core/regras/Achado.h"
#include "verification/pendencias/RegistroPendencias.h"

namespace korv {

// Reads the declaration's debits for the rules that look at them.
Achados RegrasDeclaracao(const Database& db, const Row& declaracao);

// Records the findings in area "01", form "01".
void VerificaDadosDeclaracao(RegistroPendencias& registro, const Row& declaracao);

}  // namespace korv
