#pragma once
// The findings on a credit's process number that the screens show when the
// field is left and the verification records.
#include <string>
#include <string_view>

namespace korv {

// Compensation with an administrative process (type "1"): "001941" when the
// number has neither 17 nor 21 digits, "001940" when its check digits fail.
std::string CodigoNumeroCompensacao(std::string_view numero, std::string_view cnpjDeclarante);

// Instalment plan: type "1" needs 17 digits ("001942"), other types 23
// ("001943"); failing check digits give "001940" (type 1) or "001939".
std::string CodigoNumeroParcelamento(std::string_view tipo, std::string_view numero,
                                     std::string_view cnpjDeclarante);

}  // namespace korv
