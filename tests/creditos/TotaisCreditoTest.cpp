// The totals kept on debits and quotas, always recomputed from the rows.
#include <gtest/gtest.h>

#include "debits/creditos/MolduraCredito.h"
#include "debits/creditos/PartePagamento.h"
#include "debits/creditos/TotaisCredito.h"
#include "tests/creditos/AmbienteCreditos.h"
#include "tests/creditos/Preenchimento.h"

namespace korv {
namespace {

using teste::V;

class TotaisCredito : public ::testing::Test {
 protected:
  TotaisCredito() {
    amb.criaDeclaracao("201403");
    idDebito = amb.criaDebito();
    amb.db().execute("UPDATE DEBITO SET Va_Debito = ? WHERE Id_Debito = ?", {V("120,00"), idDebito});
  }
  std::unique_ptr<MolduraCredito> abre(ContextoCredito contexto = ContextoCredito::DebitoMes) {
    return std::make_unique<MolduraCredito>(amb.ambiente(contexto),
                                            std::make_unique<PartePagamento>(amb.ambiente(contexto)));
  }
  Money totalDebito(const char* coluna) { return amb.debito().money(coluna); }
  void insere(const char* tabela, std::int64_t id, const char* colunaValor, const char* valor) {
    amb.db().execute(std::string("INSERT INTO ") + tabela + " (Id_Debito, " + colunaValor + ") VALUES (?, ?)",
                     {id, V(valor)});
  }

