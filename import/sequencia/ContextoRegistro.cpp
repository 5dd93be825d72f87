/*
 * Decides whether a dictionary record may stand where it is and returns the first rule it breaks,
 * as a code with parameters. The three credit families are first checked against the record before
 * this one, each through Sequencia with its debit record. Then the conditions from R01 and from
 * the current debit are tested in a fixed order. A record that breaks several rules therefore
 * reports only the earliest of them.
 */
#include "import/sequencia/ContextoRegistro.h"

#include <array>

namespace korv {

namespace {

// The credits of a debit of the month, of the previous quarter and of a
// quota, in the order they follow their debit record.
constexpr std::array<std::string_view, 6> kCreditosMes{"R11", "R12", "R13", "R14", "R15", "R16"};
constexpr std::array<std::string_view, 5> kCreditosTrimestre{"R21", "R22", "R23", "R24", "R25"};
constexpr std::array<std::string_view, 3> kCreditosQuota{"R31", "R32", "R33"};

// The record type's index in the list, or none when the type is not in it.
template <std::size_t N>
std::optional<std::size_t> Posicao(const std::array<std::string_view, N>& lista, std::string_view tipo) {
  for (std::size_t i = 0; i < N; ++i)
    if (lista[i] == tipo) return i;
  return std::nullopt;
}

// A credit must follow its debit record or a credit of the same debit that
// comes no later in the order.
template <std::size_t N>
std::optional<AchadoContexto> Sequencia(const std::array<std::string_view, N>& lista, std::string_view debito,
                                        std::string_view tipo, std::string_view anterior) {
  // A record outside this family passes. A credit passes when the record before it is its debit or
  // a credit of the same family at the same or an earlier position. For example, R13 after R12
  // passes. R12 after R13 gives 900055 with "R12", "R10" and "R11, R12". R12 after R21 also fails,
  // because R21 is not in this list.
  const auto posicao = Posicao(lista, tipo);
  if (!posicao) return std::nullopt;
  if (anterior == debito) return std::nullopt;
  if (const auto antes = Posicao(lista, anterior); antes && *antes <= *posicao) return std::nullopt;
  std::string permitidos;
  // permitidos lists the family's credits from the first one up to and including tipo.
  for (std::size_t i = 0; i <= *posicao; ++i) permitidos += (i ? ", " : "") + std::string(lista[i]);
  return AchadoContexto{"900055", {std::string(tipo), std::string(debito), permitidos}};
}

// R10 and its credits.
bool Mes(std::string_view tipo) { return tipo == "R10" || Posicao(kCreditosMes, tipo).has_value(); }

// R20, R30 and the credits of both; each optional position counts as true when it is found.
bool TrimestreAnterior(std::string_view tipo) {
  return tipo == "R20" || tipo == "R30" || Posicao(kCreditosTrimestre, tipo) || Posicao(kCreditosQuota, tipo);
}

bool FimDeTrimestre(std::string_view mes) { return mes == "03" || mes == "06" || mes == "09" || mes == "12"; }

}  // namespace

std::optional<AchadoContexto> ConfereContexto(std::string_view tipo, std::string_view anterior,
                                              const ContextoRegistro& c) {
  if (auto achado = Sequencia(kCreditosMes, "R10", tipo, anterior)) return achado;
  if (auto achado = Sequencia(kCreditosTrimestre, "R20", tipo, anterior)) return achado;
  if (auto achado = Sequencia(kCreditosQuota, "R30", tipo, anterior)) return achado;
  // These checks apply only to a record that passed every order check above.
  if (Mes(tipo) && c.inativa) return AchadoContexto{"900036", {}};
  if (Mes(tipo) && c.ano == "2025") return AchadoContexto{"900037", {}};
  // Only the credits of the month are refused here, not R10 itself.
  if (Posicao(kCreditosMes, tipo) && c.debitoEmQuotas) return AchadoContexto{"900085", {}};
  if (tipo == "R15" && c.grupoDebito == "10") return AchadoContexto{"900045", {}};
  // Previous-quarter records are refused in two cases: the company opts for the Simples and the
  // month is not 03, or it has no special situation and the month does not close a quarter. For
  // example, month 05 with no special situation is refused, month 06 without the Simples passes,
  // and month 06 with the Simples is refused.
  if (TrimestreAnterior(tipo) &&
      ((c.optanteSimples && c.mes != "03") || (!c.situacaoEspecial && !FimDeTrimestre(c.mes))))
    return AchadoContexto{"900035", {}};
  return std::nullopt;
}

}  // namespace korv
