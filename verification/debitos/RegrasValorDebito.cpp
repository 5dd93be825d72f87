/*
 * Judges a debit's amount by its type. It flags a zero amount, amounts too small or too large for
 * the kind of debit, and a quarterly month debit of group "01" or "05" whose small amount was put
 * into quotas.
 */
#include "verification/debitos/RegrasValorDebito.h"

#include <string>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"
#include "verification/debitos/CamposVerificados.h"

namespace korv {

AchadosDebito RegrasValorDebito(const DebitoVerificado& debito) {
  const auto d = CamposDebito::De(debito);
  const auto& t = debito.totais;
  const bool trimestreAnterior = Trim(debito.campos.tipo) == "2";
  const char* ficha = trimestreAnterior ? "20" : "10";
  AchadosDebito achados;
  const auto acha = [&](const char* codigo, std::vector<std::string> parametros = {}) {
    achados.push_back({ficha, {codigo, std::move(parametros), {}}});
  };
  const Soma valor(t.debito);
  if (t.debito.isZero()) {
    // The group read as a number names the tax: "04" or lower gives "imposto", "05" and above
    // "contribuição".
    acha("001450", {DigitsValue(d.grupo) <= 4 ? "imposto" : "contribuição"});
  } else if (trimestreAnterior) {
    // A previous-quarter amount above 0 and below 2000 is flagged, as is one over 1000000.
    if (valor.maior(0) && valor.menor(2000)) acha("002040");
    else if (valor.maior(1000000)) acha("001451");
  } else {
    const auto saldo = Soma(t.debito)
                           .menos(t.pagamentosDarf)
                           .menos(t.exigibilidadeSuspensa)
                           .menos(t.parcelamentoFormalizado)
                           .menos(t.compensacaoSemDarf)
                           .menos(t.compensacaoComDarf)
                           .menos(t.deducaoComDarf);
    // For a month debit, amounts between 0 and 1 are flagged. Amounts from 1 up to 10 are flagged
    // only while some balance stays unpaid after all six credits.
    if (valor.maior(0) && valor.menor(1)) acha("001465");
    else if (!valor.menor(1) && valor.menor(10) && saldo.maior(0)) acha("001460");
    else if (valor.maior(1000000)) acha("001451");
  }
  // This check is made independently of the chain above, so a month debit can get both "001460"
  // and "001540".
  if (!trimestreAnterior && d.periodicidade == "T" && Em(d.grupo, {"01", "05"}) && debito.campos.saldoEmQuotas &&
      !valor.menor(0) && valor.menor(2000))
    acha("001540");
  return achados;
}

}  // namespace korv
