#pragma once
// korv lista: one line per stored declaration, the id and the columns of
// the program's lists, tab-separated, in the list's order.
#include <filesystem>
#include <iosfwd>

namespace korv {

int Lista(const std::filesystem::path& pasta, std::ostream& saida, std::ostream& erros);

}  // namespace korv
