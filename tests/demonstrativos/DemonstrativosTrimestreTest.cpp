// The two balance statements of a previous-quarter debit.
#include <gtest/gtest.h>

#include "debits/demonstrativos/DemonstrativosDebito.h"
#include "debits/demonstrativos/DemonstrativosTrimestre.h"
#include "tests/demonstrativos/AmbienteDemonstrativos.h"

namespace korv {
namespace {

using teste::V;

class DemonstrativosTrimestreTest : public ::testing::Test {
 protected:
  DemonstrativosTrimestreTest() {
    idDebito = amb.criaDebitoTrimestre();
    // Every test starts with a debit of 10.000,00 whose own credits add to 2.000,00: payments
    // 1.000,00, compensations 500,00 and 250,00, and suspension 250,00. That leaves 8.000,00 to
    // pay in quotas, plus 400,00 of installments.
    amb.altera({{"Va_Debito", V("10.000,00")},
                {"Va_Pagamentos_DARF", V("1.000,00")},
                {"Va_Compensacao_Com_Darf", V("500,00")},
                {"Va_Compensacao_Sem_Darf", V("250,00")},
                {"Va_Exigibilidade_Suspensa", V("250,00")},
                {"Va_Parcelamento_Formalizado", V("400,00")}});
  }
  // The balance statement is built from the debit row as amb.debito returns it.
  Demonstrativo saldoDebito() { return MontaSaldoDebitoTrimestre(amb.db(), amb.mensagens, amb.debito()); }
  Demonstrativo saldoAPagar() {
    // The balance-to-pay statement is built from LeDebitoDemonstrativo's read of the debit by id.
    // The result is dereferenced without a check, so the debit made in the constructor must exist.
    return MontaSaldoAPagar(amb.db(), amb.mensagens, *LeDebitoDemonstrativo(amb.db(), idDebito));
  }
  // Creates quota number numero and sets its three credit totals. It returns the id so a test can
  // change those totals later.
  std::int64_t quota(int numero, const char* pagamentos, const char* comDarf, const char* semDarf) {
    const auto id = amb.criaQuota(numero);
    amb.alteraQuota(id, {{"Va_Pagamentos_DARF", V(pagamentos)},
                         {"Va_Compensacao_Com_Darf", V(comDarf)},
                         {"Va_Compensacao_Sem_Darf", V(semDarf)}});
    return id;
  }

