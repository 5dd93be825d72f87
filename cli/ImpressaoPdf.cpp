/*
 * Shared PDF printing for the verbs: failures turn into an empty result that is reported once, and
 * LinhaPdf builds the output line.
 */
#include "cli/ImpressaoPdf.h"

#include "core/mensagens/TrataErro.h"

namespace korv {

std::optional<int> ImprimeArquivoPdf(const std::filesystem::path& arquivo, const AbrePdf& abre, Mensagens& mensagens,
                                     const std::function<bool(Impressora&)>& compoe) {
  bool contada = false;
  try {
    // contada is set when the composer answers false, so an ErroImpressao after that is not
    // reported a second time.
    return ImprimePdf(arquivo, abre, mensagens, [&](Impressora& imp) { contada = !compoe(imp); });
  } catch (const ErroImpressao& e) {
    if (!contada) TrataErro(mensagens, e.numero(), e.what());
    return std::nullopt;
  }
}

std::string LinhaPdf(const std::filesystem::path& arquivo, int paginas) {
  // The path is made absolute and normalized; "out/../r.pdf" under /tmp with 3 pages gives
  // "/tmp/r.pdf", a tab and 3.
  return std::filesystem::absolute(arquivo).lexically_normal().string() + '\t' + std::to_string(paginas);
}

}  // namespace korv
