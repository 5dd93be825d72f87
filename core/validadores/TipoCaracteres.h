#pragma once
#include <string_view>

namespace korv {

// Class of the characters of a text: 0 empty; 1 digits only; 2 digits and
// letters/blanks; 3 letters/blanks only; 4 any other character present;
// 5 blanks only; 6 a leading "-" followed by digits only.
int TipoCaracteres(std::string_view texto);

}  // namespace korv
