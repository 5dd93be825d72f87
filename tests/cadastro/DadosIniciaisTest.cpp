#include "declarations/cadastro/DadosIniciais.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "tests/cadastro/AmbienteCadastro.h"

namespace korv {
namespace {

using teste::AmbienteCadastro;
using teste::Colunas;
using C = DadosIniciais;
using Codigos = std::vector<std::string>;

std::vector<std::string> Valores(const std::vector<OpcaoLista>& opcoes) {
  std::vector<std::string> v;
  for (const auto& o : opcoes) v.push_back(o.valor);
  return v;
}

bool Oferece(const DadosIniciais& tela, C::Campo campo, const std::string& codigo) {
  const auto v = Valores(tela.opcoes(campo));
  return std::find(v.begin(), v.end(), codigo) != v.end();
}

class DadosIniciaisTest : public ::testing::Test {
 protected:
  DadosIniciais& abre(const std::string& mofg, const Colunas& colunas = {}) {
    amb.criaDeclaracao(mofg, colunas);
    tela = std::make_unique<DadosIniciais>(amb.db(), amb.mensagens, amb.estado);
    tela->exibida();
    return *tela;
  }
  // A company in general, annual real profit, not SN: most cascades start here.
  static Colunas Geral(Colunas mais = {}) {
    Colunas c{{"In_Qualificacao", "07"}, {"In_Forma_Tributacao", "1"}, {"In_Situacao_PJ_Mes_Decla", "1"},
              {"In_Variacoes_Monetarias", "2"}, {"In_Regime_Apuracao_PisPasep_Cofins", "1"}};
    c.insert(c.end(), mais.begin(), mais.end());
    return c;
  }
  Codigos codigos() const { return amb.codigos(); }

