#pragma once
#include "core/inicio/Inicializacao.h"

namespace korv {

// Fonts through the system's font matching (metric-compatible faces stand in
// for the classic ones), the primary screen's width, and the program's own
// number and date conventions.
class QtMachineProbe : public MachineProbe {
 public:
  QtMachineProbe();
  ConfiguracaoRegional regionalSettings() override;
  bool hasFont(const std::string& family) override;
  int screenWidth() override;
};

}  // namespace korv
