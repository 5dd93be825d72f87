#include "core/validadores/TipoCaracteres.h"

namespace korv {

int TipoCaracteres(std::string_view texto) {
  if (!texto.empty() && texto.find_first_not_of(' ') == std::string_view::npos) return 5;
  bool digito = false, menos = false, letra = false, outro = false;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c >= '0' && c <= '9') digito = true;
    else if (c == '-' && i == 0) menos = true;
    else if (c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) letra = true;
    else outro = true;
  }
  if (outro) return 4;
  if (digito && !letra) return menos ? 6 : 1;
  if (menos) return 4;
  if (letra && !digito) return 3;
  if (digito && letra) return 2;
  return 0;
}

}  // namespace korv
