/*
 * Checks a previous-quarter debit's revenue code against the declaration's taxation form,
 * inactivity and qualification, and returns the findings on form "20". Only debits without SCP and
 * of the declaration's year are checked; any other debit yields no findings.
 */
#include "verification/debitos/RegrasDebitoTrimestre.h"

#include "verification/debitos/CamposVerificados.h"

namespace korv {

AchadosDebito RegrasDebitoTrimestre(const DebitoVerificado& debito, const DeclaracaoCorrente& declaracao) {
  const auto d = CamposDebito::De(debito);
  const auto decl = CamposDeclaracao::De(declaracao);
  AchadosDebito achados;
  if (!d.semScp() || d.ano != decl.ano) return achados;
  const auto& c = d.receita;
  const auto& f = decl.forma;
  // An inactive declaration never gets "002050". Otherwise any form but "0" rejects the first four
  // codes, forms "2" and "3" add two more, and form "3" adds two others.
  if (!decl.inativa &&
      ((f != "0" && Em(c, {"022001", "601201", "159901", "203001"})) ||
       (Em(f, {"2", "3"}) && Em(c, {"208901", "237201"})) || (f == "3" && Em(c, {"562501", "237203"}))))
    achados.push_back({"20", {"002050", {}, {}}});
  if (decl.qualificacao != "01" && Em(c, {"159901", "203001"})) achados.push_back({"20", {"002680", {}, {}}});
  return achados;
}

}  // namespace korv
