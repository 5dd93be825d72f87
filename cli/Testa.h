#pragma once
// korv testa ARQ…: the intact-file test of written delivery files, one line
// per file: its path, a tab and 1 (intact) or 0. No program folder needed.
#include <iosfwd>
#include <string>
#include <vector>

namespace korv {

// Exit code 0 when every file is intact, 1 otherwise.
int TestaArquivos(const std::vector<std::string>& arquivos, std::ostream& saida, std::ostream& erros);

}  // namespace korv
