#include "core/inicio/ConfiguracaoRegional.h"

#include "core/base/Utf8.h"

namespace korv {

namespace {

// A setting is read as text up to its first NUL.
std::string AteNulo(const std::string& s) { return s.substr(0, s.find('\0')); }

bool ComecaCom(const std::string& s, char c) {
  const auto t = AteNulo(s);
  return !t.empty() && t.front() == c;
}

}  // namespace

ConfiguracaoRegional ConfiguracaoDoPrograma() { return {}; }

std::vector<std::string> CriticaConfiguracaoRegional(const ConfiguracaoRegional& c) {
  std::vector<std::string> textos;
  const bool moedaOk = AteNulo(c.moedaDecimal) == "," && AteNulo(c.moedaAgrupamento) == "." &&
                       ComecaCom(c.moedaGrupo, '3') && ComecaCom(c.moedaDecimais, '2');
  const bool numeroOk = AteNulo(c.numeroDecimal) == "," && AteNulo(c.numeroAgrupamento) == "." &&
                        ComecaCom(c.numeroGrupo, '3') && AteNulo(c.numeroDecimais) == "2";
  const bool dataOk = AteNulo(c.dataSeparador) == "/" && Maiusculas(AteNulo(c.dataFormatoCurto)) == "DD/MM/YYYY";
  if (!moedaOk)
    textos.push_back(
        "Para o sistema funcionar corretamente, alterar em Configurações Regionais/Opções Regionais do Painel de "
        "Controle, na guia Moeda, o símbolo decimal para ',' e o símbolo de agrupamento de dígitos para '.'");
  if (!numeroOk)
    textos.push_back(
        "Para o sistema funcionar corretamente, alterar em Configurações Regionais/Opções Regionais do Painel de "
        "Controle, na guia Número, o símbolo decimal para ',' , o número de dígitos decimais para 2, o símbolo de "
        "agrupamento de dígitos para '.' e o número de dígitos de grupo para 3.");
  if (!dataOk)
    textos.push_back(
        "Para o sistema funcionar corretamente, alterar em Configurações Regionais/Opções Regionais do Painel de "
        "Controle, na guia Data, o símbolo separador para '/' e o formato da Data para 'dd/mm/aaaa'.");
  return textos;
}

}  // namespace korv
