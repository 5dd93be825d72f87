#include "core/base/texto/QuebraLinhas.h"

#include <algorithm>

#include "core/base/Utf8.h"
#include "core/base/texto/ParametroInvalido.h"

namespace korv {

namespace {
constexpr int kIconeErro = 16;
}  // namespace

std::vector<std::string> QuebraLinhas(std::string_view texto, std::size_t largura) {
  if (largura == 0) throw ParametroInvalido(kIconeErro);
  std::vector<std::string> linhas;
  std::u32string resto = ParaCaracteres(Trim(texto));
  while (resto.size() > largura) {
    std::size_t fim = largura;        // characters that make the line
    std::size_t continua = largura;   // where the rest starts
    if (resto[largura - 1] != U' ' && largura > 1) {
      const auto espaco = resto.rfind(U' ', largura - 2);
      if (espaco != std::u32string::npos) {
        fim = espaco;
        continua = espaco + 1;
      }
    }
    linhas.push_back(ParaUtf8(std::u32string_view(resto).substr(0, fim)));
    // A break just before a run of blanks would otherwise open the next line.
    continua = std::min(resto.find_first_not_of(U' ', continua), resto.size());
    resto.erase(0, continua);
  }
  if (!resto.empty()) linhas.push_back(ParaUtf8(resto));
  return linhas;
}

}  // namespace korv