  teste::AmbienteDemonstrativos amb;
  std::int64_t idDebito = 0;
};

TEST_F(DemonstrativosTrimestreTest, TheStepsFromTheDebitToTheBalanceToPay) {
  // The quota credits add to 3.600,00. Pagamento sums the payments 1.000,00 and 2.000,00 to
  // 3.000,00, and Compensações takes only the com-DARF 500,00, leaving the 100,00 out.
  quota(1, "1.000,00", "500,00", "100,00");
  quota(2, "2.000,00", "0,00", "0,00");
  for (const auto& d : {saldoDebito(), saldoAPagar()}) {
    SCOPED_TRACE(d.titulo);
    EXPECT_EQ(d.valor("Débito Apurado"), "10.000,00");
    EXPECT_EQ(d.valor("Pagamento com DARF"), "1.000,00");
    EXPECT_EQ(d.valor("Compensação de Pagamento Indevido ou a Maior"), "500,00");
    EXPECT_EQ(d.valor("Créditos Vinculados ao Débito"), "2.000,00");
    EXPECT_EQ(d.valor("Saldo a Pagar do Débito em Quotas"), "8.000,00");
    EXPECT_EQ(d.valor("Pagamento"), "3.000,00");
    EXPECT_EQ(d.valor("Compensações"), "500,00");
    EXPECT_EQ(d.valor("Créditos Vinculados às Quotas"), "3.600,00");
    // 8.000,00 less 3.600,00 gives 4.400,00, the same in both statements.
    EXPECT_EQ(d.valor("Saldo do Débito"), "4.400,00");
  }
  const auto saldo = saldoDebito();
  EXPECT_EQ(saldo.titulo, "Demonstrativo do Saldo do Débito");
  // The balance statement shows no installments value and no text.
  EXPECT_EQ(saldo.valor("Parcelamento"), "");
  EXPECT_TRUE(saldo.textos.empty());

  const auto aPagar = saldoAPagar();
  EXPECT_EQ(aPagar.titulo, "Demonstrativo do Saldo a Pagar do Débito");
  EXPECT_EQ(aPagar.valor("Parcelamento"), "400,00");
  // 4.400,00 less 400,00 of installments gives 4.000,00, carried by text 001960.
  EXPECT_EQ(aPagar.valor("Saldo a Pagar do Débito"), "4.000,00");
  EXPECT_EQ(aPagar.textos, amb.textos({{"001960", {"4.000,00"}}}));
}

TEST_F(DemonstrativosTrimestreTest, WithoutQuotasTheQuotaLinesAreZero) {
  const auto d = saldoAPagar();
  EXPECT_EQ(d.valor("Pagamento"), "0,00");
  EXPECT_EQ(d.valor("Compensações"), "0,00");
  EXPECT_EQ(d.valor("Créditos Vinculados às Quotas"), "0,00");
  EXPECT_EQ(d.valor("Saldo do Débito"), "8.000,00");
  // Without quotas the balance stays 8.000,00, and only the 400,00 of installments comes off it.
  EXPECT_EQ(d.valor("Saldo a Pagar do Débito"), "7.600,00");
}

TEST_F(DemonstrativosTrimestreTest, BalancesThatAreNotPositiveAndAmountsAboveTheLimitShowZero) {
  struct Caso {
    const char* pagamentos;
    const char* quotaPagamentos;
    const char* parcelamento;
    const char* creditosDebito;
    const char* saldoEmQuotas;
    const char* creditosQuotas;
    const char* saldoDebito;
    const char* saldoAPagar;
  } casos[] = {
      {"1.000,00", "8.000,00", "0,00", "2.000,00", "8.000,00", "8.000,00", "0,00", "0,00"},
      {"1.000,00", "7.000,00", "1.500,00", "2.000,00", "8.000,00", "7.000,00", "1.000,00", "0,00"},
      {"9.500,00", "100,00", "0,00", "10.500,00", "0,00", "100,00", "0,00", "0,00"},
      {"999.999.999.999,99", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"},
      {"1.000,00", "999.999.999.999,99", "0,00", "2.000,00", "8.000,00", "999.999.999.999,99", "0,00", "0,00"},
  };
  // One quota serves every case. Only its sem-DARF compensation is rewritten, and its other two
  // totals stay 0,00.
  const auto idQuota = quota(1, "0,00", "0,00", "0,00");
  // Quota credits of 8.000,00 leave 0,00. Credits of 7.000,00 leave 1.000,00, and 1.500,00 of
  // installments would push that below zero, so it shows 0,00. Payments of 9.500,00 bring the
  // debit's credits to 10.500,00, over the debit, so the balance in quotas is 0,00. A payment at
  // the limit makes the sum pass it, and both lines read 0,00. A lone quota credit at the limit
  // still shows in full.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.pagamentos) + " / " + c.quotaPagamentos);
    amb.altera({{"Va_Pagamentos_DARF", V(c.pagamentos)}, {"Va_Parcelamento_Formalizado", V(c.parcelamento)}});
    amb.alteraQuota(idQuota, {{"Va_Compensacao_Sem_Darf", V(c.quotaPagamentos)}});
    const auto d = saldoAPagar();
    EXPECT_EQ(d.valor("Créditos Vinculados ao Débito"), c.creditosDebito);
    EXPECT_EQ(d.valor("Saldo a Pagar do Débito em Quotas"), c.saldoEmQuotas);
    EXPECT_EQ(d.valor("Créditos Vinculados às Quotas"), c.creditosQuotas);
    EXPECT_EQ(d.valor("Saldo do Débito"), c.saldoDebito);
    EXPECT_EQ(d.valor("Saldo a Pagar do Débito"), c.saldoAPagar);
  }
}

// Of the debit's own tables, payments and com-DARF compensation mark their line, and sem-DARF
// compensation marks none. Quota tables mark Pagamento and Compensações the same way, but unlike
// the debit's rows they never bring text 002640.
TEST_F(DemonstrativosTrimestreTest, ZeroValueRowsMarkTheirLinesAndOnlyTheDebitsOwnRowsGiveTheText) {
  struct Caso {
    const char* tabela;
    const char* coluna;
    bool daQuota;
    const char* rotulo;  // nullptr: no line is marked
  } casos[] = {
      {"PAGAMENTO_COM_DARF", "Va_Pago_Debito", false, "(*) Pagamento com DARF"},
      {"COMPENSACAO_COM_DARF", "Va_Compensado_Debito", false, "(*) Compensação de Pagamento Indevido ou a Maior"},
      {"COMPENSACAO_SEM_DARF", "Va_Compensado_Debito", false, nullptr},
      {"QUOTA_PAGAMENTO_COM_DARF", "Va_Pago_Debito", true, "(*) Pagamento"},
      {"QUOTA_COMPENSACAO_COM_DARF", "Va_Compensado_Debito", true, "(*) Compensações"},
      {"QUOTA_COMPENSACAO_SEM_DARF", "Va_Compensado_Debito", true, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabela);
    teste::AmbienteDemonstrativos outro;
    const auto id = outro.criaDebitoTrimestre();
    outro.altera({{"Va_Debito", V("5,00")}});
    // A quota exists in every case, so the quota lines are present even when the row belongs to
    // the debit.
    const auto idQuota = outro.criaQuota(1);
    // Quota rows are tied to the quota through Id_Quota instead of the debit id.
    if (c.daQuota)
      outro.credito(c.tabela, c.coluna, idQuota, "0,00", "Id_Quota");
    else
      outro.credito(c.tabela, c.coluna, id, "0,00");
    // Both statements must give the same marks and text for the same rows.
    for (const auto& d : {MontaSaldoDebitoTrimestre(outro.db(), outro.mensagens, outro.debito()),
                          MontaSaldoAPagarTrimestre(outro.db(), outro.mensagens, outro.debito())}) {
      SCOPED_TRACE(d.titulo);
      int marcadas = 0;
      // Counts captions that start with "(*) ", using rfind at position 0 as a prefix test.
      for (const auto& linha : d.linhas) marcadas += linha.rotulo.rfind("(*) ", 0) == 0;
      EXPECT_EQ(marcadas, c.rotulo ? 1 : 0);
      if (c.rotulo) {
        EXPECT_EQ(d.valor(c.rotulo), "0,00");
      }
      // The text counts as present only when the first one is 002640.
      const bool texto = !d.textos.empty() && d.textos.front() == outro.mensagens.MontaMensagem("002640");
      EXPECT_EQ(texto, !c.daQuota);
    }
  }
}

}  // namespace
}  // namespace korv
