#pragma once
// The fields of the records the program builds by its own code (R01, the
// header, the trailer, the keys and the receipt section). Widths count
// characters; a value wider than its field is written whole, and the
// record's length check rejects it.
#include <string>
#include <string_view>

#include "core/base/Money.h"

namespace korv {

// Right-aligned with leading zeros; a blank value leaves the field blank.
std::string Z(std::string_view valor, int largura);
// Left-aligned, space-padded, cut to the width.
std::string L(std::string_view valor, int largura);
// A blank value becomes "0" and a negative number its absolute value.
std::string Normaliza(std::string_view valor);
// "1" or "0".
std::string Indicador(bool valor);
// Cents in 14 digits; a negative amount "-" and its last 13 digits.
std::string Quantia14(Money valor);

}  // namespace korv
