#include "core/base/texto/FiltraTecla.h"

#include <algorithm>
#include <array>

namespace korv {

namespace {

constexpr int kBackspace = 8;

bool Alfanumerico(int c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ';
}

bool RecusadoEmTextoLivre(int c) {
  static constexpr std::array kAvulsos = {34,  35,  36,  37,  59,  61,  91,  92,  93,  94,  96,  197, 198, 208,
                                          209, 215, 216, 221, 222, 223, 229, 230, 240, 241, 247, 248, 253, 254, 255};
  return c < 32 || (c >= 123 && c <= 191) || std::find(kAvulsos.begin(), kAvulsos.end(), c) != kAvulsos.end();
}

}  // namespace

int FiltraTecla(int codigo, std::string_view tipo, bool decimal, bool negativo) {
  if (codigo == kBackspace) return codigo;
  if (codigo <= 0 || codigo > 255) return 0;
  if (tipo == "1") {
    if ((codigo >= '0' && codigo <= '9') || codigo == ' ') return codigo;
    if (decimal && (codigo == ',' || codigo == '.')) return ',';
    if (negativo && codigo == '-') return codigo;
    return 0;
  }
  if (tipo == "2" || tipo == "3") return Alfanumerico(codigo) ? codigo : 0;
  if (tipo == "4") {
    const bool extra = codigo == '-' || codigo == '.' || codigo == '_' || codigo == '@';
    return Alfanumerico(codigo) || extra ? codigo : 0;
  }
  return RecusadoEmTextoLivre(codigo) ? 0 : codigo;
}

}  // namespace korv
