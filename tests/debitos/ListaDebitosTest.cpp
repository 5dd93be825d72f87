// The debit list around the save checks: opening, what a saved debit
// writes, cancelling, deleting, the columns and the browsing labels.
#include <gtest/gtest.h>

#include <algorithm>

#include "debits/debitos/DebitosGravados.h"
#include "debits/debitos/ListaDebitos.h"
#include "tests/debitos/AmbienteDebitos.h"

namespace korv {
namespace {

using Campo = ListaDebitos::Campo;
using Codigos = std::vector<std::string>;

class ListaDebitosTest : public ::testing::Test {
 protected:
  Row debito(std::int64_t id) { return *amb.db().first("SELECT * FROM DEBITO WHERE Id_Debito = ?", {id}); }

  std::int64_t inclui(ListaDebitos& lista, const char* receita, const char* identificacao = "",
                      const char* dia = "") {
    lista.inclui();
    lista.escolheReceita(receita);
    lista.escolheDia(dia);
    lista.editaIdentificacao(identificacao);
    EXPECT_TRUE(lista.confirma()) << receita;
    return amb.estado.correntes.debito.id;
  }

  teste::FakeUserInterface ui;
  teste::AmbienteDebitos amb{ui};
};

TEST_F(ListaDebitosTest, AnEmptyListOpensOnInclude) {
  amb.criaDeclaracao("201403");
  amb.estado.correntes.debito.id = 77;
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "01");
  EXPECT_TRUE(lista.linhas().empty());
  EXPECT_EQ(lista.tomaFocoPedido(), Campo::Incluir);
  EXPECT_FALSE(lista.habilitado(Campo::Excluir));
  EXPECT_TRUE(lista.habilitado(Campo::Incluir));
  EXPECT_EQ(amb.estado.correntes.debito.id, 0);
  EXPECT_EQ(amb.estado.correntes.debito.grupo, "01");
  EXPECT_EQ(lista.periodicidade(), "");
}

TEST_F(ListaDebitosTest, OpeningKeepsTheCurrentDebitOfTheGroup) {
  amb.criaDeclaracao("201403");
  amb.debito({{"In_Grupo_Tributo", "01"}, {"Co_Receita", "022001"}, {"In_Mes_Apuracao", "01"}});
  const auto segundo = amb.debito({{"In_Grupo_Tributo", "01"}, {"Co_Receita", "236201"}, {"In_Mes_Apuracao", "03"}});
  amb.estado.correntes.debito.id = segundo;
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "01");
  EXPECT_EQ(lista.linhaAtual(), 1u);
  EXPECT_EQ(lista.tomaFocoPedido(), Campo::Lista);
  EXPECT_TRUE(lista.tomaNavegacaoMudou());

  amb.estado.correntes.debito.id = 0;
  ListaDebitos outra(amb.db(), amb.mensagens, amb.estado, "01");
  EXPECT_EQ(outra.linhaAtual(), 0u);
  EXPECT_EQ(amb.estado.correntes.debito.receita, "022001");
}

TEST_F(ListaDebitosTest, TheCodeListHoldsTheGroupsOfferedCodesInOrder) {
  amb.criaDeclaracao("201403");
  amb.receita("000001", "02", "M");
  amb.db().execute("UPDATE TRIBUTO SET In_QEL = '3' WHERE Co_Receita = '000001'");
  amb.receita("999901", "02", "M");
  amb.db().execute("UPDATE TRIBUTO SET In_QEL = '1', No_Receita = 'Própria' WHERE Co_Receita = '999901'");
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "02");
  lista.inclui();
  const auto opcoes = lista.receita().opcoes;
  ASSERT_FALSE(opcoes.empty());
  EXPECT_TRUE(std::is_sorted(opcoes.begin(), opcoes.end(),
                             [](const OpcaoLista& a, const OpcaoLista& b) { return a.valor < b.valor; }));
  EXPECT_EQ(opcoes.back().valor, "999901");
  EXPECT_EQ(opcoes.back().texto, "9999-01 - Própria");
  EXPECT_TRUE(std::none_of(opcoes.begin(), opcoes.end(), [](const OpcaoLista& o) { return o.valor == "000001"; }));
  const auto wtrib = amb.db().query("SELECT * FROM wtrib");
  EXPECT_EQ(wtrib.size(), opcoes.size());
  EXPECT_TRUE(std::all_of(wtrib.begin(), wtrib.end(), [](const Row& r) { return r.text("In_Grupo_Tributo") == "02"; }));
}

