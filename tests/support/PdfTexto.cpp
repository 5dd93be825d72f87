#include "tests/support/PdfTexto.h"

#include <fstream>

#include "printing/motor/RecordingCanvas.h"

namespace korv::teste {

namespace {

const MonospaceMetrics kMetricas;

class CanvasTexto : public RecordingCanvas {
 public:
  explicit CanvasTexto(std::filesystem::path arquivo) : RecordingCanvas(kMetricas), arquivo_(std::move(arquivo)) {}

  void finish() override {
    std::ofstream saida(arquivo_, std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < pages().size(); ++i) {
      if (i > 0) saida << kSeparadorPaginas << '\n';
      for (const auto& linha : PageText(pages()[i])) saida << linha << '\n';
    }
    saida.close();
    if (!saida) throw ErroImpressao(1000, "não foi possível gravar " + arquivo_.string());
    RecordingCanvas::finish();
  }

 private:
  std::filesystem::path arquivo_;
};

}  // namespace

AbrePdf AbrePdfTexto() {
  return [](const std::filesystem::path& arquivo) -> std::unique_ptr<Canvas> {
    return std::make_unique<CanvasTexto>(arquivo);
  };
}

}  // namespace korv::teste
