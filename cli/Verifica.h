#pragma once
// korv verifica ID...: verifies each declaration in the order given, as the
// "Verificar Pendências" command does (ERRO ends with the last one's rows),
// and prints one tab-separated line per finding in the pendency list's
// order; "ID: N erro(s), M aviso(s)" per declaration goes to standard error.
// Answers 0 when no declaration has an error, 1 when one has, or when an id
// is unknown (then nothing runs). Throws ErroPasta when the folder cannot be
// used.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

namespace korv {

int Verifica(const std::filesystem::path& pasta, const std::vector<std::int64_t>& ids, std::ostream& saida,
             std::ostream& erros);

}  // namespace korv