TEST_F(ListaDebitosTest, SavingWritesTheDebitAndItsInstalmentRow) {
  amb.criaDeclaracao("201403");
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "01");
  lista.tomaNavegacaoMudou();
  const auto id = inclui(lista, "022001");

  const auto r = debito(id);
  EXPECT_EQ(r.integer("Id_Declaracao"), amb.id);
  EXPECT_EQ(r.text("In_Tipo"), "1");
  EXPECT_EQ(r.text("In_Grupo_Tributo"), "01");
  EXPECT_EQ(r.text("Co_Receita"), "022001");
  EXPECT_EQ(r.text("In_Debito_SCP"), "0");
  EXPECT_EQ(r.text("In_Periodicidade"), "T");
  EXPECT_EQ(r.text("In_Dia_Apuracao"), "");
  EXPECT_EQ(r.text("In_Mes_Apuracao"), "01");
  EXPECT_EQ(r.text("In_Trimestre_Apuracao"), "1");
  EXPECT_EQ(r.text("In_Ano_Apuracao"), "2014");
  EXPECT_EQ(r.text("No_Pa"), "1º Trimestre / 2014");
  EXPECT_EQ(amb.contaParcelamentos(id), 1);

  EXPECT_FALSE(lista.incluindo());
  EXPECT_EQ(lista.linhaAtual(), 0u);
  EXPECT_EQ(amb.estado.correntes.debito.noPa, "1º Trimestre / 2014");
  EXPECT_TRUE(lista.tomaNavegacaoMudou());
  EXPECT_EQ(lista.tomaFocoPedido(), Campo::Lista);
}

TEST_F(ListaDebitosTest, IdentificationIsStoredInItsColumnAndForm) {
  struct Caso {
    const char* grupo;
    const char* receita;
    const char* digitada;
    const char* estabelecimento;
    const char* incorporacao;
    int parcelamentos;
  };
  const Caso casos[] = {
      {"03", "067801", "000262", "000262", "", 1},
      {"10", "409501", "11222333000262", "", "000262", 0},
      {"10", "990010", "000262", "", "11222333000262", 0},
      {"13", "298506", "123456789089", "", "123456789089", 1},
  };
  amb.criaDeclaracao("201403");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.receita);
    ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, c.grupo);
    const auto r = debito(inclui(lista, c.receita, c.digitada));
    EXPECT_EQ(r.text("Nu_CNPJ_Estabelecimento"), c.estabelecimento);
    EXPECT_EQ(r.text("Nu_CNPJ_Incorporacao"), c.incorporacao);
    EXPECT_EQ(amb.contaParcelamentos(r.integer("Id_Debito")), c.parcelamentos);
  }
}

TEST_F(ListaDebitosTest, ADebitWhoseInstalmentRowCannotBeWrittenIsNotWrittenEither) {
  amb.criaDeclaracao("201403");
  amb.db().execute(
      "CREATE TRIGGER recusa BEFORE INSERT ON PARCELAMENTO_FORMALIZADO BEGIN SELECT RAISE(ABORT, 'recusado'); END");
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "01");
  lista.inclui();
  lista.escolheReceita("236201");
  EXPECT_THROW(lista.confirma(), ErroBanco);
  EXPECT_EQ(amb.contaDebitos(), 0);
}

