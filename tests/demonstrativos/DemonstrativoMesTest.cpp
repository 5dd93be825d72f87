// The balance statement of a month debit and its CIDE variant.
#include <gtest/gtest.h>

#include "debits/demonstrativos/DemonstrativosDebito.h"
#include "tests/demonstrativos/AmbienteDemonstrativos.h"

namespace korv {
namespace {

using teste::DebitoDoMes;
using teste::V;

// Each monta() reads the current debit back from the database by id and builds its balance
// statement, so every amb.altera before it is seen; rotulos lists the captions in order.
class DemonstrativoMesTest : public ::testing::Test {
 protected:
  Demonstrativo monta() {
    return MontaSaldoAPagar(amb.db(), amb.mensagens, *LeDebitoDemonstrativo(amb.db(), amb.estado.correntes.debito.id));
  }
  std::vector<std::string> rotulos(const Demonstrativo& d) {
    std::vector<std::string> r;
    for (const auto& l : d.linhas) r.push_back(l.rotulo);
    return r;
  }

  teste::AmbienteDemonstrativos amb;
};

// The captions depend on the debit's group: 09 adds "Dedução com DARF" and 10 drops
// "Parcelamento". The credits still sum 100+50+25+10+5+1 = 191 in every group, leaving 1.000 − 191
// = 809, which text 001960 repeats.
TEST_F(DemonstrativoMesTest, LinesSumAndBalanceOfEachGroupsStatement) {
  struct Caso {
    const char* grupo;
    const char* receita;
    std::vector<std::string> rotulos;
  } casos[] = {
      {"02", "056101",
       {"Débito Apurado", "Pagamento", "Compensações", "Outras Compensações", "Parcelamento", "Suspensão",
        "Créditos Vinculados ao Débito", "Saldo a Pagar do Débito"}},
      {"09", "874101",
       {"Débito Apurado", "Pagamento", "Compensações", "Outras Compensações", "Dedução com DARF", "Parcelamento",
        "Suspensão", "Créditos Vinculados ao Débito", "Saldo a Pagar do Débito"}},
      {"10", "106801",
       {"Débito Apurado", "Pagamento", "Compensações", "Outras Compensações", "Suspensão",
        "Créditos Vinculados ao Débito", "Saldo a Pagar do Débito"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.grupo);
    amb.criaDebito(DebitoDoMes(c.grupo, c.receita));
    amb.altera({{"Va_Debito", V("1.000,00")},
                {"Va_Pagamentos_DARF", V("100,00")},
                {"Va_Compensacao_Com_Darf", V("50,00")},
                {"Va_Compensacao_Sem_Darf", V("25,00")},
                {"Va_Exigibilidade_Suspensa", V("10,00")},
                {"Va_Parcelamento_Formalizado", V("5,00")},
                {"Va_Deducao_Com_DARF", V("1,00")}});
    const auto d = monta();
    EXPECT_EQ(d.titulo, "Demonstrativo do Saldo a Pagar do Débito");
    EXPECT_EQ(rotulos(d), c.rotulos);
    EXPECT_EQ(d.valor("Suspensão"), "10,00");
    EXPECT_EQ(d.valor("Créditos Vinculados ao Débito"), "191,00");
    EXPECT_EQ(d.valor("Saldo a Pagar do Débito"), "809,00");
    EXPECT_EQ(d.textos, amb.textos({{"001960", {"809,00"}}}));
  }
}

TEST_F(DemonstrativoMesTest, BalanceNotPositiveAndSumAboveTheLimitShowZero) {
  struct Caso {
    const char* debito;
    const char* pagamentos;
    const char* suspensao;
    const char* soma;
    const char* saldo;
  } casos[] = {
      {"100,00", "100,00", "0,00", "100,00", "0,00"},
      {"100,00", "80,00", "30,00", "110,00", "0,00"},
      {"100,00", "999.999.999.999,99", "0,00", "999.999.999.999,99", "0,00"},
      {"100,00", "999.999.999.999,99", "0,01", "0,00", "0,00"},
  };
  // One debit is reused, and each case overwrites its three columns.
  amb.criaDebito(DebitoDoMes("02", "056101"));
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.pagamentos) + " + " + c.suspensao);
    amb.altera({{"Va_Debito", V(c.debito)},
                {"Va_Pagamentos_DARF", V(c.pagamentos)},
                {"Va_Exigibilidade_Suspensa", V(c.suspensao)}});
    const auto d = monta();
    EXPECT_EQ(d.valor("Pagamento"), c.pagamentos);
    EXPECT_EQ(d.valor("Créditos Vinculados ao Débito"), c.soma);
    EXPECT_EQ(d.valor("Saldo a Pagar do Débito"), c.saldo);
    EXPECT_EQ(d.textos, amb.textos({{"001960", {c.saldo}}}));
  }
}

