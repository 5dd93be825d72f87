#pragma once
// korv demonstrativo: every balance statement of every debit of one
// declaration, as the screens show them.
#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace korv {

// Per debit a line "debito", id, type, group, code and period; then per
// statement its title, a line per amount (caption, amount as shown) and a
// line per text ("texto", the text), tab-separated, in screen order.
// Throws ErroPasta when the folder cannot be used.
int Demonstrativos(const std::filesystem::path& pasta, std::int64_t idDeclaracao, std::ostream& saida,
                   std::ostream& erros);

}  // namespace korv
