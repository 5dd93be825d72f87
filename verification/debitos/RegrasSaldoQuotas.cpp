/*
 * Checks a previous-quarter debit's balance in quotas. It takes the debit's credits, subtracts
 * them and then the quotas' credits, and tests the remainders against zero, the instalment plan
 * and the number of quotas the debit declares. SaldoDaQuota does one quota's check; SaldoEmQuotas
 * does the whole statement.
 */
#include "verification/debitos/RegrasSaldoQuotas.h"

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"
#include "verification/debitos/CamposVerificados.h"

namespace korv {

namespace {

Soma CreditosDaQuota(const QuotaVerificada& q) {
  return Soma(q.pagamentosDarf).mais(q.compensacaoComDarf).mais(q.compensacaoSemDarf);
}

}  // namespace

AchadosDebito SaldoDaQuota(const DebitoVerificado& debito, const std::string& numeroQuota, bool quotaTemCompensacao) {
  const auto& t = debito.totais;
  // A quota that has compensations is skipped entirely.
  if (quotaTemCompensacao) return {};
  const auto creditos = Soma(t.creditosVinculadosQuotas)
                            .mais(t.exigibilidadeSuspensa)
                            .mais(t.compensacaoSemDarf)
                            .mais(t.compensacaoComDarf)
                            .mais(t.pagamentosDarf);
  // The comparison is exact with no tolerance: the debit less all its credits must equal the
  // formalised instalment, or the quota is reported.
  if (Soma(t.debito).menos(creditos) == Soma(t.parcelamentoFormalizado)) return {};
  // The quota's number goes into the text after "ª ", so quota "2" reads "ª 2".
  return {{"27", {"002650", {"ª " + Trim(numeroQuota)}, {}}}};
}

AchadosDebito SaldoEmQuotas(const DebitoVerificado& debito, const std::vector<QuotaVerificada>& quotas,
                            bool debitoTemCredito) {
  const auto& t = debito.totais;
  const auto d = CamposDebito::De(debito);
  AchadosDebito achados;
  const auto acha = [&](const char* ficha, const char* codigo, std::vector<std::string> parametros = {}) {
    achados.push_back({ficha, {codigo, std::move(parametros), {}}});
  };
  const auto creditosDebito =
      Soma(t.exigibilidadeSuspensa).mais(t.pagamentosDarf).mais(t.compensacaoComDarf).mais(t.compensacaoSemDarf);
  Soma creditosQuotas;
  // The credits of every quota row are added in, whatever the declared quantity.
  for (const auto& q : quotas) creditosQuotas.mais(CreditosDaQuota(q));
  if (!creditosDebito.dentroDoLimite() || !creditosQuotas.dentroDoLimite()) acha("27", "000010");

  const auto saldo = Soma(t.debito).menos(creditosDebito);
  const auto restante = Soma(saldo).menos(creditosQuotas);
  // Three separate checks, each with a tolerance of -1. On form "28" the remainder after the
  // instalment is tested, on form "27" the remainder after the quotas, and on form "26" the
  // balance before the quotas.
  if (Soma(restante).menos(t.parcelamentoFormalizado).menor(-1)) acha("28", "001950");
  if (restante.menor(-1)) acha("27", "001945");
  if (saldo.menor(-1)) acha("26", "001945");

  const auto aPagar = saldo.positiva();
  // The declared number of quotas, read as digits. Only 2 and 3 are accepted.
  const int quantidade = DigitsValue(debito.campos.qtdQuotas);
  if (quotas.empty() && !debitoTemCredito) acha("27", "002130");
  if (quantidade != 2 && quantidade != 3) acha("27", "002670");
  // Below 2000 the finding shows the amount. Otherwise a group "01" or "05" quarterly debit must
  // reach 1000 per quota: with 3 quotas, 2500 is flagged and 3000 is not.
  if (aPagar.menor(2000)) acha("26", "002260", {aPagar.valor().format()});
  else if (quantidade != 0 && Em(d.grupo, {"01", "05"}) && d.periodicidade == "T" && aPagar.menor(1000LL * quantidade))
    acha("26", "002110");

  // Each quota is checked only when the rows match the declared count. A mismatch gives "002140",
  // except when there are no rows and a zero count.
  if (!quotas.empty() && quotas.size() == static_cast<std::size_t>(quantidade)) {
    for (const auto& q : quotas) {
      if (q.numero == "3" && quantidade == 2) acha("27", "002660");
      // Paid beyond the balance's share: paid × quantity > balance, exact.
      if (CreditosDaQuota(q).vezes(quantidade).maior(aPagar)) acha("27", "002280", {q.numero});
    }
  } else if (!quotas.empty() || quantidade != 0) {
    acha("27", "002140");
  }
  return achados;
}

}  // namespace korv
