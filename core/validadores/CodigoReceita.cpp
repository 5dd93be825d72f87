#include "core/validadores/CodigoReceita.h"

#include <array>

#include "core/base/Utf8.h"

namespace korv {

bool ValidaCodigoReceita4(std::string_view codigo) {
  if (codigo.size() != 4 || !SoDigitos(codigo)) return false;
  constexpr std::array<std::array<int, 3>, 3> kPesos{{{8, 4, 2}, {2, 4, 8}, {1, 3, 4}}};
  const int verificador = codigo[3] - '0';
  for (const auto& pesos : kPesos) {
    int soma = 0;
    for (std::size_t i = 0; i < 3; ++i) soma += (codigo[i] - '0') * pesos[i];
    const int resto = soma % 11;
    if ((resto < 2 ? 0 : 11 - resto) == verificador) return true;
  }
  return false;
}

}  // namespace korv
