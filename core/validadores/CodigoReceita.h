#pragma once
#include <string_view>

namespace korv {

// Check digit of a 4-digit revenue code: the 4th digit must be the modulus-11
// digit of the first three under one of the weightings 8 4 2, 2 4 8 or 1 3 4.
bool ValidaCodigoReceita4(std::string_view codigo);

}  // namespace korv
