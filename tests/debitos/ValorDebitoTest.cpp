// The value screen: the guidance above the amount, the amount saved on
// leaving, and the two check boxes of the IRPJ/CSLL screen.
#include <gtest/gtest.h>

#include "debits/creditos/TotaisCredito.h"
#include "debits/debitos/TextoOrientacao.h"
#include "debits/debitos/ValorDebito.h"
#include "tests/debitos/AmbienteDebitos.h"
#include "tests/support/GravacaoRecusada.h"

namespace korv {
namespace {

using Codigos = std::vector<std::string>;

struct CasoOrientacao {
  DebitoOrientado debito;
  const char* texto;
};

TEST(TextoOrientacao, ByTypeGroupPeriodicityCodeAndKind) {
  const CasoOrientacao casos[] = {
      {{"2", "01", "T", "022001", "0"},
       " Total do Imposto Líquido a pagar apurado no período, antes de efetuadas as compensações"},
      {{"2", "05", "T", "237201", "0"},
       " Total da Contribuição Social Líquida a pagar no período, antes de efetuadas as compensações"},
      {{"2", "02", "M", "056101", "0"}, ""},
      {{"1", "01", "A", "243001", "0"},
       " Saldo do Imposto Líquido a pagar apurado no período, antes de efetuadas as compensações"},
      {{"1", "01", "A", "243010", "0"}, " Total do Imposto de Renda Postergado de Período de Apuração Anterior"},
      {{"1", "01", "T", "022001", "0"},
       " Total do Imposto Líquido a pagar apurado no período, antes de efetuadas as compensações"},
      {{"1", "01", "T", "022010", "0"}, " Total do Imposto de Renda Postergado de Período de Apuração Anterior"},
      {{"1", "01", "M", "236201", "0"},
       " Total do Imposto apurado mensalmente, antes de efetuadas as compensações"},
      {{"1", "01", "M", "331701", "0"}, " Total do Imposto apurado no período, antes de efetuadas as compensações"},
      {{"1", "01", "D", "990001", "0"}, " Total do Imposto apurado no período, antes de efetuadas as compensações"},
      {{"1", "05", "A", "677301", "0"},
       " Saldo da Contribuição Social Líquida a pagar apurada no período, antes de efetuadas as compensações"},
      {{"1", "05", "A", "677310", "0"}, " Total da Contribuição Social Postergada de Período de Apuração Anterior"},
      {{"1", "05", "T", "601210", "0"}, " Total da Contribuição Social Postergada de Período de Apuração Anterior"},
      {{"1", "05", "M", "248401", "0"},
       " Total da Contribuição Social apurada mensalmente, antes de efetuadas as compensações"},
      {{"1", "05", "T", "237201", "0"},
       " Total da Contribuição Social Líquida a pagar no período, antes de efetuadas as compensações"},
      {{"1", "05", "S", "990005", "0"},
       " Total da Contribuição Social Líquida a pagar no período, antes de efetuadas as compensações"},
      {{"1", "02", "M", "056101", "0"}, " Total do Imposto apurado no período, antes de efetuadas as compensações"},
      {{"1", "04", "X", "990004", "0"}, " Total do Imposto apurado no período, antes de efetuadas as compensações"},
      {{"1", "03", "M", "067801", "0"},
       " Total do Imposto apurado no período, registrado no Livro de Apuração do IPI"},
      {{"1", "06", "M", "810901", "0"}, " Total da Contribuição no período, antes de efetuadas as compensações"},
      {{"1", "07", "M", "217201", "0"}, " Total da Contribuição no período, antes de efetuadas as compensações"},
      {{"1", "08", "S", "586901", "0"}, " Total da Contribuição no período, antes de efetuadas as compensações"},
      {{"1", "09", "M", "874101", "0"},
       " Total da Contribuição no período, antes de efetuadas as compensações e as deduções com DARF"},
      {{"1", "10", "M", "409501", "2"},
       " Total do Imposto e/ou Contribuições da incorporação imobiliária objeto de patrimônio de afetação apurado no "
       "período."},
      {{"1", "10", "M", "990010", "1"},
       " Total do Imposto e/ou Contribuições da incorporação imobiliária objeto de patrimônio de afetação apurado no "
       "período."},
      {{"1", "10", "M", "106802", "0"},
       " Total do Imposto e/ou Contribuições da construtora contratada para construir unidades habitacionais no "
       "âmbito do PMCMV ou da empresa contratada para construir ou reformar creches e pré-escolas, apurado no "
       "período."},
      {{"1", "11", "M", "595201", "0"}, " Total das Retenções no período, antes de efetuadas as compensações"},
      {{"1", "12", "M", "318601", "0"}, " Total das Retenções no período, antes de efetuadas as compensações"},
      {{"1", "13", "M", "298506", "0"}, " Total da Contribuição Previdenciária apurada no período."},
      {{"1", "01", "T", "022001", "0", true},
       "       Valor da Quota resultante da divisão do saldo constante da Ficha\n"
       "Demonstrativo do Saldo a Pagar em Quotas do trimestre anterior"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.debito.grupo) + " " + std::string(c.debito.receita));
    EXPECT_EQ(TextoOrientacao(c.debito), c.texto);
  }
}

class ValorDebitoTest : public ::testing::Test {
 protected:
  // A debit made current, as the list leaves it.
  void corrente(const teste::Colunas& colunas) {
    const auto id = amb.debito(colunas);
    amb.estado.correntes.debito.carrega(*amb.db().first("SELECT * FROM DEBITO WHERE Id_Debito = ?", {id}));
  }
  Row linha() {
    return *amb.db().first("SELECT * FROM DEBITO WHERE Id_Debito = ?", {amb.estado.correntes.debito.id});
  }

