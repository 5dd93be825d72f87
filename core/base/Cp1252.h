#pragma once
// Windows-1252, the code page of every file the program exchanges. Files are
// converted at the edge; the program works in UTF-8 inside.
#include <optional>
#include <string>
#include <string_view>

namespace korv {

std::string Cp1252ParaUtf8(std::string_view bytes);
// Characters with no Windows-1252 code become '?'.
std::string Utf8ParaCp1252(std::string_view utf8);

// Windows-1252 code of one character, or nullopt when it has none.
std::optional<unsigned char> CodigoCp1252(char32_t caractere);
char32_t CaractereCp1252(unsigned char codigo);

}  // namespace korv
