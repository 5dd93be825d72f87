#pragma once
// The rules on where a dictionary record (R10 … R33) may stand: a credit
// after its debit or another credit of the same debit, and what R01 and the
// current debit allow (an inactive company, 2025, a debit paid in quotas,
// group 10, the previous quarter's records).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korv {

struct ContextoRegistro {
  // From R01.
  bool inativa = false;
  bool optanteSimples = false;
  bool situacaoEspecial = false;
  std::string ano;  // AAAA
  std::string mes;  // MM
  // The current debit.
  bool debitoEmQuotas = false;
  std::string grupoDebito;
};

struct AchadoContexto {
  std::string codigo;
  std::vector<std::string> parametros;

  bool operator==(const AchadoContexto&) const = default;
};

// The first rule the record breaks, given the type of the record before it.
std::optional<AchadoContexto> ConfereContexto(std::string_view tipo, std::string_view anterior,
                                              const ContextoRegistro& contexto);

}  // namespace korv
