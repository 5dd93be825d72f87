#pragma once
// The summary of a declaration per tax group, rewritten into the work table
// WResumo: always thirteen rows, "01" … "13", in one transaction.
//
// Month summary (debit type "1"): per group the debits, their linked credits
// (the six totals kept on each debit), and the balance of each debit added
// to "Saldo a Pagar", or to "Saldo a Pagar em Quotas" when the debit is paid
// in quotas. A debit whose credits exceed it by more than 1,00 marks its
// group; a smaller excess is tolerated and adds nothing.
//
// Previous-quarter summary (type "2"): per group the debits and their own
// linked credits; the credits linked to their quotas go to
// Va_Saldo_em_Quotas, and a debit whose own and quota credits together
// exceed it by more than 1,00 marks its group. Va_Saldo stays 0.
//
// Va_Saldo_em_Quotas is kept for groups 01 and 05 only (NULL for the
// others). A debit without a known group adds to no row; an empty amount
// counts as 0. The sums are exact; a failure leaves WResumo as it was.
#include <cstdint>
#include <string>

#include "core/db/Database.h"

namespace korv {

inline constexpr const char* kResumoMes = "1";
inline constexpr const char* kResumoTrimestreAnterior = "2";

// `tipo` is the debits' In_Tipo: kResumoMes or kResumoTrimestreAnterior.
void MontaResumo(Database& db, std::int64_t idDeclaracao, const std::string& tipo);

// Groups whose quota balances the summary keeps.
bool GrupoComQuotas(const std::string& grupo);

}  // namespace korv
