#pragma once
// The balance statement of a month debit, "Demonstrativo do Saldo a Pagar do
// Débito": the amount, the six credit totals (the deduction line on the CIDE
// statement only, no instalment line for RET), their sum and the balance,
// with its explanatory text.
#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"
#include "debits/demonstrativos/Demonstrativo.h"

namespace korv {

inline constexpr const char* kGrupoCide = "09";
inline constexpr const char* kGrupoRet = "10";

// `debito` is the DEBITO row with its declaration's In_mofg.
Demonstrativo MontaDemonstrativoMes(const Database& db, const Mensagens& mensagens, const Row& debito);

}  // namespace korv