  teste::FakeUserInterface ui;
  AmbienteCadastro amb{ui};
  std::unique_ptr<DadosIniciais> tela;
};

TEST_F(DadosIniciaisTest, SimplesNacionalIsOfferedOnlyInsideItsWindow) {
  struct Case {
    const char* mofg;
    bool inativa;
    bool admite;
  } cases[] = {
      {"201511", false, false},
      {"201512", false, true},  // first month
      {"201605", false, true},
      {"201605", true, false},  // an inactive company cannot opt
      {"202109", false, true},
      {"202110", false, false},  // last months of 2021 are out
      {"202403", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mofg) + (c.inativa ? " inativa" : ""));
    auto& t = abre(c.mofg, Geral({{"In_Optante_SN", true}, {"In_PJ_Inativa", c.inativa}}));
    EXPECT_EQ(t.habilitado(C::OptanteSimples), c.admite);
    EXPECT_EQ(t.marcado(C::OptanteSimples), c.admite);
  }
}

TEST_F(DadosIniciaisTest, LoadingAppliesTheRulesSilentlyAndWritesNothing) {
  amb.criaDeclaracao("201511", Geral({{"In_Optante_SN", true}}));
  tela = std::make_unique<DadosIniciais>(amb.db(), amb.mensagens, amb.estado);
  EXPECT_TRUE(tela->carregando());
  EXPECT_FALSE(amb.mensagens.permiteMensagem());
  EXPECT_FALSE(tela->marcado(C::OptanteSimples));
  EXPECT_FALSE(amb.estado.correntes.declaracao.optanteSimples);  // the record follows at once
  EXPECT_TRUE(amb.declaracao().flag("In_Optante_SN"));          // the row does not

  tela->exibida();
  EXPECT_TRUE(amb.mensagens.permiteMensagem());
  EXPECT_TRUE(ui.caixas.empty());
  tela->fecha();
  EXPECT_TRUE(amb.estado.correntes.declaracao.optanteSimples);  // reloaded from the row
}

TEST_F(DadosIniciaisTest, MarkingSimplesNacionalLocksWhatItImposes) {
  auto& t = abre("201605", Geral({{"In_PJ_SCP", true}}));
  t.marca(C::OptanteSimples, true);

  EXPECT_EQ(codigos(), Codigos{"000960"});
  EXPECT_EQ(ui.caixas[0].titulo, C::kTitulo);
  struct Esperado {
    C::Campo campo;
    const char* valor;
  } travados[] = {{C::Qualificacao, "07"}, {C::FormaTributacao, "9"}, {C::Variacoes, "0"}, {C::Regime, "0"}};
  for (const auto& e : travados) {
    SCOPED_TRACE(e.campo);
    EXPECT_EQ(t.texto(e.campo), e.valor);
    EXPECT_FALSE(t.habilitado(e.campo));
  }
  EXPECT_FALSE(t.marcado(C::Scp));
  EXPECT_FALSE(t.habilitado(C::Scp));
  EXPECT_TRUE(t.marcado(C::OptanteCprb));
  EXPECT_FALSE(t.habilitado(C::OptanteCprb));
  EXPECT_FALSE(t.habilitado(C::BalancoSuspensao));

  const auto linha = amb.declaracao();
  EXPECT_TRUE(linha.flag("In_Optante_SN"));
  EXPECT_EQ(linha.text("In_Forma_Tributacao"), "9");
  EXPECT_TRUE(linha.flag("In_PJ_Optante_CPRB"));
  EXPECT_FALSE(linha.flag("In_PJ_SCP"));
  EXPECT_EQ(amb.estado.correntes.declaracao.formaTributacao, "9");
  EXPECT_TRUE(amb.estado.correntes.declaracao.optanteSimples);

  // Clearing it frees the fields again; the variations remembered come back.
  t.marca(C::OptanteSimples, false);
  EXPECT_EQ(codigos(), Codigos{"000960"});
  EXPECT_FALSE(t.marcado(C::OptanteCprb));
  EXPECT_TRUE(t.habilitado(C::OptanteCprb));
  EXPECT_TRUE(t.habilitado(C::Qualificacao));
  EXPECT_EQ(t.texto(C::FormaTributacao), "1");
  EXPECT_EQ(t.texto(C::Variacoes), "2");
  EXPECT_FALSE(amb.declaracao().flag("In_PJ_Optante_CPRB"));
}

TEST_F(DadosIniciaisTest, QualificationCascades) {
  struct Case {
    const char* qualificacao;
    const char* forma;
    bool formaLivre;
    bool scpECprbLivres;
    Codigos mostradas;
  } cases[] = {
      {"10", "8", false, false, {}},  // public body: its own form
      {"09", "2", true, false, {}},
      {"12", "2", true, true, {"000865"}},
      {"03", "2", true, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.qualificacao);
    ui.caixas.clear();
    auto& t = abre("201605", Geral({{"In_Forma_Tributacao", "2"}, {"In_PJ_SCP", true}}));
    t.escolhe(C::Qualificacao, c.qualificacao);
    EXPECT_EQ(codigos(), c.mostradas);
    EXPECT_EQ(t.texto(C::FormaTributacao), c.forma);
    EXPECT_EQ(t.habilitado(C::FormaTributacao), c.formaLivre);
    EXPECT_EQ(t.habilitado(C::Scp), c.scpECprbLivres);
    EXPECT_EQ(t.habilitado(C::OptanteCprb), c.scpECprbLivres);
    EXPECT_EQ(t.marcado(C::Scp), c.scpECprbLivres);
    EXPECT_EQ(t.tomaFocoPedido(), c.mostradas.empty() ? std::nullopt : std::optional(C::Qualificacao));
    EXPECT_EQ(amb.declaracao().text("In_Qualificacao"), c.qualificacao);
    EXPECT_EQ(amb.declaracao().text("In_Forma_Tributacao"), c.forma);
  }
}

TEST_F(DadosIniciaisTest, FormOtherThanAnnualRealProfitLocksTheSuspensionBalance) {
  auto& t = abre("201605", Geral({{"In_Balanco_Suspensao", true}}));
  ASSERT_TRUE(t.habilitado(C::BalancoSuspensao));
  EXPECT_FALSE(Oferece(t, C::FormaTributacao, "8"));
  EXPECT_FALSE(Oferece(t, C::FormaTributacao, "9"));

  t.escolhe(C::FormaTributacao, "2");
  EXPECT_FALSE(t.marcado(C::BalancoSuspensao));
  EXPECT_FALSE(t.habilitado(C::BalancoSuspensao));
  EXPECT_FALSE(amb.declaracao().flag("In_Balanco_Suspensao"));

  t.escolhe(C::FormaTributacao, "1");
  EXPECT_TRUE(t.habilitado(C::BalancoSuspensao));
  EXPECT_FALSE(t.marcado(C::BalancoSuspensao));
}

TEST_F(DadosIniciaisTest, RegimeIsOpenOnlyForSomeQualificationsAndForms) {
  struct Case {
    const char* qualificacao;
    const char* forma;
    bool livre;
    const char* valor;
  } cases[] = {
      {"07", "1", true, "1"},  {"07", "2", false, "0"}, {"03", "0", true, "1"},
      {"12", "5", true, "1"},  {"01", "1", false, "0"}, {"08", "4", false, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.qualificacao) + "/" + c.forma);
    auto& t = abre("201605", Geral({{"In_Qualificacao", c.qualificacao}, {"In_Forma_Tributacao", c.forma}}));
    EXPECT_EQ(t.habilitado(C::Regime), c.livre);
    EXPECT_EQ(t.texto(C::Regime), c.valor);
  }
}