  teste::FakeUserInterface ui;
  teste::AmbienteDebitos amb{ui};
};

TEST_F(ValorDebitoTest, TheAmountIsSavedOnLeavingRoundedToCents) {
  amb.criaDeclaracao("201403");
  corrente({{"In_Grupo_Tributo", "02"}, {"Co_Receita", "056101"}, {"In_Periodicidade", "M"}});
  ValorDebito valor(amb.db(), amb.mensagens, amb.estado);
  EXPECT_EQ(valor.titulo(), "Débito Apurado");
  EXPECT_EQ(valor.rotuloValor(), "Valor do Débito");
  EXPECT_EQ(valor.valor(), "0,00");
  EXPECT_FALSE(valor.balancoVisivel());
  EXPECT_FALSE(valor.quotasVisivel());

  valor.edita("1.234,567");
  EXPECT_TRUE(valor.sai());
  EXPECT_EQ(valor.valor(), "1.234,57");
  EXPECT_EQ(linha().money("Va_Debito"), Money::FromCents(123457));

  valor.edita("12,3,4");
  EXPECT_FALSE(valor.sai());
  EXPECT_EQ(valor.valor(), "1.234,57");

  valor.edita("1000000000000");
  EXPECT_FALSE(valor.sai());
  EXPECT_EQ(linha().money("Va_Debito"), Money::FromCents(123457));

  valor.edita("999999999999,99");
  valor.fecha();
  EXPECT_EQ(linha().money("Va_Debito"), kLimiteTotais);

  valor.edita("");
  EXPECT_TRUE(valor.sai());
  EXPECT_EQ(valor.valor(), "0,00");
}

TEST_F(ValorDebitoTest, TheKeyboardTakesDigitsAndTheDecimalComma) {
  amb.criaDeclaracao("201403");
  corrente({{"In_Grupo_Tributo", "02"}});
  ValorDebito valor(amb.db(), amb.mensagens, amb.estado);
  EXPECT_EQ(valor.filtra('7'), '7');
  EXPECT_EQ(valor.filtra(','), ',');
  EXPECT_EQ(valor.filtra('.'), ',');
  EXPECT_EQ(valor.filtra('-'), 0);
  EXPECT_EQ(valor.filtra('a'), 0);
}

TEST_F(ValorDebitoTest, ReachedFromAQuotaItIsTheQuotasValue) {
  amb.criaDeclaracao("201406");
  corrente({{"In_Tipo", "2"}, {"In_Grupo_Tributo", "01"}, {"Co_Receita", "022001"}, {"In_Periodicidade", "T"}});
  ValorDebito valor(amb.db(), amb.mensagens, amb.estado, ValorDebito::Origem::Quota);
  EXPECT_EQ(valor.titulo(), "Débito Apurado - IRPJ");
  EXPECT_EQ(valor.rotuloValor(), "Valor da Quota");
  EXPECT_EQ(valor.orientacao().substr(0, 20), "       Valor da Quot");
}

struct CasoBalanco {
  const char* grupo;
  const char* receita;
  const char* periodicidade;
  bool suspensao;
  bool visivel;
  bool habilitado;
};

TEST_F(ValorDebitoTest, ReductionBalanceOnlyForMonthlyIrpjAndCsllCodes) {
  const CasoBalanco casos[] = {
      {"01", "236201", "M", false, true, true},   {"05", "248401", "M", false, true, true},
      {"01", "236201", "M", true, true, false},   {"01", "023101", "M", false, false, true},
      {"01", "050701", "M", false, false, true},  {"01", "322501", "M", false, false, true},
      {"01", "331701", "M", false, false, true},  {"01", "908601", "M", false, false, true},
      {"01", "022001", "T", false, false, true},  {"07", "217201", "M", false, false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.receita) + (c.suspensao ? " with suspension balance" : ""));
    amb.criaDeclaracao("201403", {{"In_Balanco_Suspensao", c.suspensao}});
    corrente({{"In_Grupo_Tributo", c.grupo}, {"Co_Receita", c.receita}, {"In_Periodicidade", c.periodicidade}});
    ValorDebito valor(amb.db(), amb.mensagens, amb.estado);
    EXPECT_EQ(valor.balancoVisivel(), c.visivel);
    EXPECT_EQ(valor.balancoHabilitado(), c.habilitado);
    valor.marcaBalanco(true);
    EXPECT_EQ(linha().flag("In_Balanço_Redução"), c.visivel && c.habilitado);
    amb.db().execute("DELETE FROM DECLARACAO");
  }
}

