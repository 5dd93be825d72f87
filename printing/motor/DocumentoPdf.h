#pragma once
// Printing a report into a PDF file: the document is composed under a
// temporary name beside the destination and renamed when complete, so a
// failed or cancelled print leaves no file.
#include <filesystem>
#include <functional>
#include <memory>

#include "printing/motor/Canvas.h"
#include "printing/motor/Impressora.h"

namespace korv {

// Opens a PDF canvas writing to `arquivo`; throws ErroImpressao.
using AbrePdf = std::function<std::unique_ptr<Canvas>(const std::filesystem::path& arquivo)>;

// The error a cancelled print goes on as.
inline constexpr int kImpressaoCancelada = 18;

// Composes with `compoe` and returns the page count. When composing throws
// or the print is cancelled, the temporary file is removed and the exception
// (ErroImpressao for a cancel) goes on to the caller.
int ImprimePdf(const std::filesystem::path& destino, const AbrePdf& abre, UserInterface& ui,
               const std::function<void(Impressora&)>& compoe);
// The same with the message service for the printer's errors.
int ImprimePdf(const std::filesystem::path& destino, const AbrePdf& abre, Mensagens& mensagens,
               const std::function<void(Impressora&)>& compoe);

}  // namespace korv