  teste::AmbienteCreditos amb;
  std::int64_t idDebito = 0;
};

TEST_F(TotaisCredito, FollowIncludeAlterAndDelete) {
  auto moldura = abre();
  EXPECT_EQ(moldura->rotuloTotal(), "Total Pago do Débito:    0,00");

  ASSERT_TRUE(teste::IncluiDarf(*moldura, "100,00", "100,00"));
  ASSERT_TRUE(teste::IncluiDarf(*moldura, "50,50", "80,00"));
  EXPECT_EQ(totalDebito("Va_Pagamentos_DARF"), V("150,50"));  // more than the debit's 120,00
  EXPECT_EQ(moldura->rotuloTotal(), "Total Pago do Débito:    150,50");

  moldura->altera();
  teste::Preenche(*moldura, {{ParteDarf::Valor, "20,25"}});
  ASSERT_TRUE(moldura->ok());
  EXPECT_EQ(totalDebito("Va_Pagamentos_DARF"), V("120,25"));

  amb.ui.respostas = {resposta::kYes, resposta::kYes};
  ASSERT_TRUE(moldura->exclui());
  EXPECT_EQ(totalDebito("Va_Pagamentos_DARF"), V("100,00"));
  ASSERT_TRUE(moldura->exclui());
  EXPECT_EQ(totalDebito("Va_Pagamentos_DARF"), Money{});
  EXPECT_EQ(moldura->rotuloTotal(), "Total Pago do Débito:    0,00");
  EXPECT_TRUE(amb.codigos() == std::vector<std::string>(2, kConfirmaExclusaoCredito));
}

TEST_F(TotaisCredito, AQuotaPaymentChangesTheQuotaAndTheDebitsQuotaTotalOnly) {
  insere("PAGAMENTO_COM_DARF", idDebito, "Va_Pago_Debito", "7,00");
  RecalculaTotal(amb.db(), TipoCredito::PagamentoDarf, DonoDoContexto(amb.estado.correntes, ContextoCredito::DebitoMes));
  const auto quota1 = amb.criaQuota(1);
  amb.db().execute("UPDATE QUOTA SET Va_Compensacao_Com_Darf = ?, Va_Credito_Vinculados = ? WHERE Id_Quota = ?",
                   {V("10,00"), V("10,00"), quota1});
  const auto quota2 = amb.criaQuota(2);
  amb.db().execute("UPDATE QUOTA SET Va_Compensacao_Sem_Darf = ? WHERE Id_Quota = ?", {V("5,00"), quota2});

  auto moldura = abre(ContextoCredito::Quota);
  ASSERT_TRUE(teste::IncluiDarf(*moldura, "30,00", "30,00"));

  EXPECT_EQ(moldura->rotuloTotal(), "Total Pago da Quota:    30,00");
  EXPECT_EQ(amb.conta("QUOTA_PAGAMENTO_COM_DARF", "Id_Quota", quota2), 1);
  EXPECT_EQ(amb.quota(quota2).money("Va_Pagamentos_DARF"), V("30,00"));
  EXPECT_EQ(amb.quota(quota2).money("Va_Credito_Vinculados"), V("35,00"));
  EXPECT_EQ(amb.quota(quota1).money("Va_Credito_Vinculados"), V("10,00"));
  EXPECT_EQ(totalDebito("Va_Creditos_Vinculados_Quotas"), V("45,00"));
  EXPECT_EQ(totalDebito("Va_Pagamentos_DARF"), V("7,00"));
}

TEST_F(TotaisCredito, OpeningTheScreenRecomputesAStaleTotal) {
  insere("PAGAMENTO_COM_DARF", idDebito, "Va_Pago_Debito", "12,34");
  amb.db().execute("UPDATE DEBITO SET Va_Pagamentos_DARF = ? WHERE Id_Debito = ?", {V("999,00"), idDebito});
  auto moldura = abre();
  EXPECT_EQ(totalDebito("Va_Pagamentos_DARF"), V("12,34"));
  EXPECT_EQ(moldura->total(), V("12,34"));
}

TEST_F(TotaisCredito, ClearingADebitsCreditsKeepsItsDeductionsAndItsInstalmentRow) {
  insere("PAGAMENTO_COM_DARF", idDebito, "Va_Pago_Debito", "1,00");
  insere("COMPENSACAO_COM_DARF", idDebito, "Va_Compensado_Debito", "2,00");
  insere("COMPENSACAO_SEM_DARF", idDebito, "Va_Compensado_Debito", "3,00");
  insere("SUSPENSAO", idDebito, "Va_Suspenso_Debito", "4,00");
  insere("DEDUCAO_COM_DARF", idDebito, "Va_Deducao_Debito", "6,00");
  amb.db().execute("UPDATE PARCELAMENTO_FORMALIZADO SET Nu_Processo = '12345678901234567', Va_Parcelado_Debito = ? "
                   "WHERE Id_Debito = ?",
                   {V("5,00"), idDebito});
  for (TipoCredito tipo : TodosTiposCredito())
    RecalculaTotal(amb.db(), tipo, DonoDoContexto(amb.estado.correntes, ContextoCredito::DebitoMes));
  const auto outro = amb.criaDebito();
  insere("PAGAMENTO_COM_DARF", outro, "Va_Pago_Debito", "1,00");

  LimpaCreditos(amb.db(), idDebito);

  for (const char* tabela : {"PAGAMENTO_COM_DARF", "COMPENSACAO_COM_DARF", "COMPENSACAO_SEM_DARF", "SUSPENSAO"})
    EXPECT_EQ(amb.conta(tabela, "Id_Debito", idDebito), 0) << tabela;
  EXPECT_EQ(amb.conta("DEDUCAO_COM_DARF", "Id_Debito", idDebito), 1);
  EXPECT_EQ(amb.conta("PAGAMENTO_COM_DARF", "Id_Debito", outro), 1);
  const auto parcelamento = *amb.db().first("SELECT * FROM PARCELAMENTO_FORMALIZADO WHERE Id_Debito = ?", {idDebito});
  EXPECT_EQ(parcelamento.text("Nu_Processo"), "");
  EXPECT_EQ(parcelamento.money("Va_Parcelado_Debito"), Money{});
  const auto debito = *amb.db().first("SELECT * FROM DEBITO WHERE Id_Debito = ?", {idDebito});
  for (TipoCredito tipo : TodosTiposCredito())
    EXPECT_EQ(debito.money(Descricao(tipo).totalDebito), Money{}) << Descricao(tipo).totalDebito;
  EXPECT_EQ(debito.money("Va_Debito"), V("120,00"));
}

TEST_F(TotaisCredito, ClearingJoinsTheCallersTransaction) {
  insere("PAGAMENTO_COM_DARF", idDebito, "Va_Pago_Debito", "1,00");
  {
    Transaction transacao(amb.db());
    LimpaCreditos(amb.db(), idDebito);
  }  // rolled back
  EXPECT_EQ(amb.conta("PAGAMENTO_COM_DARF", "Id_Debito", idDebito), 1);
}

TEST_F(TotaisCredito, HasCreditsCountsAnInstalmentOnlyWithAValue) {
  struct Caso {
    const char* nome;
    const char* tabela;  // a row of this table, or nullptr
    const char* colunaValor;
    const char* parcelado;
    bool esperado;
  } casos[] = {
      {"only its instalment row, of 0", nullptr, nullptr, "0,00", false},
      {"instalment with a value", nullptr, nullptr, "0,01", true},
      {"a payment", "PAGAMENTO_COM_DARF", "Va_Pago_Debito", "0,00", true},
      {"a compensation with DARF", "COMPENSACAO_COM_DARF", "Va_Compensado_Debito", "0,00", true},
      {"a compensation without DARF", "COMPENSACAO_SEM_DARF", "Va_Compensado_Debito", "0,00", true},
      {"a suspension of 0", "SUSPENSAO", "Va_Suspenso_Debito", "0,00", true},
      {"a deduction only", "DEDUCAO_COM_DARF", "Va_Deducao_Debito", "0,00", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto id = amb.criaDebito();
    if (c.tabela) insere(c.tabela, id, c.colunaValor, "0,00");
    amb.db().execute("UPDATE PARCELAMENTO_FORMALIZADO SET Va_Parcelado_Debito = ? WHERE Id_Debito = ?",
                     {V(c.parcelado), id});
    EXPECT_EQ(TemCreditos(amb.db(), id), c.esperado);
  }
}

}  // namespace
}  // namespace korv
