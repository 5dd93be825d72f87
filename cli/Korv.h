#pragma once
// korv's command line: the verbs and their flags.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace korv {

// Runs the verb named by `argumentos` (without the program name); verbs that
// work on a program folder use `pastaPadrao` unless --pasta names another.
// Returns the exit code.
int Korv(const std::vector<std::string>& argumentos, const std::filesystem::path& pastaPadrao, std::istream& entrada,
         std::ostream& saida, std::ostream& erros);

}  // namespace korv