// As an import writes debits: all in its one transaction, a refused debit
// undone alone.
TEST_F(ListaDebitosTest, DebitsWrittenInsideAnOpenTransactionJoinIt) {
  amb.criaDeclaracao("201403");
  NovoDebito novo;
  novo.idDeclaracao = amb.id;
  novo.dados.grupo = "01";
  novo.dados.receita = "236201";
  novo.dados.periodicidade = "M";
  novo.dados.mes = "03";
  novo.dados.ano = "2014";
  {
    Transaction importacao(amb.db());
    GravaDebito(amb.db(), novo);
    amb.db().execute(
        "CREATE TRIGGER recusa BEFORE INSERT ON PARCELAMENTO_FORMALIZADO BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    EXPECT_THROW(GravaDebito(amb.db(), novo), ErroBanco);
    amb.db().execute("DROP TRIGGER recusa");
    GravaDebito(amb.db(), novo);
    EXPECT_EQ(amb.contaDebitos(), 2);
  }  // the import gives up
  EXPECT_EQ(amb.contaDebitos(), 0);
}

TEST_F(ListaDebitosTest, CancelLeavesNoTraceAndShowsTheCurrentRowAgain) {
  amb.criaDeclaracao("201403");
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "02");
  inclui(lista, "042201", "", "07");
  EXPECT_EQ(lista.periodicidade(), "Diário");
  EXPECT_EQ(lista.mes().texto, "Março");
  EXPECT_EQ(lista.dia().texto, "07");

  lista.inclui();
  EXPECT_TRUE(lista.habilitado(Campo::Ok));
  EXPECT_FALSE(lista.habilitado(Campo::Lista));
  EXPECT_FALSE(lista.habilitado(Campo::Excluir));
  lista.escolheReceita("042201");
  EXPECT_EQ(lista.dia().opcoes.size(), 31u);
  lista.cancela();

  EXPECT_FALSE(lista.incluindo());
  EXPECT_EQ(amb.contaDebitos(), 1);
  EXPECT_EQ(lista.periodicidade(), "Diário");
  EXPECT_EQ(lista.mes().texto, "Março");
  EXPECT_TRUE(lista.dia().opcoes.empty());
  EXPECT_EQ(lista.tomaFocoPedido(), Campo::Lista);
}

TEST_F(ListaDebitosTest, LeavingTheIdentificationChecksItAndPutsTheAcceptedValueBack) {
  amb.criaDeclaracao("201403");
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "03");
  lista.inclui();
  EXPECT_EQ(lista.tomaFocoPedido(), Campo::Identificacao);
  EXPECT_EQ(lista.prefixoIdentificacao(), "11.222.333/");
  EXPECT_TRUE(lista.saiIdentificacao());  // blank is left to the save
  lista.editaIdentificacao("000262");
  EXPECT_TRUE(lista.saiIdentificacao());
  lista.editaIdentificacao("000263");
  EXPECT_FALSE(lista.saiIdentificacao());
  EXPECT_EQ(amb.codigos(), Codigos{"001280"});
  EXPECT_EQ(lista.identificacao(), "000262");
  EXPECT_EQ(lista.tomaFocoPedido(), Campo::Identificacao);
}

TEST_F(ListaDebitosTest, AnIncorporationOfTheDeclarantIsStoredShortAndShownWhole) {
  amb.criaDeclaracao("201403");
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "10");
  lista.inclui();
  lista.escolheReceita("409501");
  lista.editaIdentificacao("11222333000262");
  ASSERT_TRUE(lista.saiIdentificacao());
  ASSERT_TRUE(lista.confirma()) << ::testing::PrintToString(amb.codigos());
  EXPECT_EQ(amb.db().first("SELECT Nu_CNPJ_Incorporacao FROM DEBITO")->trimmed("Nu_CNPJ_Incorporacao"), "000262");
  EXPECT_EQ(lista.identificacao(), "11222333000262");
}

TEST_F(ListaDebitosTest, TheIdentificationFollowsTheCode) {
  amb.criaDeclaracao("201403");
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "10");
  lista.inclui();
  EXPECT_FALSE(lista.habilitado(Campo::Identificacao));
  EXPECT_EQ(lista.tomaFocoPedido(), Campo::Receita);
  lista.escolheReceita("409501");
  EXPECT_TRUE(lista.habilitado(Campo::Identificacao));
  lista.editaIdentificacao("000262");
  lista.escolheReceita("106802");
  EXPECT_FALSE(lista.habilitado(Campo::Identificacao));
  EXPECT_EQ(lista.identificacao(), "");
}

TEST_F(ListaDebitosTest, BoxesWhileIncludingKeepTheMainWindowLocked) {
  amb.criaDeclaracao("201403");
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "01");
  lista.inclui();
  lista.confirma();
  EXPECT_EQ(amb.codigos(), Codigos{"001560"});
  EXPECT_EQ(ui.eventos, (Codigos{"desabilita", "caixa"}));
}

