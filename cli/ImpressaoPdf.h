#pragma once
// A report printed by a verb into a PDF file.
#include <filesystem>
#include <functional>
#include <optional>

#include "core/mensagens/Mensagens.h"
#include "printing/motor/DocumentoPdf.h"

namespace korv {

// Composes into `arquivo` with `compoe`, which answers false when the report
// failed and told so itself. Returns the page count, or nothing when no
// file was written (every failure told on standard error).
std::optional<int> ImprimeArquivoPdf(const std::filesystem::path& arquivo, const AbrePdf& abre, Mensagens& mensagens,
                                     const std::function<bool(Impressora&)>& compoe);

// The line a verb writes for a printed file: its full path and page count.
std::string LinhaPdf(const std::filesystem::path& arquivo, int paginas);

}  // namespace korv
