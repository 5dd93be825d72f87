#pragma once
// What a rule family finds on one row: the message code, its parameters and
// the description of the credit row concerned. A family returns every
// finding of the row in its rule order; an entry screen shows the first one,
// the verification records them all.
#include <string>
#include <vector>

namespace korv {

struct Achado {
  std::string codigo;
  std::vector<std::string> parametros;
  std::string descricaoCredito;

  bool operator==(const Achado&) const = default;
};

using Achados = std::vector<Achado>;

}  // namespace korv
