#pragma once
// korv lista: one line per stored declaration, the id and the columns of
// the program's lists, tab-separated, in the list's order.
#include <filesystem>
#include <iosfwd>

namespace korv {

// Throws ErroPasta when the folder cannot be used.
int Lista(const std::filesystem::path& pasta, std::ostream& saida);

}  // namespace korv
