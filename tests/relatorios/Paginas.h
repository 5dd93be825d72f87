#pragma once
// A report composed on a recording canvas and read back page by page as
// text, with a hook that fails or cancels the print at a chosen text.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/motor/RecordingCanvas.h"

namespace korv::teste {

inline const MonospaceMetrics& Metricas() {
  static const MonospaceMetrics metricas;
  return metricas;
}

class CanvasTeste : public RecordingCanvas {
 public:
  CanvasTeste() : RecordingCanvas(Metricas()) {}

  // Runs before each text is drawn; it may throw ErroImpressao.
  std::function<void(std::string_view)> antesDoTexto;

  void drawText(double column, double line, std::string_view text) override {
    if (antesDoTexto) antesDoTexto(text);
    RecordingCanvas::drawText(column, line, text);
  }

  std::vector<std::vector<std::string>> paginas() const {
    std::vector<std::vector<std::string>> textos;
    for (const auto& pagina : pages()) textos.push_back(PageText(pagina));
    return textos;
  }

  // Every text line of every page, in order.
  std::string tudo() const {
    std::string texto;
    for (const auto& pagina : paginas())
      for (const auto& linha : pagina) texto += linha + "\n";
    return texto;
  }
};

// A page's lines as one text, so that a failing comparison shows a line diff.
inline std::string Texto(const std::vector<std::string>& linhas) {
  std::string texto;
  for (const auto& linha : linhas) texto += linha + "\n";
  return texto;
}

}  // namespace korv::teste