TEST_F(DadosIniciaisTest, StartDayOtherThanTheFirstIsAcceptedWithANoticeAndNarrowsTheSituation) {
  auto& t = abre("201605", Geral({{"In_Situacao_PJ_Mes_Decla", "2"}, {"In_Inativa_Inicio_Ano", true}}));
  ASSERT_TRUE(Oferece(t, C::Situacao, "2"));
  t.edita(C::DiaInicial, "05");
  EXPECT_TRUE(t.sai(C::DiaInicial));

  EXPECT_EQ(codigos(), Codigos{"000860"});
  EXPECT_EQ(ui.caixas[0].titulo, C::kTitulo);
  EXPECT_FALSE(Oferece(t, C::Situacao, "2"));
  EXPECT_EQ(t.texto(C::Situacao), "0");
  const auto linha = amb.declaracao();
  EXPECT_EQ(linha.text("Da_Periodo_Inicial"), "05");
  EXPECT_EQ(linha.text("In_Situacao_PJ_Mes_Decla"), "0");
  EXPECT_FALSE(linha.flag("In_Inativa_Inicio_Ano"));
  EXPECT_EQ(amb.estado.correntes.declaracao.periodoInicial, "0505");
}

TEST_F(DadosIniciaisTest, InvalidStartDayPutsTheStoredDayBack) {
  struct Case {
    const char* mofg;
    const char* armazenado;
    const char* fim;  // empty: the month's last day
    const char* digitado;
    const char* codigo;
    const char* depois;
  } cases[] = {
      {"201604", "01", "", "31", "000040", "01"},  // April has 30 days
      {"201604", "", "", "31", "000040", "01"},    // nothing stored: "01"
      {"201604", "03", "", "3 ", "000040", "03"},  // blank inside
      {"201602", "01", "", "30", "000040", "01"},
      {"201502", "01", "", "29", "000040", "01"},  // not a leap year
      {"202003", "10", "1503", "20", "000850", "10"},  // after the end of the period
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mofg) + " " + c.digitado);
    ui.caixas.clear();
    Colunas colunas = Geral({{"Da_Periodo_Inicial", c.armazenado}});
    if (*c.fim) colunas.push_back({"Da_Periodo_Final", c.fim});
    auto& t = abre(c.mofg, colunas);
    t.edita(C::DiaInicial, c.digitado);
    EXPECT_FALSE(t.sai(C::DiaInicial));
    EXPECT_EQ(codigos(), Codigos{c.codigo});
    EXPECT_EQ(ui.caixas[0].titulo, kTituloPrograma);
    EXPECT_EQ(t.texto(C::DiaInicial), c.depois);
    EXPECT_EQ(t.tomaFocoPedido(), C::DiaInicial);
    EXPECT_EQ(amb.declaracao().text("Da_Periodo_Inicial"), *c.armazenado ? c.armazenado : "01");
  }
}

TEST_F(DadosIniciaisTest, DuringAMenuCommandTheStartDayGoesBackButTheFocusStaysWithTheCommand) {
  auto& t = abre("201604", Geral());
  amb.mensagens.setModoInteracao(ModoInteracao::Menu);
  t.edita(C::DiaInicial, "31");
  EXPECT_FALSE(t.sai(C::DiaInicial));
  EXPECT_EQ(codigos(), Codigos{"000040"});
  EXPECT_EQ(t.texto(C::DiaInicial), "01");
  EXPECT_EQ(t.tomaFocoPedido(), std::nullopt);
}