TEST_F(ListaDebitosTest, DeleteAsksAndMovesToTheNextRow) {
  amb.criaDeclaracao("201403");
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "02");
  inclui(lista, "042201", "", "01");
  inclui(lista, "042201", "", "02");
  const auto terceiro = inclui(lista, "042201", "", "03");
  amb.db().execute("INSERT INTO PAGAMENTO_COM_DARF (Id_Debito, Va_Pago_Debito) VALUES (?, 100)", {terceiro});
  amb.db().execute("INSERT INTO QUOTA (Id_Debito, Nu_Quota) VALUES (?, 1)", {terceiro});
  ui.caixas.clear();

  lista.seleciona(1);
  ui.respostas = {resposta::kNo};
  lista.tomaNavegacaoMudou();
  lista.exclui();
  EXPECT_EQ(amb.codigos(), Codigos{"002620"});
  EXPECT_EQ(ui.caixas[0].estilo, estilo::kYesNo | estilo::kQuestion);
  EXPECT_EQ(lista.linhas().size(), 3u);
  EXPECT_TRUE(lista.tomaNavegacaoMudou());

  ui.respostas = {resposta::kYes};
  lista.exclui();
  ASSERT_EQ(lista.linhas().size(), 2u);
  EXPECT_EQ(lista.linhaAtual(), 1u);
  EXPECT_EQ(lista.linhas()[1].id, terceiro);
  EXPECT_EQ(amb.estado.correntes.debito.id, terceiro);

  ui.respostas = {resposta::kYes};
  lista.exclui();
  EXPECT_EQ(lista.linhaAtual(), 0u);
  EXPECT_EQ(amb.db().query("SELECT * FROM PAGAMENTO_COM_DARF").size(), 0u);
  EXPECT_EQ(amb.db().query("SELECT * FROM QUOTA").size(), 0u);
  EXPECT_EQ(amb.db().query("SELECT * FROM PARCELAMENTO_FORMALIZADO").size(), 1u);

  ui.respostas = {resposta::kYes};
  lista.exclui();
  EXPECT_TRUE(lista.linhas().empty());
  EXPECT_FALSE(lista.linhaAtual());
  EXPECT_FALSE(lista.habilitado(Campo::Excluir));
  EXPECT_EQ(lista.periodicidade(), "");
  EXPECT_EQ(lista.mes().texto, "");
  EXPECT_EQ(amb.estado.correntes.debito.id, 0);
  EXPECT_EQ(lista.tomaFocoPedido(), Campo::Incluir);
}

Money Reais(std::int64_t decimilesimos) { return Money::FromUnits(decimilesimos); }