// Zero-value credit rows are marked "(*)" only on debits of 10,00 or more that are not in quotas,
// and then text 002640 comes first. Compensações has no row here, so it stays unmarked.
TEST_F(DemonstrativoMesTest, ZeroValueRowsAreMarkedOnDebitsOf10OrMoreNotInQuotas) {
  struct Caso {
    const char* debito;
    bool emQuotas;
    bool marcado;
  } casos[] = {
      {"5,00", false, false},
      {"9,99", false, false},
      {"10,00", false, true},
      {"3.000,00", false, true},
      {"3.000,00", true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.debito) + (c.emQuotas ? " em quotas" : ""));
    const auto id = amb.criaDebito(DebitoDoMes("01", "236201"));
    amb.altera({{"Va_Debito", V(c.debito)}, {"In_saldo_quotas", c.emQuotas}});
    amb.credito("PAGAMENTO_COM_DARF", "Va_Pago_Debito", id, "0,00");
    amb.credito("COMPENSACAO_SEM_DARF", "Va_Compensado_Debito", id, "0,00");
    const auto d = monta();
    EXPECT_EQ(d.valor("(*) Pagamento"), c.marcado ? "0,00" : "");
    EXPECT_EQ(d.valor("(*) Outras Compensações"), c.marcado ? "0,00" : "");
    EXPECT_EQ(d.valor("Compensações"), "0,00");
    ASSERT_FALSE(d.textos.empty());
    EXPECT_EQ(d.textos.front() == amb.mensagens.MontaMensagem("002640"), c.marcado);
    EXPECT_EQ(d.textos.size(), c.marcado ? 2u : 1u);
  }
}

// Had the other debit's zero rows been read, this 50,00 debit would get the "(*)" marks and text
// 002640; the single 001960 text shows they were not.
TEST_F(DemonstrativoMesTest, AStatementReadsOnlyItsOwnDebitsRows) {
  const auto outro = amb.criaDebito(DebitoDoMes("02", "056101"));
  amb.credito("PAGAMENTO_COM_DARF", "Va_Pago_Debito", outro, "0,00");
  amb.credito("COMPENSACAO_COM_DARF", "Va_Compensado_Debito", outro, "0,00");
  amb.criaDebito(DebitoDoMes("02", "056101"));
  amb.altera({{"Va_Debito", V("50,00")}});
  const auto d = monta();
  EXPECT_EQ(d.valor("Pagamento"), "0,00");
  EXPECT_EQ(d.valor("Compensações"), "0,00");
  EXPECT_EQ(d.textos, amb.textos({{"001960", {"50,00"}}}));
}

// In quotas, the whole debit is shown as the balance. The caption changes to "Saldo a Pagar em
// Quotas" for most pairs, but not for group 06 with revenue 192101 or group 02. Text 002340 names
// the quota's due month, June for this March declaration, while the 1.999,99 group 05 case gets
// 002390 with no month.
TEST_F(DemonstrativoMesTest, TheBalanceInQuotasHasItsCaptionAndItsText) {
  struct Caso {
    const char* grupo;
    const char* receita;
    const char* debito;
    const char* rotulo;
    std::vector<teste::AmbienteDemonstrativos::Texto> textos;
  } casos[] = {
      {"01", "022001", "2.000,00", "Saldo a Pagar em Quotas", {{"002340", {"Junho"}}}},
      {"05", "203001", "1.999,99", "Saldo a Pagar em Quotas", {{"002390"}}},
      {"09", "874101", "2.500,00", "Saldo a Pagar em Quotas", {{"002340", {"Junho"}}}},
      {"06", "800201", "2.500,00", "Saldo a Pagar em Quotas", {{"002340", {"Junho"}}}},
      {"06", "192101", "2.500,00", "Saldo a Pagar do Débito", {{"002340", {"Junho"}}}},
      {"02", "056101", "2.500,00", "Saldo a Pagar do Débito", {{"002340", {"Junho"}}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.grupo) + " " + c.receita);
    amb.criaDebito(DebitoDoMes(c.grupo, c.receita));
    amb.altera({{"Va_Debito", V(c.debito)}, {"In_saldo_quotas", true}});
    const auto d = monta();
    EXPECT_EQ(d.valor(c.rotulo), c.debito);
    EXPECT_EQ(d.textos, amb.textos(c.textos));
  }
}

// From a December declaration, the due month of the quotas falls in the following year.
TEST_F(DemonstrativoMesTest, TheQuotaDueMonthOfADecemberDeclarationIsMarchOfTheNextYear) {
  amb.criaDeclaracao("201412");
  amb.criaDebito(DebitoDoMes("01", "022001"));
  amb.altera({{"Va_Debito", V("9.000,00")}, {"In_saldo_quotas", true}});
  EXPECT_EQ(monta().textos, amb.textos({{"002340", {"Março do próximo ano"}}}));
}

}  // namespace
}  // namespace korv
