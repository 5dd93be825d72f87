#pragma once
// A printer over a recording canvas 100 cells wide, in Courier New 10 (one
// character per cell), with a scripted user.
#include <string>
#include <vector>

#include "printing/motor/Impressora.h"
#include "printing/motor/RecordingCanvas.h"
#include "tests/support/FakeUserInterface.h"

namespace korv::teste {

inline constexpr double kLarguraFolha = 100;

struct Folha {
  MonospaceMetrics metricas;
  RecordingCanvas canvas{metricas, kLarguraFolha, 60};
  FakeUserInterface ui;
  Impressora imp{canvas, ui};

  const RecordedPage& pagina() const { return canvas.pages().front(); }
  std::vector<std::string> texto() const { return PageText(pagina()); }
};

}  // namespace korv::teste