TEST_F(DadosIniciaisTest, LeapDayIsAStartDay) {
  auto& t = abre("201602", Geral());
  t.edita(C::DiaInicial, "29");
  EXPECT_TRUE(t.sai(C::DiaInicial));
  EXPECT_EQ(codigos(), Codigos{"000860"});
  EXPECT_EQ(amb.declaracao().text("Da_Periodo_Inicial"), "29");
}

TEST_F(DadosIniciaisTest, ReceiptNumberIsCheckedWhenLeft) {
  std::string digitoErrado = AmbienteCadastro::ReciboValido();
  digitoErrado.back() = digitoErrado.back() == '9' ? '0' : static_cast<char>(digitoErrado.back() + 1);
  struct Case {
    std::string numero;
    bool aceito;
  } cases[] = {
      {"000000000000", false}, {AmbienteCadastro::ReciboValido(), true}, {digitoErrado, false},
      {"12345", false},        {"", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numero);
    ui.caixas.clear();
    auto& t = abre("201605", Geral({{"In_Retificadora", true}, {"Nu_Retificada", "111111111111"}}));
    t.edita(C::NumeroRecibo, c.numero);
    EXPECT_EQ(t.sai(C::NumeroRecibo), c.aceito);
    EXPECT_EQ(codigos(), c.aceito ? Codigos{} : Codigos{"000191"});
    EXPECT_EQ(t.texto(C::NumeroRecibo), c.aceito ? c.numero : "");
    EXPECT_EQ(amb.declaracao().text("Nu_Retificada"), c.aceito ? c.numero : "111111111111");
  }
}

TEST_F(DadosIniciaisTest, RectificationOpensAndClearsTheReceiptNumber) {
  auto& t = abre("201605", Geral());
  EXPECT_FALSE(t.habilitado(C::NumeroRecibo));
  t.marca(C::Retificadora, true);
  EXPECT_EQ(codigos(), Codigos{"000870"});
  EXPECT_EQ(ui.caixas[0].titulo, C::kTitulo);
  EXPECT_TRUE(t.habilitado(C::NumeroRecibo));
  EXPECT_EQ(t.tomaFocoPedido(), C::NumeroRecibo);
  EXPECT_TRUE(amb.declaracao().flag("In_Retificadora"));

  t.edita(C::NumeroRecibo, AmbienteCadastro::ReciboValido());
  ASSERT_TRUE(t.sai(C::NumeroRecibo));
  t.marca(C::Retificadora, false);
  EXPECT_FALSE(t.habilitado(C::NumeroRecibo));
  EXPECT_EQ(t.texto(C::NumeroRecibo), "");
  EXPECT_EQ(amb.declaracao().text("Nu_Retificada"), "");
  EXPECT_FALSE(amb.estado.correntes.declaracao.retificadora);
}

