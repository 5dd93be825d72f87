#pragma once
// A company with nothing to report: the columns of its declaration for a
// month (from day 01 to the 31st) and of its representatives, which the
// verification finds clean.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/db/Database.h"

namespace korv::teste {

// Column and value, as AmbienteTeste's Colunas (the korv suites name another type so).
using ColunasLimpas = std::vector<std::pair<std::string, Param>>;

ColunasLimpas ColunasDeclaracaoLimpa(const std::string& cnpj, const std::string& mofg);
// Without Id_Declaracao.
ColunasLimpas ColunasRepresentantesLimpos();

// Both rows; `outras` add or replace declaration columns. Returns the id.
std::int64_t InsereDeclaracaoLimpa(Database& db, const std::string& cnpj, const std::string& mofg,
                                   const ColunasLimpas& outras = {});

}  // namespace korv::teste
