#pragma once
// korv imprime-pendencias ID --pdf ARQ: verifies the declaration as korv
// verifica does, then prints its pendency report into ARQ. Standard output:
// ARQ's full path, the page count, the errors and the warnings,
// tab-separated. With no pendency the file holds the header page alone.
// Answers 1 for an unknown id or a file not written. Throws ErroPasta when
// the folder cannot be used.
#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "printing/motor/DocumentoPdf.h"

namespace korv {

int ImprimePendencias(const std::filesystem::path& pasta, std::int64_t id, const std::filesystem::path& arquivo,
                      const AbrePdf& abre, std::ostream& saida, std::ostream& erros);

}  // namespace korv
