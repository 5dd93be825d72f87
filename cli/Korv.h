#pragma once
// korv's command line: the verbs and their flags.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "printing/motor/DocumentoPdf.h"

namespace korv {

// Runs the verb named by `argumentos` (without the program name); verbs that
// work on a program folder use `pastaPadrao` unless --pasta names another.
// Verbs that print open their PDF files with `abrePdf`. Returns the exit code.
int Korv(const std::vector<std::string>& argumentos, const std::filesystem::path& pastaPadrao, std::istream& entrada,
         std::ostream& saida, std::ostream& erros, const AbrePdf& abrePdf);

}  // namespace korv
