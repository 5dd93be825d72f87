#pragma once
// The number and date conventions the program formats with. The program
// keeps its own pt-BR conventions whatever the user's locale; the start-up
// check reads these and complains only when they are broken.
#include <string>
#include <vector>

namespace korv {

struct ConfiguracaoRegional {
  std::string moedaDecimal = ",";
  std::string moedaAgrupamento = ".";
  std::string moedaGrupo = "3;0";
  std::string moedaDecimais = "2";
  std::string numeroDecimal = ",";
  std::string numeroAgrupamento = ".";
  std::string numeroGrupo = "3;0";
  std::string numeroDecimais = "2";
  std::string dataSeparador = "/";
  std::string dataFormatoCurto = "dd/MM/yyyy";
};

// The program's own conventions.
ConfiguracaoRegional ConfiguracaoDoPrograma();

// The critical texts to show, one per broken group (currency, number, date);
// empty when all is well.
std::vector<std::string> CriticaConfiguracaoRegional(const ConfiguracaoRegional& c);

}  // namespace korv
