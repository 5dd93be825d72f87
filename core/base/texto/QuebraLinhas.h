#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korv {

// The trimmed text wrapped into lines of at most `largura` characters,
// breaking at the last blank that fits; a word wider than the line is cut at
// the width. Continuation lines never start with a blank. Throws
// ParametroInvalido(16) for a width of 0.
std::vector<std::string> QuebraLinhas(std::string_view texto, std::size_t largura);

}  // namespace korv
