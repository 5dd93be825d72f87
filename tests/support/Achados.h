#pragma once
// The codes of a rule family's findings, in order.
#include <string>
#include <vector>

#include "core/regras/Achado.h"

namespace korv::teste {

using Codigos = std::vector<std::string>;

inline Codigos CodigosDe(const Achados& achados) {
  Codigos codigos;
  for (const auto& a : achados) codigos.push_back(a.codigo);
  return codigos;
}

}  // namespace korv::teste
