/*
 * Adds the debit's six credit totals and compares them with the debit. Credits beyond the debit's
 * value are flagged, and when the balance goes into quotas the size of the balance left to pay is
 * judged.
 */
#include "verification/debitos/RegrasSaldoDebito.h"

#include "verification/debitos/CamposVerificados.h"

namespace korv {

AchadosDebito RegrasSaldoDebito(const DebitoVerificado& debito, const std::string& mesAposProximoTrimestre) {
  const auto& t = debito.totais;
  AchadosDebito achados;
  const auto creditos = Soma{}
                            .mais(t.pagamentosDarf)
                            .mais(t.exigibilidadeSuspensa)
                            .mais(t.parcelamentoFormalizado)
                            .mais(t.compensacaoSemDarf)
                            .mais(t.compensacaoComDarf)
                            .mais(t.deducaoComDarf);
  // The credits' sum is tested on its own, so an out-of-range total is reported even when the
  // balance test below also fires.
  if (!creditos.dentroDoLimite()) achados.push_back({"17", {"000010", {}, {}}});
  const auto saldo = Soma(t.debito).menos(creditos);
  // One unit of tolerance: a balance of -1 passes, anything below it is flagged.
  if (saldo.menor(-1)) achados.push_back({"17", {"001950", {}, {}}});
  if (!debito.campos.saldoEmQuotas) return achados;
  // A negative balance counts as nothing to pay, so the quota rules below only look at a positive
  // remainder.
  const auto aPagar = saldo.positiva();
  // From 2000 upward the finding names the month that takes the quotas. Between 0 and 2000 a
  // different code applies, and a zero balance gets no finding.
  if (!aPagar.menor(2000)) achados.push_back({"17", {"001535", {mesAposProximoTrimestre}, {}}});
  else if (aPagar.maior(0)) achados.push_back({"17", {"002395", {}, {}}});
  return achados;
}

}  // namespace korv
