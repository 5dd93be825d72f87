#pragma once
// The rules of a debit's formal instalment plan (form "15" for a month
// debit, "25" for a previous-quarter one). A plan row without a value, a
// number or a type is the empty companion every debit gets, and is no plan.
// The 23-digit process numbers are checked against the declarant's CNPJ.
#include <optional>

#include "core/estado/RegistrosCorrentes.h"
#include "verification/debitos/DebitoVerificado.h"

namespace korv {

AchadosDebito RegrasParcelamento(const DebitoVerificado& debito, const std::optional<ParcelamentoVerificado>& plano,
                                 const DeclaracaoCorrente& declaracao);

}  // namespace korv
