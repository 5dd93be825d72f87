#pragma once
// Which statements a debit has: a month debit its balance statement (the
// CIDE one with the deduction line), a previous-quarter debit the quota
// statement and its two balance statements, in the tree's order.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"
#include "debits/demonstrativos/Demonstrativo.h"

namespace korv {

// The DEBITO row with its declaration's In_mofg; nullopt when it is gone.
std::optional<Row> LeDebitoDemonstrativo(const Database& db, std::int64_t idDebito);

// "Demonstrativo do Saldo a Pagar do Débito" of a debit of either kind.
Demonstrativo MontaSaldoAPagar(const Database& db, const Mensagens& mensagens, const Row& debito);

enum class TipoDemonstrativo { SaldoAPagar, SaldoDebito };

// The statement a screen shows for the debit; only its title when the debit
// is gone.
Demonstrativo MontaDemonstrativo(const Database& db, const Mensagens& mensagens, std::int64_t idDebito,
                                 TipoDemonstrativo tipo);

std::vector<Demonstrativo> DemonstrativosDoDebito(const Database& db, const Mensagens& mensagens, const Row& debito);

}  // namespace korv
