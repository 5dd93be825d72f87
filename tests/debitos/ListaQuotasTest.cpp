// The quota list of a previous-quarter debit: its header, including a quota
// with the debit's copies, the refusals, and deleting one with its credits.
#include <gtest/gtest.h>

#include "debits/quotas/ListaQuotas.h"
#include "tests/debitos/AmbienteDebitos.h"

namespace korv {
namespace {

using Campo = ListaQuotas::Campo;
using Codigos = std::vector<std::string>;

class ListaQuotasTest : public ::testing::Test {
 protected:
  // A previous-quarter IRPJ debit of a June declaration, made current.
  std::int64_t debitoCorrente() {
    amb.criaDeclaracao("201406");
    const auto id = amb.debito({{"In_Tipo", "2"}, {"In_Grupo_Tributo", "01"}, {"Co_Receita", "022001"},
                                {"In_Periodicidade", "T"}, {"In_Ano_Apuracao", "2014"}, {"In_Mes_Apuracao", "01"},
                                {"Nu_CNPJ_Estabelecimento", "000191"}, {"No_Pa", "2014/ 1º Trimestre"}});
    amb.estado.correntes.debito.carrega(*amb.db().first("SELECT * FROM DEBITO WHERE Id_Debito = ?", {id}));
    return id;
  }
  Row gravado() {
    return *amb.db().first("SELECT * FROM DEBITO WHERE Id_Debito = ?", {amb.estado.correntes.debito.id});
  }
  void inclui(ListaQuotas& lista, const char* numero) {
    lista.inclui();
    lista.escolheNumero(numero);
    EXPECT_TRUE(lista.confirma()) << numero;
  }

  teste::FakeUserInterface ui;
  teste::AmbienteDebitos amb{ui};
};

TEST_F(ListaQuotasTest, ShowsTheDebitsCodeAndTheQuarterBefore) {
  debitoCorrente();
  ListaQuotas lista(amb.db(), amb.mensagens, amb.estado);
  EXPECT_EQ(lista.receita().substr(0, 10), "0220-01 - ");
  EXPECT_GT(lista.receita().size(), 10u);
  EXPECT_EQ(lista.anoApuracao(), "2014");
  EXPECT_EQ(lista.trimestre(), "1º Trimestre");
  EXPECT_TRUE(lista.linhas().empty());
  EXPECT_EQ(lista.tomaFocoPedido(), Campo::Incluir);
  EXPECT_FALSE(lista.habilitado(Campo::Excluir));
}

TEST_F(ListaQuotasTest, AQuotaTakesTheDebitsCopiesAndBecomesCurrent) {
  const auto debito = debitoCorrente();
  ListaQuotas lista(amb.db(), amb.mensagens, amb.estado);
  inclui(lista, "3");
  inclui(lista, "1");
  ASSERT_EQ(lista.linhas().size(), 2u);
  EXPECT_EQ(lista.linhas()[0].numero, "1ª Quota");
  EXPECT_EQ(lista.linhas()[1].numero, "3ª Quota");
  EXPECT_EQ(lista.linhaAtual(), 0u);
  EXPECT_EQ(amb.estado.correntes.quota.numero, "1");
  EXPECT_TRUE(lista.tomaNavegacaoMudou());
  const auto quota = amb.quota(amb.estado.correntes.quota.id);
  EXPECT_EQ(quota.integer("Id_Debito"), debito);
  for (const char* coluna : {"In_Grupo_Tributo", "Nu_CNPJ_Estabelecimento", "Co_Receita", "In_Ano_Apuracao",
                             "In_Mes_Apuracao", "In_Dia_Apuracao", "In_Periodicidade"})
    EXPECT_EQ(quota.trimmed(coluna), gravado().trimmed(coluna)) << coluna;
  EXPECT_TRUE(ui.caixas.empty());
}

TEST_F(ListaQuotasTest, RefusesNoNumberAndARepeatedOne) {
  debitoCorrente();
  ListaQuotas lista(amb.db(), amb.mensagens, amb.estado);
  inclui(lista, "2");
  lista.inclui();
  EXPECT_FALSE(lista.confirma());
  EXPECT_EQ(amb.codigos(), Codigos{"002590"});
  EXPECT_EQ(lista.tomaFocoPedido(), Campo::Numero);
  ui.caixas.clear();
  lista.escolheNumero("2");
  EXPECT_FALSE(lista.confirma());
  EXPECT_EQ(amb.codigos(), Codigos{"002020"});
  EXPECT_EQ(lista.numero(), "");
  EXPECT_TRUE(lista.incluindo());
  lista.escolheNumero("4");
  EXPECT_EQ(lista.numero(), "");
  lista.cancela();
  EXPECT_EQ(lista.linhas().size(), 1u);
}

// The debit's total of its quotas' credits follows a deleted quota.
TEST_F(ListaQuotasTest, DeletingAQuotaTakesItsCreditsAndRecomputesTheDebitsTotal) {
  const auto debito = debitoCorrente();
  ListaQuotas lista(amb.db(), amb.mensagens, amb.estado);
  inclui(lista, "1");
  const auto primeira = amb.estado.correntes.quota.id;
  inclui(lista, "2");
  const auto segunda = amb.estado.correntes.quota.id;
  amb.db().execute("UPDATE QUOTA SET Va_Credito_Vinculados = ? WHERE Id_Quota = ?", {Money::FromCents(10000), primeira});
  amb.db().execute("UPDATE QUOTA SET Va_Credito_Vinculados = ? WHERE Id_Quota = ?", {Money::FromCents(2500), segunda});
  amb.db().execute("UPDATE DEBITO SET Va_Creditos_Vinculados_Quotas = ? WHERE Id_Debito = ?",
                   {Money::FromCents(12500), debito});
  amb.db().execute("INSERT INTO QUOTA_PAGAMENTO_COM_DARF (Id_Quota, Va_Pago_Debito) VALUES (?, 100)", {primeira});

  lista.seleciona(0);
  ui.respostas = {resposta::kNo};
  lista.exclui();
  EXPECT_EQ(amb.codigos(), Codigos{"000370"});
  EXPECT_EQ(lista.linhas().size(), 2u);
  ui.caixas.clear();

  ui.respostas = {resposta::kYes};
  lista.exclui();
  ASSERT_EQ(lista.linhas().size(), 1u);
  EXPECT_EQ(amb.estado.correntes.quota.id, segunda);
  EXPECT_TRUE(amb.db().query("SELECT * FROM QUOTA_PAGAMENTO_COM_DARF").empty());
  EXPECT_EQ(gravado().money("Va_Creditos_Vinculados_Quotas"), Money::FromCents(2500));

  ui.respostas = {resposta::kYes};
  lista.exclui();
  EXPECT_TRUE(lista.linhas().empty());
  EXPECT_EQ(amb.estado.correntes.quota.id, 0);
  EXPECT_EQ(gravado().money("Va_Creditos_Vinculados_Quotas"), Money{});
  EXPECT_EQ(lista.tomaFocoPedido(), Campo::Incluir);
}

}  // namespace
}  // namespace korv
