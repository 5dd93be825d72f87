#pragma once
// The columns the credit frame fills on saving a row, besides the owner's
// key: order keys that sort the lists (and the delivery file) by the
// reference tables' order rather than by code, and the payment's completed
// CNPJ.
#include <string>
#include <string_view>

#include "core/db/Database.h"

namespace korv {

// In_Origem_Credito_Ordem: CB_ORIGEM_CREDITO.In_Ordem of the origin; empty
// when the origin is unknown.
std::string OrdemOrigemCredito(const Database& db, std::string_view origem);

// In_Motivo_Suspensao_Ordem: CB_MOTIVO_SUSPENSAO.In_Ordem of the motive;
// "00" when the motive is blank, "00" or unknown.
std::string OrdemMotivoSuspensao(const Database& db, std::string_view motivo);

// DV_Invertida of a payment: a complete due date (DDMMAAAA) year first,
// else empty.
std::string VencimentoInvertido(std::string_view vencimento);

// Nu_CNPJ_DARF of a payment: six digits entered follow the declarant's
// root; any other entry stays as it is.
std::string CnpjDarfCompleto(std::string_view cnpjDeclarante, std::string_view entrada);

}  // namespace korv
