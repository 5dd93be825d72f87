#pragma once
// Typing into a credit panel as a user does: each field in turn, left.
#include <string>
#include <utility>
#include <vector>

#include "debits/creditos/MolduraCredito.h"
#include "debits/creditos/ParteDarf.h"

namespace korv::teste {

using Campos = std::vector<std::pair<std::size_t, std::string>>;

// Leaves each field after typing its text; false when a field refused it.
inline bool Preenche(MolduraCredito& moldura, const Campos& campos) {
  bool aceitos = true;
  for (const auto& [campo, texto] : campos) aceitos = moldura.escolhe(campo, texto) && aceitos;
  return aceitos;
}

// A DARF of the first quarter of 2014 paying `pago` of its `principal`.
inline Campos DarfDoTrimestre(const std::string& pago, const std::string& principal) {
  return {{ParteDarf::Periodo, "31032014"}, {ParteDarf::Vencimento, "30042014"},
          {ParteDarf::Principal, principal},  {ParteDarf::Valor, pago}};
}

// Includes a DARF paying `pago` and confirms it.
inline bool IncluiDarf(MolduraCredito& moldura, const std::string& pago, const std::string& principal) {
  moldura.inclui();
  Preenche(moldura, DarfDoTrimestre(pago, principal));
  return moldura.ok();
}

}  // namespace korv::teste
