#pragma once
// korv resumo ID [--trimestre]: builds the declaration's summary as the
// "Resumo" screens do (WResumo is rewritten) and prints it tab-separated:
// one line per group shown, then the totals. The footer of a marked
// summary goes to standard error. Refused where the navigation tree would
// not open the summary. Throws ErroPasta when the folder cannot be used.
#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace korv {

int Resumo(const std::filesystem::path& pasta, std::int64_t id, bool trimestre, std::ostream& saida,
           std::ostream& erros);

}  // namespace korv
