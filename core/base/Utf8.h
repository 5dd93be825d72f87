#pragma once
// Text inside the program is UTF-8 in std::string. Operations that count or
// address characters (fixed-width fields, masks, positions) go through these
// conversions so that "ç" is one character, as it is in the delivery files.
#include <string>
#include <string_view>

namespace korv {

std::u32string ParaCaracteres(std::string_view utf8);
std::string ParaUtf8(std::u32string_view caracteres);
std::string ParaUtf8(char32_t caractere);

// Number of characters (code points) of a UTF-8 text.
std::size_t Comprimento(std::string_view utf8);

// Characters [inicio, inicio + quantidade) counted from 0, clipped to the text.
std::string Trecho(std::string_view utf8, std::size_t inicio, std::size_t quantidade = std::string::npos);

// Leading and trailing blanks removed (space only, as the program's texts use).
std::string Trim(std::string_view texto);

std::string Maiusculas(std::string_view utf8);
bool SoDigitos(std::string_view texto);

}  // namespace korv