TEST_F(DadosIniciaisTest, In2025OnlyQualificationAndRectificationCanChange) {
  auto& t = abre("202503", Geral({{"In_Situacao_PJ_Mes_Decla", "0"}}));
  for (int i = 0; i < C::kQuantidadeCampos; ++i) {
    const auto campo = static_cast<C::Campo>(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(t.habilitado(campo), campo == C::Qualificacao || campo == C::Retificadora);
  }
  EXPECT_EQ(t.texto(C::Situacao), "4");
  EXPECT_EQ(t.texto(C::FormaTributacao), "9");
  EXPECT_EQ(t.texto(C::Regime), "0");

  t.escolhe(C::Qualificacao, "03");
  EXPECT_EQ(t.texto(C::FormaTributacao), "9");
  EXPECT_FALSE(t.habilitado(C::Scp));
  EXPECT_FALSE(t.habilitado(C::Regime));
  const auto linha = amb.declaracao();
  EXPECT_EQ(linha.text("In_Qualificacao"), "03");
  EXPECT_EQ(linha.text("In_Situacao_PJ_Mes_Decla"), "4");
}

// Records how many month debits were left when each box was shown.
class UsuarioContaDebitos : public teste::FakeUserInterface {
 public:
  int showMessage(const std::string& text, int style, const std::string& title) override {
    debitosNaCaixa.push_back(contar());
    return FakeUserInterface::showMessage(text, style, title);
  }
  std::function<int()> contar;
  std::vector<int> debitosNaCaixa;
};

TEST(DadosIniciaisInativa, MarkingTheCompanyInactiveDeletesTheMonthDebitsBeforeTelling) {
  UsuarioContaDebitos ui;
  AmbienteCadastro amb{ui};
  amb.criaDeclaracao("201605", {{"In_Qualificacao", "07"}, {"In_Forma_Tributacao", "1"}});
  amb.criaDebito("01", "1");
  amb.criaDebito("02", "1");
  amb.criaDebito("01", "2");
  ui.contar = [&] { return amb.contaDebitos("1"); };
  DadosIniciais tela(amb.db(), amb.mensagens, amb.estado);
  tela.exibida();

  tela.marca(C::Inativa, true);
  EXPECT_EQ(amb.codigos(), Codigos{"000970"});
  EXPECT_EQ(ui.debitosNaCaixa, std::vector<int>{0});
  EXPECT_EQ(amb.contaDebitos("2"), 1);  // previous-quarter debits stay
  EXPECT_EQ(amb.estado.contadores.mes[0], 0);
  EXPECT_EQ(amb.estado.contadores.trimestreAnteriorIrpj, 1);
  EXPECT_EQ(tela.texto(C::FormaTributacao), "9");
  EXPECT_FALSE(tela.habilitado(C::OptanteSimples));
  EXPECT_TRUE(amb.declaracao().flag("In_PJ_Inativa"));
}

TEST_F(DadosIniciaisTest, SuspensionBalanceClearsTheReductionOfMonthIrpjAndCsllDebits) {
  amb.criaDeclaracao("201605", Geral());
  amb.criaDebito("01", "1", true);
  amb.criaDebito("05", "1", true);
  amb.criaDebito("02", "1", true);
  amb.criaDebito("01", "2", true);
  DadosIniciais t(amb.db(), amb.mensagens, amb.estado);
  t.exibida();
  t.marca(C::BalancoSuspensao, true);

  std::vector<std::string> marcados;
  for (const auto& r : amb.db().query("SELECT In_Grupo_Tributo || '/' || In_Tipo AS d FROM DEBITO "
                                      "WHERE \"In_Balanço_Redução\" <> 0 ORDER BY d"))
    marcados.push_back(r.text("d"));
  EXPECT_EQ(marcados, (std::vector<std::string>{"01/2", "02/1"}));
  EXPECT_TRUE(amb.declaracao().flag("In_Balanco_Suspensao"));
}

TEST_F(DadosIniciaisTest, NoticesOfTheChoices) {
  struct Case {
    const char* nome;
    const char* mofg;
    Colunas colunas;
    std::function<void(DadosIniciais&)> acao;
    Codigos mostradas;
  } cases[] = {
      {"CPRB without SN", "201605", Geral(), [](auto& t) { t.marca(C::OptanteCprb, true); }, {"000961"}},
      {"SCP", "201605", Geral(), [](auto& t) { t.marca(C::Scp, true); }, {"000940"}},
      {"start of activities on day 01", "201605", Geral({{"In_Situacao_PJ_Mes_Decla", "0"}}),
       [](auto& t) { t.escolhe(C::Situacao, "1"); }, {"000866"}},
      {"other situations after day 01", "201605", Geral({{"Da_Periodo_Inicial", "05"}}),
       [](auto& t) { t.escolhe(C::Situacao, "4"); }, {"000868"}},
      {"option in August 2014", "201408", Geral({{"In_Opcao_MP", "0"}}), [](auto& t) { t.escolhe(C::OpcaoMp, "1"); },
       {"001032"}},
      {"option in December 2014", "201412", Geral({{"In_Opcao_MP", "0"}}),
       [](auto& t) { t.escolhe(C::OpcaoMp, "3"); }, {"001031"}},
      {"option not irrevocable", "201412", Geral({{"In_Opcao_MP", "1"}}),
       [](auto& t) { t.escolhe(C::OpcaoMp, "4"); }, {}},
      {"accrual basis", "201605", Geral({{"In_Variacoes_Monetarias", "1"}}),
       [](auto& t) { t.escolhe(C::Variacoes, "2"); }, {"001029"}},
      {"change to accrual", "201605", Geral({{"In_Situacao_PJ_Mes_Decla", "4"}}),
       [](auto& t) { t.escolhe(C::Variacoes, "3"); }, {"001030"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nome);
    ui.caixas.clear();
    auto& t = abre(c.mofg, c.colunas);
    c.acao(t);
    EXPECT_EQ(codigos(), c.mostradas);
    for (const auto& caixa : ui.caixas) EXPECT_EQ(caixa.titulo, C::kTitulo);
  }
}

TEST_F(DadosIniciaisTest, ChoosingTheVariationsMovesTheFocusOn) {
  auto& t = abre("201605", Geral());
  t.escolhe(C::Variacoes, "1");
  EXPECT_EQ(t.tomaFocoPedido(), C::Regime);
  EXPECT_EQ(amb.declaracao().text("In_Variacoes_Monetarias"), "1");
}

TEST_F(DadosIniciaisTest, SituationOpensAndClosesTheOptionOf2014) {
  auto& t = abre("201409", Geral({{"In_Situacao_PJ_Mes_Decla", "0"}, {"In_Opcao_MP", "0"}}));
  EXPECT_FALSE(t.habilitado(C::OpcaoMp));
  t.escolhe(C::Situacao, "1");
  EXPECT_TRUE(t.habilitado(C::OpcaoMp));
  t.escolhe(C::OpcaoMp, "2");
  EXPECT_TRUE(ui.caixas.size() == 1);  // 000866 only: September has no option notice
  t.escolhe(C::Situacao, "0");
  EXPECT_FALSE(t.habilitado(C::OpcaoMp));
  EXPECT_EQ(t.texto(C::OpcaoMp), "0");
  EXPECT_EQ(amb.declaracao().text("In_Opcao_MP"), "0");

  // In August the window does not depend on the situation.
  auto& agosto = abre("201408", Geral({{"In_Opcao_MP", "1"}}));
  agosto.escolhe(C::Situacao, "0");
  EXPECT_TRUE(agosto.habilitado(C::OpcaoMp));
  EXPECT_EQ(agosto.texto(C::OpcaoMp), "1");
}

TEST_F(DadosIniciaisTest, VariationsFollowTheMonthAndTheSituation) {
  struct Case {
    const char* mofg;
    const char* situacao;
    const char* armazenado;
    bool simples;
    bool livre;
    const char* valor;
    std::vector<std::string> oferecidas;
  } cases[] = {
      {"201701", "0", "", false, true, "4", {"1", "2", "4"}},  // January: never "0", "3", "5"
      {"201705", "1", "3", false, true, "4", {"1", "2", "4"}},
      {"201705", "4", "2", false, true, "4", {"3", "4", "5"}},
      {"201705", "4", "5", false, true, "5", {"3", "4", "5"}},
      {"201705", "0", "2", false, false, "0", {"0", "1", "2", "3", "4", "5"}},
      {"201705", "1", "2", true, false, "0", {"0", "1", "2", "3", "4", "5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mofg) + " situação " + c.situacao + " armazenado " + c.armazenado);
    auto& t = abre(c.mofg, Geral({{"In_Situacao_PJ_Mes_Decla", c.situacao},
                                  {"In_Variacoes_Monetarias", c.armazenado},
                                  {"In_Optante_SN", c.simples}}));
    EXPECT_EQ(t.habilitado(C::Variacoes), c.livre);
    EXPECT_EQ(t.texto(C::Variacoes), c.valor);
    EXPECT_EQ(Valores(t.opcoes(C::Variacoes)), c.oferecidas);
  }
}

TEST_F(DadosIniciaisTest, WritingOutsideAFieldCheckChecksThePendingEditsAgain) {
  auto& t = abre("201604", Geral({{"In_Retificadora", true}}));
  t.edita(C::DiaInicial, "31");
  t.edita(C::NumeroRecibo, AmbienteCadastro::ReciboValido());
  EXPECT_FALSE(t.grava());
  EXPECT_EQ(codigos(), Codigos{"000040"});
  EXPECT_EQ(amb.declaracao().text("Nu_Retificada"), "");  // nothing pending was written

  t.edita(C::DiaInicial, "01");
  t.edita(C::NumeroRecibo, "000000000000");
  EXPECT_FALSE(t.grava());
  EXPECT_EQ(codigos(), (Codigos{"000040", "000191"}));

  t.edita(C::NumeroRecibo, AmbienteCadastro::ReciboValido());
  t.fecha();
  EXPECT_EQ(amb.declaracao().text("Nu_Retificada"), AmbienteCadastro::ReciboValido());
}

}  // namespace
}  // namespace korv
