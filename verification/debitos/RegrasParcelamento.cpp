/*
 * Checks a debit's formal instalment plan: the debit's group, the plan's value, process type and
 * process number, and then the number itself against the declarant's trimmed CNPJ.
 */
#include "verification/debitos/RegrasParcelamento.h"

#include <string>

#include "core/base/Utf8.h"
#include "core/criticas/NumerosProcesso.h"
#include "verification/debitos/CamposVerificados.h"

namespace korv {

AchadosDebito RegrasParcelamento(const DebitoVerificado& debito, const std::optional<ParcelamentoVerificado>& plano,
                                 const DeclaracaoCorrente& declaracao) {
  AchadosDebito achados;
  // Both an absent plan and a present but unfilled plan give no findings, so a debit that has only
  // its empty companion row passes.
  if (!plano || !plano->preenchido()) return achados;
  // The debit's type picks the form: type "2" puts findings on "25", any other type on "15".
  const char* ficha = Trim(debito.campos.tipo) == "2" ? "25" : "15";
  const auto acha = [&](std::string codigo) { achados.push_back({ficha, {std::move(codigo), {}, {}}}); };
  if (Em(Trim(debito.campos.grupo), {"02", "04", "08"})) acha("001880");
  const auto& tipo = plano->tipoProcesso;
  const bool semTipo = tipo.empty() || tipo == "0";
  if (plano->valor.isZero()) acha("001860");
  if (semTipo) acha("001865");
  if (plano->processo.empty()) acha("001870");
  // The number check needs both a type and a number. Missing either one stops here, after its own
  // finding has been added.
  if (semTipo || plano->processo.empty()) return achados;
  // An empty code from the number check means the number passed.
  if (auto codigo = CodigoNumeroParcelamento(tipo, plano->processo, Trim(declaracao.cnpj)); !codigo.empty())
    acha(std::move(codigo));
  return achados;
}

}  // namespace korv
