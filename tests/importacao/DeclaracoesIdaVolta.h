#pragma once
// Declarations as a user makes them with the program's screens, for the
// import's round trip: written, read back into an empty program folder and
// written again. Together they fill every declaration table and the columns
// the delivery file carries that a declaration of 2024 may hold.
#include <cstdint>
#include <vector>

#include "core/db/Database.h"

namespace korv::teste {

// The company of the first two declarations, and of the third.
inline constexpr const char* kCnpjIdaVolta = "11222333000181";
inline constexpr const char* kCnpjIdaVoltaEspecial = "33444555000181";

// 202403, original, SCP, no debits in December: IRPJ with
// every month credit kind and the reduction balance, CSLL, two SCP debits
// sharing a key, CIDE of an establishment with a deduction, RET of an own
// incorporation; previous quarter: IRPJ in three quotas (a
// payment, a compensation with and one without DARF) and CSLL in two with
// suspension, instalment and compensations.
// 202406 of the same company, rectifying: a daily IRRF, PIS, COFINS, a
// quarterly IRPJ whose balance goes into quotas and the previous quarter's
// in two paid quotas.
// 202405 of the other company, extinction on 2024-05-20, suspension balance:
// IPI of an establishment, IOF of a ten-day period and a previous-quarter
// CSLL in two quotas.
// 201906 of the first company, CPRB optant: CPRB of a CEI.
void PreparaDeclaracoesIdaVolta(Database& db);

// Their ids, in the order above.
std::vector<std::int64_t> IdsDeclaracoesIdaVolta(const Database& db);

}  // namespace korv::teste