struct CasoQuotas {
  const char* tipo;
  const char* receita;
  const char* periodicidade;
  const char* situacao;
  bool visivel;
};

TEST_F(ValorDebitoTest, QuotaBoxOnlyForOrdinaryQuarterlyMonthDebits) {
  const CasoQuotas casos[] = {
      {"1", "022001", "T", "0", true},  {"1", "237201", "T", "0", true},  {"1", "022001", "T", "1", false},
      {"1", "022010", "T", "0", false}, {"1", "208902", "T", "0", false}, {"1", "208909", "T", "0", false},
      {"1", "562502", "T", "0", false}, {"1", "562509", "T", "0", false}, {"1", "236201", "M", "0", false},
      {"2", "022001", "T", "0", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.receita + " " + c.situacao);
    amb.criaDeclaracao("201406", {{"In_Situacao_Especial", c.situacao}});
    const auto grupo = std::string(c.receita) == "237201" ? "05" : "01";
    corrente({{"In_Tipo", c.tipo}, {"In_Grupo_Tributo", grupo}, {"Co_Receita", c.receita},
              {"In_Periodicidade", c.periodicidade}});
    ValorDebito valor(amb.db(), amb.mensagens, amb.estado);
    EXPECT_EQ(valor.quotasVisivel(), c.visivel);
    valor.marcaQuotas(true);
    EXPECT_EQ(linha().flag("In_saldo_quotas"), c.visivel);
    EXPECT_EQ(amb.estado.correntes.debito.saldoEmQuotas, c.visivel);
    EXPECT_EQ(amb.codigos(), c.visivel ? Codigos{"001520"} : Codigos{});
    ui.caixas.clear();
    amb.db().execute("DELETE FROM DECLARACAO");
  }
}

struct CasoTicagem {
  const char* nome;
  bool pago;
  std::vector<int> respostas;
  Codigos codigos;
  bool emQuotas;
  bool pagamentoFica;
};

