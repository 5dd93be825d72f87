#pragma once
// The rules that look at several debits at once: duplicates, codes that may
// not be declared together, and the debits the company's options demand or
// forbid. Findings come rule by rule, each rule's in the order of the list.
#include <cstddef>
#include <optional>
#include <vector>

#include "core/estado/RegistrosCorrentes.h"
#include "core/regras/Achado.h"
#include "verification/debitos/DebitoVerificado.h"

namespace korv {

struct AchadoCruzado {
  std::optional<std::size_t> debito;  // index in the list given; none: the declaration's, group "00"
  Achado achado;

  bool operator==(const AchadoCruzado&) const = default;
};

// `debitosMes`: the declaration's month debits in the order of the listing.
std::vector<AchadoCruzado> RegrasCruzadasMes(const std::vector<DebitoVerificado>& debitosMes,
                                             const DeclaracaoCorrente& declaracao);

// `debitosTrimestre`: the previous quarter's debits; the duplicates of IRPJ
// and CSLL and the two CSLL codes that exclude each other.
std::vector<AchadoCruzado> DuplicadosTrimestre(const std::vector<DebitoVerificado>& debitosTrimestre);

}  // namespace korv
