#pragma once
// korv imprime-tabela --pdf ARQ: the revenue-code table printed into ARQ.
// Standard output: ARQ's full path and the page count, tab-separated.
// Answers 1 with no file when nothing is printable or the file cannot be
// written. Throws ErroPasta when the folder cannot be used.
#include <filesystem>
#include <iosfwd>

#include "printing/motor/DocumentoPdf.h"
#include "printing/tabela/TabelaCodigos.h"

namespace korv {

int ImprimeTabela(const std::filesystem::path& pasta, const std::filesystem::path& arquivo, const AbrePdf& abre,
                  std::ostream& saida, std::ostream& erros, const Relogio& relogio = Hoje);

}  // namespace korv
