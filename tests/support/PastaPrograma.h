#pragma once
// A complete program folder in a temporary place, as the build lays it out,
// and a machine that passes every start-up check.
#include <filesystem>
#include <memory>

#include "core/inicio/Inicializacao.h"

namespace korv::teste {

void CriaPastaPrograma(const std::filesystem::path& dir);
// The settings and accounts files alone, for a folder that has its database.
void CriaContas(const std::filesystem::path& dir);

class MaquinaTeste : public MachineProbe {
 public:
  ConfiguracaoRegional regionalSettings() override { return regional; }
  bool hasFont(const std::string& family) override { return family != fonteAusente; }
  int screenWidth() override { return largura; }
  ConfiguracaoRegional regional = ConfiguracaoDoPrograma();
  std::string fonteAusente;
  int largura = 1280;
};

}  // namespace korv::teste
