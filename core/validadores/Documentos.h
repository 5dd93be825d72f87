#pragma once
#include <string_view>

namespace korv {

// 12-digit receipt number of the declaration being rectified
// (Nu_Retificada): not all zeros, check digits at 11 and 12.
bool ValidaNumeroRecibo(std::string_view numero);

// DARF reference number for revenue code "4028": 5 digits, not all zeros,
// the 5th the check digit of the first four.
bool ValidaReferencia4028(std::string_view referencia);

}  // namespace korv