TEST_F(ListaDebitosTest, ColumnsShowTheLinkedCreditsAndTheBalanceExactly) {
  amb.criaDeclaracao("201403");
  amb.debito({{"In_Grupo_Tributo", "03"}, {"Co_Receita", "067801"}, {"Nu_CNPJ_Estabelecimento", "000262"},
              {"No_Pa", "Março / 2014"}, {"Va_Debito", Reais(1'200'000)}, {"Va_Pagamentos_DARF", Reais(1'005'000)},
              {"Va_Compensacao_Com_Darf", Reais(1)}, {"Va_Compensacao_Sem_Darf", Reais(2)},
              {"Va_Exigibilidade_Suspensa", Reais(3)}, {"Va_Parcelamento_Formalizado", Reais(4)},
              {"Va_Deducao_Com_DARF", Reais(5)}});
  amb.debito({{"In_Grupo_Tributo", "03"}, {"Co_Receita", "067801"}, {"Nu_CNPJ_Estabelecimento", "000343"},
              {"Va_Debito", Reais(1'200'000)}, {"Va_Pagamentos_DARF", Reais(1'005'000)}});
  amb.debito({{"In_Grupo_Tributo", "03"}, {"Co_Receita", "067802"}, {"Nu_CNPJ_Estabelecimento", "000343"},
              {"Va_Debito", nullptr}});
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "03");

  EXPECT_EQ(lista.cabecalhos(), (Codigos{"CNPJ do Estabelecimento", "Código Receita", "Período Apuração",
                                         "Débitos Apurados", "Créditos Vinculados", "Saldo a Pagar"}));
  const auto& l = lista.linhas();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].identificacao, "11.222.333/0002-62");
  EXPECT_EQ(l[0].receita, "0678-01");
  EXPECT_EQ(l[0].periodo, "Março / 2014");
  EXPECT_EQ(l[0].valores.debito, Reais(1'200'000));
  EXPECT_EQ(l[0].valores.creditos, Reais(1'005'015));
  EXPECT_EQ(l[0].valores.saldo, Reais(194'985));
  EXPECT_EQ(l[1].valores.creditos, Reais(1'005'000));  // 100,50 paid on 120,00
  EXPECT_EQ(l[1].valores.saldo, Reais(195'000));
  EXPECT_EQ(l[2].valores.debito, Money{});
  EXPECT_EQ(l[2].valores.saldo, Money{});
}

TEST_F(ListaDebitosTest, ABalanceBelowZeroIsShownAsZero) {
  amb.criaDeclaracao("201403");
  amb.debito({{"In_Grupo_Tributo", "01"}, {"Co_Receita", "236201"}, {"Va_Debito", Reais(1'200'000)},
              {"Va_Pagamentos_DARF", Reais(1'505'000)}});
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "01");
  EXPECT_EQ(lista.cabecalhos().front(), "Código Receita");
  EXPECT_EQ(lista.linhas()[0].identificacao, "");
  EXPECT_EQ(lista.linhas()[0].valores.creditos, Reais(1'505'000));
  EXPECT_EQ(lista.linhas()[0].valores.saldo, Money{});
}

TEST_F(ListaDebitosTest, BrowsingShowsTheCurrentRowsFields) {
  amb.criaDeclaracao("201406");
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "01");
  lista.inclui();
  lista.escolheReceita("022010");
  EXPECT_EQ(lista.periodicidade(), "Trimestral");
  EXPECT_EQ(lista.ano().opcoes.size(), 9u);
  lista.escolheAno("2012");
  lista.escolheMes("3");
  ASSERT_TRUE(lista.confirma());

  EXPECT_TRUE(lista.ano().opcoes.empty());
  EXPECT_EQ(lista.ano().texto, "2012");
  EXPECT_EQ(lista.mes().texto, "3º Trimestre");
  EXPECT_EQ(lista.periodicidade(), "Trimestral");
  EXPECT_EQ(lista.receita().texto.substr(0, 10), "0220-10 - ");
}

class TrimestreAnteriorTest : public ListaDebitosTest {
 protected:
  std::int64_t incluiTrimestreAnterior(ListaDebitos& lista, const char* receita) {
    lista.inclui();
    lista.escolheReceita(receita);
    EXPECT_TRUE(lista.confirma()) << receita << ::testing::PrintToString(amb.codigos());
    return amb.estado.correntes.debito.id;
  }
};

TEST_F(TrimestreAnteriorTest, OffersQuarterlyCodesWithoutTheClosingAndExcludedOnes) {
  amb.criaDeclaracao("201406");
  amb.receita("897201", "01", "T");
  amb.receita("208901", "01", "T");
  amb.receita("208902", "01", "T");
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "01", "2");
  lista.inclui();
  const auto opcoes = lista.receita().opcoes;
  ASSERT_FALSE(opcoes.empty());
  for (const auto& o : opcoes) {
    SCOPED_TRACE(o.valor);
    EXPECT_EQ(amb.db().first("SELECT In_Periodicidade FROM TRIBUTO WHERE Co_Receita = ?", {o.valor})->trimmed(
                  "In_Periodicidade"),
              "T");
    EXPECT_NE(o.valor.substr(4, 2), "10");
    EXPECT_NE(o.valor.substr(0, 4), "8972");
    EXPECT_NE(o.valor, "208902");
  }
  EXPECT_TRUE(std::any_of(opcoes.begin(), opcoes.end(), [](const OpcaoLista& o) { return o.valor == "208901"; }));
}

struct CasoPeriodo {
  const char* mofg;
  const char* ano;
  const char* mes;
  const char* ordinal;
};

TEST_F(TrimestreAnteriorTest, ANewDebitTakesTheQuarterBeforeTheDeclarations) {
  const CasoPeriodo casos[] = {
      {"201402", "2013", "04", "4º Trimestre"},
      {"201405", "2014", "01", "1º Trimestre"},
      {"201409", "2014", "02", "2º Trimestre"},
      {"201412", "2014", "03", "3º Trimestre"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mofg);
    amb.criaDeclaracao(c.mofg);
    ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "01", "2");
    lista.inclui();
    lista.escolheReceita("022001");
    EXPECT_EQ(lista.ano().texto, c.ano);
    EXPECT_EQ(lista.mes().texto, c.ordinal);
    for (auto campo : {Campo::Ano, Campo::Mes, Campo::Dia, Campo::Identificacao})
      EXPECT_FALSE(lista.habilitado(campo));
    ASSERT_TRUE(lista.confirma());
    const auto gravado = debito(amb.estado.correntes.debito.id);
    EXPECT_EQ(gravado.trimmed("In_Tipo"), "2");
    EXPECT_EQ(gravado.trimmed("In_Periodicidade"), "T");
    EXPECT_EQ(gravado.trimmed("In_Ano_Apuracao"), c.ano);
    EXPECT_EQ(gravado.trimmed("In_Mes_Apuracao"), c.mes);
    EXPECT_EQ(gravado.trimmed("No_Pa"), std::string(c.ano) + "/ " + c.ordinal);
    EXPECT_EQ(amb.contaParcelamentos(amb.estado.correntes.debito.id), 1);
    EXPECT_EQ(lista.mes().texto, c.ordinal);
    EXPECT_EQ(amb.estado.correntes.debito.tipo, "2");
    amb.db().execute("DELETE FROM DECLARACAO");
  }
}

