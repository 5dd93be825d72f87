#pragma once
// The names the import screen lists: other systems' export names, the old
// diskette names and written delivery files. Letters in any case.
#include <string_view>

namespace korv {

// `exercicio` is the program's fiscal year ("2025").
bool NomeImportavel(std::string_view nome, std::string_view exercicio);

}  // namespace korv
