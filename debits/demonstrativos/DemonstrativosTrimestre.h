#pragma once
// The two balance statements of a previous-quarter debit: "Demonstrativo do
// Saldo do Débito" (the debit's own credits, the balance in quotas, the
// quotas' credits and the debit's balance) and "Demonstrativo do Saldo a
// Pagar do Débito" (the same, less the instalment, with its closing text).
#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"
#include "debits/demonstrativos/Demonstrativo.h"

namespace korv {

// `debito` is the DEBITO row.
Demonstrativo MontaSaldoDebitoTrimestre(const Database& db, const Mensagens& mensagens, const Row& debito);
Demonstrativo MontaSaldoAPagarTrimestre(const Database& db, const Mensagens& mensagens, const Row& debito);

}  // namespace korv
