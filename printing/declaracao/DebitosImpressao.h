#pragma once
// The debits of a declaration as the print selection lists them, to choose
// some: by group's short code, type and revenue code.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Money.h"
#include "core/db/Database.h"

namespace korv {

struct DebitoListado {
  std::int64_t id = 0;
  std::string receita;  // "2362-01"
  std::string tipo;     // "Débito" (type 1) or "Quotas" (type 2)
  std::string periodo;  // No_Pa
  Money valor;          // Va_Debito
};

std::vector<DebitoListado> DebitosParaImpressao(const Database& db, std::int64_t idDeclaracao);

}  // namespace korv