// Ticking the box on a debit with credits asks before clearing them; without
// credits it tells when the quotas are declared; unticking only stores.
TEST_F(ValorDebitoTest, TickingTheQuotaBoxClearsTheCreditsOnlyWhenTheUserAgrees) {
  const CasoTicagem casos[] = {
      {"paid, Yes", true, {resposta::kYes}, {"002310"}, true, false},
      {"paid, No", true, {resposta::kNo}, {"002310"}, false, true},
      {"unpaid", false, {}, {"001520"}, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    amb.criaDeclaracao("201406");
    corrente({{"In_Grupo_Tributo", "01"}, {"Co_Receita", "022001"}, {"In_Periodicidade", "T"},
              {"Va_Debito", Money::FromCents(500000)}, {"Va_Pagamentos_DARF", Money::FromCents(c.pago ? 10000 : 0)}});
    const auto id = amb.estado.correntes.debito.id;
    if (c.pago)
      amb.db().execute("INSERT INTO PAGAMENTO_COM_DARF (Id_Debito, Va_Pago_Debito) VALUES (?, ?)",
                       {id, Money::FromCents(10000)});
    ui.respostas = {c.respostas.begin(), c.respostas.end()};
    ValorDebito valor(amb.db(), amb.mensagens, amb.estado);
    valor.marcaQuotas(true);
    EXPECT_EQ(amb.codigos(), c.codigos);
    EXPECT_EQ(valor.quotas(), c.emQuotas);
    EXPECT_EQ(linha().flag("In_saldo_quotas"), c.emQuotas);
    EXPECT_EQ(amb.estado.correntes.debito.saldoEmQuotas, c.emQuotas);
    EXPECT_EQ(linha().money("Va_Pagamentos_DARF"), Money::FromCents(c.pagamentoFica ? 10000 : 0));
    EXPECT_EQ(TemCreditos(amb.db(), id), c.pagamentoFica);
    ui.caixas.clear();

    valor.marcaQuotas(false);
    EXPECT_TRUE(ui.caixas.empty());
    EXPECT_FALSE(linha().flag("In_saldo_quotas"));
    amb.db().execute("DELETE FROM DECLARACAO");
  }
}

TEST_F(ValorDebitoTest, AFailedSwitchToQuotasKeepsThePayments) {
  amb.criaDeclaracao("201406");
  corrente({{"In_Grupo_Tributo", "01"}, {"Co_Receita", "022001"}, {"In_Periodicidade", "T"},
            {"Va_Pagamentos_DARF", Money::FromCents(10000)}});
  const auto id = amb.estado.correntes.debito.id;
  amb.db().execute("INSERT INTO PAGAMENTO_COM_DARF (Id_Debito, Va_Pago_Debito) VALUES (?, 100)", {id});
  ValorDebito valor(amb.db(), amb.mensagens, amb.estado);
  ui.respostas = {resposta::kYes};
  {
    const teste::GravacaoRecusada recusa(amb.db(), "DEBITO");
    EXPECT_THROW(valor.marcaQuotas(true), ErroBanco);
  }
  EXPECT_EQ(amb.codigos(), Codigos{"002310"});
  EXPECT_TRUE(TemCreditos(amb.db(), id));
  EXPECT_EQ(linha().money("Va_Pagamentos_DARF"), Money::FromCents(10000));
  EXPECT_FALSE(linha().flag("In_saldo_quotas"));
  EXPECT_FALSE(valor.quotas());
}

// The due month named is the one after the next quarter.
TEST_F(ValorDebitoTest, TheQuotaNoticeNamesTheMonthTheQuotasAreDeclared) {
  const std::pair<const char*, const char*> casos[] = {{"201403", "Junho"}, {"201406", "Setembro"},
                                                       {"201412", "Março do próximo ano"}};
  for (const auto& [mofg, mes] : casos) {
    SCOPED_TRACE(mofg);
    amb.criaDeclaracao(mofg);
    corrente({{"In_Grupo_Tributo", "01"}, {"Co_Receita", "022001"}, {"In_Periodicidade", "T"}});
    ValorDebito valor(amb.db(), amb.mensagens, amb.estado);
    valor.marcaQuotas(true);
    EXPECT_EQ(amb.parametros(), std::vector<std::string>{mes});
    ui.caixas.clear();
    amb.db().execute("DELETE FROM DECLARACAO");
  }
}

TEST_F(ValorDebitoTest, AMissingDebitEditsNothing) {
  amb.criaDeclaracao("201403");
  amb.estado.correntes.debito.id = 999;
  amb.estado.correntes.debito.grupo = "05";
  ValorDebito valor(amb.db(), amb.mensagens, amb.estado);
  EXPECT_FALSE(valor.existe());
  EXPECT_EQ(valor.titulo(), "Débito Apurado - IRPJ");
  valor.edita("10,00");
  EXPECT_TRUE(valor.sai());
  EXPECT_EQ(valor.valor(), "");
}

}  // namespace
}  // namespace korv