TEST_F(TrimestreAnteriorTest, RefusesAMissingCodeARepeatedOneAndRelatedCodes) {
  amb.criaDeclaracao("201406");
  amb.receita("237203", "05", "T", "1");
  ListaDebitos irpj(amb.db(), amb.mensagens, amb.estado, "01", "2");
  irpj.inclui();
  EXPECT_FALSE(irpj.confirma());
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].texto, "Código da Receita ausente.");
  EXPECT_EQ(irpj.tomaFocoPedido(), Campo::Receita);
  ui.caixas.clear();
  irpj.cancela();

  incluiTrimestreAnterior(irpj, "022001");
  irpj.inclui();
  irpj.escolheReceita("022001");
  EXPECT_FALSE(irpj.confirma());
  EXPECT_EQ(amb.codigos(), Codigos{"002020"});
  ui.caixas.clear();
  irpj.cancela();

  ListaDebitos csll(amb.db(), amb.mensagens, amb.estado, "05", "2");
  incluiTrimestreAnterior(csll, "237201");
  csll.inclui();
  csll.escolheReceita("237203");
  EXPECT_FALSE(csll.confirma());
  EXPECT_EQ(amb.codigos(), Codigos{"001990"});
  EXPECT_EQ(amb.parametros(), Codigos{"2372-03"});
  EXPECT_EQ(amb.db().first("SELECT count(*) AS n FROM DEBITO WHERE In_Tipo = '2'")->integer("n"), 2);
}

// Unlike the month list, the instalment and the deduction stay out of the
// credits and the balance.
TEST_F(TrimestreAnteriorTest, ColumnsLeaveOutTheInstalmentAndTheDeduction) {
  amb.criaDeclaracao("201406");
  amb.debito({{"In_Tipo", "2"}, {"In_Grupo_Tributo", "01"}, {"Co_Receita", "022001"}, {"In_Periodicidade", "T"},
              {"Va_Debito", Reais(1'000'000)}, {"Va_Pagamentos_DARF", Reais(100'000)},
              {"Va_Compensacao_Com_Darf", Reais(10'000)}, {"Va_Compensacao_Sem_Darf", Reais(1'000)},
              {"Va_Exigibilidade_Suspensa", Reais(100)}, {"Va_Parcelamento_Formalizado", Reais(900'000)},
              {"Va_Deducao_Com_DARF", Reais(900'000)}});
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "01", "2");
  ASSERT_EQ(lista.linhas().size(), 1u);
  EXPECT_EQ(lista.linhas()[0].valores.creditos, Reais(111'100));
  EXPECT_EQ(lista.linhas()[0].valores.saldo, Reais(888'900));
  EXPECT_EQ(lista.cabecalhos().front(), "Código Receita");
}

TEST_F(TrimestreAnteriorTest, SelectingADebitMakesItsFirstQuotaCurrent) {
  amb.criaDeclaracao("201406");
  const auto sem = amb.debito({{"In_Tipo", "2"}, {"In_Grupo_Tributo", "01"}, {"Co_Receita", "022001"}});
  const auto com = amb.debito({{"In_Tipo", "2"}, {"In_Grupo_Tributo", "01"}, {"Co_Receita", "208901"}});
  amb.db().execute("INSERT INTO QUOTA (Id_Debito, Nu_Quota) VALUES (?, 3), (?, 2)", {com, com});
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, "01", "2");
  lista.seleciona(1);
  EXPECT_EQ(amb.estado.correntes.debito.id, com);
  EXPECT_EQ(amb.estado.correntes.quota.idDebito, com);
  EXPECT_EQ(amb.estado.correntes.quota.numero, "2");
  lista.seleciona(0);
  EXPECT_EQ(amb.estado.correntes.debito.id, sem);
  EXPECT_EQ(amb.estado.correntes.quota.id, 0);
}

}  // namespace
}  // namespace korv
