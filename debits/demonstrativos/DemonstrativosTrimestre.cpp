/*
 * Builds the two balance statements of a previous-quarter debit with one shared routine and writes
 * nothing to the database. The routine sums the credits kept on the DEBITO row, reads the quotas'
 * credits from QUOTA, and derives each balance from the one before it. It then lays the amounts
 * out as labelled lines. The "a pagar" variant adds the instalment line, the final balance and a
 * closing text. Both variants add a notice when some of the debit's own credits are flagged as
 * zeroed.
 */
#include "debits/demonstrativos/DemonstrativosTrimestre.h"

#include "debits/demonstrativos/CreditosZerados.h"

namespace korv {

namespace {

// Puts kMarcaZero in front of the label when the matching credit is flagged as zeroed, so the mark
// appears on the line itself.
std::string Marcado(const char* rotulo, bool zerado) { return zerado ? std::string(kMarcaZero) + rotulo : rotulo; }

// A total over the limit counts as 0, as it is shown.
Money Limitado(const MoneyTotal& total) { return total.withinLimit() ? total.value() : Money{}; }

// aPagar chooses the title and whether the instalment lines and closing text are added. Each
// balance is the previous amount less a credit total, passed through Positivo. For example, a
// debit of 1.000,00 with own credits of 300,00 passes 700,00 for the balance in quotas, and quota
// credits of 250,00 then pass 450,00 for the debit's balance.
Demonstrativo Monta(const Database& db, const Mensagens& mensagens, const Row& debito, bool aPagar) {
  const auto id = debito.integer("Id_Debito");
  const Money valorDebito = debito.money("Va_Debito");
  const Money pagamentos = debito.money("Va_Pagamentos_DARF");
  const Money comDarf = debito.money("Va_Compensacao_Com_Darf");
  const Money semDarf = debito.money("Va_Compensacao_Sem_Darf");
  const Money suspensao = debito.money("Va_Exigibilidade_Suspensa");

  MoneyTotal proprios;
  // All four own-credit amounts go into one MoneyTotal. When that total is over the limit, the
  // credits line shows 0 and the balance in quotas is also set to 0, so no inflated figure is
  // used.
  for (const Money m : {pagamentos, comDarf, semDarf, suspensao}) proprios.add(m);
  const Money creditosDebito = Limitado(proprios);
  const Money saldoEmQuotas = proprios.withinLimit() ? Positivo(valorDebito - creditosDebito) : Money{};

  MoneyTotal pagamentosQuotas, compensacoesQuotas, creditosQuotas;
  // Each quota adds its DARF payments and its compensation with DARF to their own totals, and adds
  // all three credit columns to creditosQuotas. Compensation without DARF therefore has no line of
  // its own but still counts in the quotas' credits.
  db.each("SELECT Va_Pagamentos_DARF, Va_Compensacao_Com_Darf, Va_Compensacao_Sem_Darf FROM QUOTA WHERE Id_Debito = ?",
          {id}, [&](const Row& q) {
            pagamentosQuotas.add(q.money("Va_Pagamentos_DARF"));
            compensacoesQuotas.add(q.money("Va_Compensacao_Com_Darf"));
            for (const char* c : {"Va_Pagamentos_DARF", "Va_Compensacao_Com_Darf", "Va_Compensacao_Sem_Darf"})
              creditosQuotas.add(q.money(c));
          });
  // When the quotas' credits overflow the limit, the debit's balance shows 0.
  const Money saldoDebito = creditosQuotas.withinLimit() ? Positivo(saldoEmQuotas - creditosQuotas.value()) : Money{};

  // The debit's zeroed flags mark its lines and trigger text 002640. The quotas' zeroed flags only
  // mark the quota lines.
  const auto zerados = CreditosZeradosDoDebito(db, id);
  const auto zeradosQuotas = CreditosZeradosDasQuotas(db, id);

  Demonstrativo d{aPagar ? kTituloSaldoAPagar : kTituloSaldoDebito, {}, {}};
  d.linhas = {
      {"Débito Apurado", Mostrado(valorDebito)},
      {Marcado("Pagamento com DARF", zerados.pagamento), Mostrado(pagamentos)},
      {Marcado("Compensação de Pagamento Indevido ou a Maior", zerados.compensacaoComDarf), Mostrado(comDarf)},
      {"Outras Compensações", Mostrado(semDarf)},
      {"Suspensão", Mostrado(suspensao)},
      {"Créditos Vinculados ao Débito", Mostrado(creditosDebito)},
      {"Saldo a Pagar do Débito em Quotas", Mostrado(saldoEmQuotas)},
      {Marcado("Pagamento", zeradosQuotas.pagamento), Mostrado(Limitado(pagamentosQuotas)), "Quotas"},
      {Marcado("Compensações", zeradosQuotas.compensacaoComDarf), Mostrado(Limitado(compensacoesQuotas))},
      {"Créditos Vinculados às Quotas", Mostrado(Limitado(creditosQuotas))},
      {"Saldo do Débito", Mostrado(saldoDebito)},
  };
  if (zerados.algum()) d.textos.push_back(mensagens.MontaMensagem("002640"));
  // The "Saldo do Débito" statement ends here.
  if (!aPagar) return d;

  const Money parcelamento = debito.money("Va_Parcelamento_Formalizado");
  // The instalment is taken from the debit's balance after the quota credits, not from the balance
  // in quotas.
  const Money saldoAPagar = Positivo(saldoDebito - parcelamento);
  d.linhas.push_back({"Parcelamento", Mostrado(parcelamento)});
  d.linhas.push_back({"Saldo a Pagar do Débito", Mostrado(saldoAPagar)});
  // Text 001960 receives the final balance as shown.
  d.textos.push_back(mensagens.MontaMensagem("001960", {Mostrado(saldoAPagar)}));
  return d;
}

}  // namespace

Demonstrativo MontaSaldoDebitoTrimestre(const Database& db, const Mensagens& mensagens, const Row& debito) {
  return Monta(db, mensagens, debito, false);
}

Demonstrativo MontaSaldoAPagarTrimestre(const Database& db, const Mensagens& mensagens, const Row& debito) {
  return Monta(db, mensagens, debito, true);
}

}  // namespace korv
