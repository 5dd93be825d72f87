#pragma once
// korv exclui ID…: deletes the declarations, all or none, in one go.
// Throws ErroPasta when the folder cannot be used.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

namespace korv {

int Exclui(const std::filesystem::path& pasta, const std::vector<std::int64_t>& ids, std::ostream& saida,
           std::ostream& erros);

}  // namespace korv
