#pragma once
// korv copia ID… --destino DIR: writes the backup copy of each declaration,
// in the order given, into DIR (in the sub-folder of its CNPJ root), an
// earlier copy of the same declaration replaced. "ID<tab>path" goes to
// standard output for each copy written, the messages to standard error.
// Answers 0 when every copy was written; 1 when an id is unknown (nothing is
// written) or a declaration was not copied (the run stops there; the copies
// already written stay). Throws ErroPasta when the folder cannot be used.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

namespace korv {

int Copia(const std::filesystem::path& pasta, const std::vector<std::int64_t>& ids,
          const std::filesystem::path& destino, std::ostream& saida, std::ostream& erros);

}  // namespace korv
