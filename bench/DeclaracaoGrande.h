#pragma once
// A large declaration for the benchmarks: 2,000 debits over every group (200
// of them of the previous quarter, with two quotas each) and 10,000 payments.
#include <cstdint>

#include "core/db/Database.h"

namespace korv::bench {

inline constexpr int kDebitos = 2000;
inline constexpr int kDebitosTrimestre = 200;
inline constexpr int kPagamentosPorDebito = 5;
inline constexpr const char* kCnpj = "11222333000181";

// `comAchados`: every payment breaks a rule of the verification. `debitos`
// scales the declaration (a tenth of them of the previous quarter).
std::int64_t PreparaDeclaracaoGrande(Database& db, bool comAchados, int debitos = kDebitos);

}  // namespace korv::bench
