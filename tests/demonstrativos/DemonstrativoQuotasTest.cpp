// The quota statement: balance, quota value and texts, and changing the
// quantity of quotas.
#include <gtest/gtest.h>

#include "debits/demonstrativos/DemonstrativoQuotas.h"
#include "tests/demonstrativos/AmbienteDemonstrativos.h"
#include "tests/support/GravacaoRecusada.h"

namespace korv {
namespace {

using teste::V;

// Each test gets a fresh environment holding one debit made by criaDebitoTrimestre. Tests that
// need separate databases build their own environment instead.
class DemonstrativoQuotasTest : public ::testing::Test {
 protected:
  DemonstrativoQuotasTest() { idDebito = amb.criaDebitoTrimestre(); }
  // Builds a new statement over the environment's database, messages and state. Tests open it
  // again after changing the debit through amb.altera.
  std::unique_ptr<DemonstrativoQuotas> abre() {
    return std::make_unique<DemonstrativoQuotas>(amb.db(), amb.mensagens, amb.estado);
  }
  // Reads the quantity straight from the stored debit, so checks see what was written rather than
  // what the screen shows.
  std::string armazenada() { return amb.debito().text("Nu_Qtd_Quotas"); }

  teste::AmbienteDemonstrativos amb;
  std::int64_t idDebito = 0;
};

// 2.900,00 over 3 is 966,666…, shown as 966,66, so the value is cut, not rounded. Being under
// 1.000,00, it brings text 002270. A balance under 2.000,00 brings 002260 with the balance
// instead, whatever the quantity. Payments above the debit give a balance of 0,00, never a
// negative one.
TEST_F(DemonstrativoQuotasTest, QuotaValueAndTextsFollowTheBalanceAndTheStoredQuantity) {
  struct Caso {
    const char* debito;
    const char* pagamentos;
    const char* quantidade;
    const char* saldo;
    const char* valorQuota;
    std::vector<teste::AmbienteDemonstrativos::Texto> textos;
  } casos[] = {
      {"1.500,00", "0,00", "", "1.500,00", "0,00", {{"002260", {"1.500,00"}}}},
      {"1.500,00", "0,00", "2", "1.500,00", "750,00", {{"002260", {"1.500,00"}}}},
      {"2.900,00", "0,00", "3", "2.900,00", "966,66", {{"002270"}}},
      {"2.900,00", "0,00", "2", "2.900,00", "1.450,00", {}},
      {"2.900,00", "0,00", "0", "2.900,00", "0,00", {}},
      {"3.000,00", "1.000,00", "2", "2.000,00", "1.000,00", {}},  // 2000 exactly: quotas allowed
      // Shown truncated to cents, and compared unrounded: 999,996…
      {"2.999,99", "0,00", "3", "2.999,99", "999,99", {{"002270"}}},
      {"100,00", "150,00", "2", "0,00", "0,00", {{"002260", {"0,00"}}}},
  };
  // Every case writes all three columns, so nothing left by the previous case changes the result.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.debito) + " / " + c.quantidade);
    amb.altera({{"Va_Debito", V(c.debito)}, {"Va_Pagamentos_DARF", V(c.pagamentos)}, {"Nu_Qtd_Quotas", c.quantidade}});
    const auto d = abre()->demonstrativo();
    EXPECT_EQ(d.titulo, "Demonstrativo do Saldo a Pagar do Débito em Quotas");
    EXPECT_EQ(d.valor("Saldo a Pagar do Débito em Quotas"), c.saldo);
    // An empty stored quantity is shown as "0".
    EXPECT_EQ(d.valor("Quantidade de Quotas"), *c.quantidade ? c.quantidade : "0");
    EXPECT_EQ(d.valor("Valor da Quota"), c.valorQuota);
    EXPECT_EQ(d.textos, amb.textos(c.textos));
  }
}

TEST_F(DemonstrativoQuotasTest, TheSumCountsTheDebitsOwnCreditsOnlyAndAboveTheLimitShowsZeros) {
  // The linked credits are payments 1.000,00, the two compensations 750,00 and suspension 250,00,
  // which gives 2.000,00. Installments, deduction and credits tied to quotas stay out, so the
  // balance is 8.000,00 and two quotas give 4.000,00 each.
  amb.altera({{"Va_Debito", V("10.000,00")},
              {"Va_Pagamentos_DARF", V("1.000,00")},
              {"Va_Compensacao_Com_Darf", V("500,00")},
              {"Va_Compensacao_Sem_Darf", V("250,00")},
              {"Va_Exigibilidade_Suspensa", V("250,00")},
              {"Va_Parcelamento_Formalizado", V("3.000,00")},
              {"Va_Deducao_Com_DARF", V("3.000,00")},
              {"Va_Creditos_Vinculados_Quotas", V("3.000,00")},
              {"Nu_Qtd_Quotas", "2"}});
  auto d = abre()->demonstrativo();
  EXPECT_EQ(d.valor("Débito Apurado"), "10.000,00");
  EXPECT_EQ(d.valor("Créditos Vinculados ao Débito"), "2.000,00");
  EXPECT_EQ(d.valor("Saldo a Pagar do Débito em Quotas"), "8.000,00");
  EXPECT_EQ(d.valor("Valor da Quota"), "4.000,00");

  amb.altera({{"Va_Pagamentos_DARF", V("999.999.999.999,99")}});
  d = abre()->demonstrativo();
  EXPECT_EQ(d.valor("Pagamento"), "999.999.999.999,99");
  EXPECT_EQ(d.valor("Créditos Vinculados ao Débito"), "0,00");
  EXPECT_EQ(d.valor("Saldo a Pagar do Débito em Quotas"), "0,00");
  EXPECT_EQ(d.valor("Valor da Quota"), "0,00");
}

TEST_F(DemonstrativoQuotasTest, ZeroValueRowsOfTheDebitMarkTheirLinesWhateverTheAmount) {
  struct Caso {
    const char* tabela;
    const char* coluna;
    const char* rotulo;
  } casos[] = {
      {"PAGAMENTO_COM_DARF", "Va_Pago_Debito", "(*) Pagamento"},
      {"COMPENSACAO_COM_DARF", "Va_Compensado_Debito", "(*) Compensações"},
      {"COMPENSACAO_SEM_DARF", "Va_Compensado_Debito", "(*) Outras Compensações"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabela);
    // A separate environment per table keeps each case's credit rows out of the others.
    teste::AmbienteDemonstrativos outro;
    const auto id = outro.criaDebitoTrimestre();
    outro.altera({{"Va_Debito", V("5,00")}});
    // A zero-value row marks the line even beside a 3,00 row. The line reads 0,00 and the balance
    // text still carries 5,00, so the rows' amounts do not enter the statement.
    outro.credito(c.tabela, c.coluna, id, "0,00");
    outro.credito(c.tabela, c.coluna, id, "3,00");
    const auto d = DemonstrativoQuotas(outro.db(), outro.mensagens, outro.estado).demonstrativo();
    EXPECT_EQ(d.valor(c.rotulo), "0,00");
    // Text 002640 for the marked line comes before the balance text.
    EXPECT_EQ(d.textos, outro.textos({{"002640"}, {"002260", {"5,00"}}}));
  }
}

TEST_F(DemonstrativoQuotasTest, AQuotaValueBelow1000IsStoredAndTheTextsRecomputed) {
  amb.altera({{"Va_Debito", V("2.900,00")}});
  auto tela = abre();
  // A quantity never stored reads "0", and with a 2.900,00 balance no text is shown.
  EXPECT_EQ(tela->quantidade(), "0");
  EXPECT_TRUE(tela->demonstrativo().textos.empty());

  tela->edita("3");
  // sai writes the quantity to both the database and the shared state. The same statement object
  // then shows the new quota value and text without being opened again.
  EXPECT_TRUE(tela->sai());
  EXPECT_EQ(armazenada(), "3");
  EXPECT_EQ(amb.estado.correntes.debito.qtdQuotas, "3");
  EXPECT_EQ(tela->demonstrativo().valor("Valor da Quota"), "966,66");
  EXPECT_EQ(tela->demonstrativo().textos, amb.textos({{"002270"}}));

  // Empty is 0: no division, no text.
  tela->edita("");
  EXPECT_TRUE(tela->sai());
  // The empty field is written as "0", not left empty.
  EXPECT_EQ(armazenada(), "0");
  EXPECT_EQ(tela->quantidade(), "0");
  EXPECT_EQ(tela->demonstrativo().valor("Valor da Quota"), "0,00");
  EXPECT_TRUE(tela->demonstrativo().textos.empty());
}

TEST_F(DemonstrativoQuotasTest, ABalanceBelow2000KeepsItsTextWhateverTheQuantity) {
  amb.altera({{"Va_Debito", V("1.500,00")}});
  auto tela = abre();
  tela->edita("2");
  EXPECT_TRUE(tela->sai());
  EXPECT_EQ(armazenada(), "2");
  // 1.500,00 over 2 is 750,00, below 1.000,00, yet only 002260 shows. Under 2.000,00 the balance
  // text replaces 002270.
  EXPECT_EQ(tela->demonstrativo().textos, amb.textos({{"002260", {"1.500,00"}}}));
}

TEST_F(DemonstrativoQuotasTest, AQuotaValueOf1000OrMoreAsksAndNoRestoresWithoutAskingAgain) {
  amb.altera({{"Va_Debito", V("2.900,00")}, {"Nu_Qtd_Quotas", "3"}});
  auto tela = abre();

  // respostas scripts the answers the question boxes receive, and caixas records each box shown
  // with its text and style.
  amb.ui.respostas = {resposta::kNo};
  // 2.900,00 over 2 is 1.450,00, at least 1.000,00, so leaving the field asks with message 002100
  // carrying that value.
  tela->edita("2");
  EXPECT_TRUE(tela->sai());
  ASSERT_EQ(amb.ui.caixas.size(), 1u);
  EXPECT_EQ(amb.ui.caixas[0].texto, amb.mensagens.MontaMensagem("002100", {"1.450,00"}));
  EXPECT_EQ(amb.ui.caixas[0].estilo, estilo::kYesNo + estilo::kQuestion);
  // Answering No puts the stored "3" back in the field and writes nothing, yet sai still returns
  // true.
  EXPECT_EQ(tela->quantidade(), "3");
  EXPECT_EQ(armazenada(), "3");
  // With the field restored, leaving again and closing ask nothing more, so the box count stays at
  // one.
  EXPECT_TRUE(tela->sai());
  tela->fecha();
  EXPECT_EQ(amb.ui.caixas.size(), 1u);

  // After Yes the quantity is written. At 1.450,00 per quota on a balance of 2.000,00 or more, no
  // text is shown.
  amb.ui.respostas = {resposta::kYes};
  tela->edita("2");
  EXPECT_TRUE(tela->sai());
  EXPECT_EQ(amb.ui.caixas.size(), 2u);
  EXPECT_EQ(armazenada(), "2");
  EXPECT_EQ(tela->demonstrativo().valor("Valor da Quota"), "1.450,00");
  EXPECT_TRUE(tela->demonstrativo().textos.empty());
}

TEST_F(DemonstrativoQuotasTest, AnythingButOneDigitPutsTheStoredQuantityBack) {
  amb.altera({{"Va_Debito", V("2.900,00")}, {"Nu_Qtd_Quotas", "3"}});
  auto tela = abre();
  // A letter, two digits, a sign, a trailing comma and a leading space all fail. sai returns false
  // and the field shows the stored "3" again, so the loop can reuse the same screen.
  for (const char* texto : {"a", "12", "-1", "2,", " 2x"}) {
    SCOPED_TRACE(texto);
    tela->edita(texto);
    EXPECT_FALSE(tela->sai());
    EXPECT_EQ(tela->quantidade(), "3");
    EXPECT_EQ(armazenada(), "3");
  }
  // filtra passes a digit through and turns any other character into 0.
  EXPECT_EQ(tela->filtra('7'), '7');
  EXPECT_EQ(tela->filtra('a'), 0);
  EXPECT_EQ(tela->filtra(','), 0);
}

TEST_F(DemonstrativoQuotasTest, AFailedWriteShowsTheStoredQuantity) {
  amb.altera({{"Va_Debito", V("2.900,00")}, {"Nu_Qtd_Quotas", "3"}});
  auto tela = abre();
  {
    // While recusa lives, writes to table DEBITO fail and sai throws ErroBanco instead of
    // returning.
    teste::GravacaoRecusada recusa(amb.db(), "DEBITO");
    tela->edita("4");
    EXPECT_THROW(tela->sai(), ErroBanco);
  }
  // After the failure the field and the database both hold the stored "3". The shared state keeps
  // "0", untouched by the failed write.
  EXPECT_EQ(tela->quantidade(), "3");
  EXPECT_EQ(armazenada(), "3");
  EXPECT_EQ(amb.estado.correntes.debito.qtdQuotas, "0");
  EXPECT_EQ(tela->demonstrativo().valor("Quantidade de Quotas"), "3");
}

}  // namespace
}  // namespace korv
