/*
 * Drives the compensation-with-DARF list through MolduraCredito wrapping a
 * ParteCompensacaoComDarf. Each test plays keyboard steps (inclui, escolhe, edita, sai, ok,
 * exclui) and checks field state, focus requests, grid cells, message codes and the totals written
 * to the debit or quota rows. Each test gets a fresh AmbienteCompensacoes. The frame and its part
 * are both built from ambiente() calls with the same context. The scripted UI keeps every box in
 * a.ui.caixas, so tests clear it before any step whose codes they compare.
 */
#include <gtest/gtest.h>

#include <memory>

#include "debits/compensacoes/ParteCompensacaoComDarf.h"
#include "debits/creditos/MolduraCredito.h"
#include "tests/compensacoes/AmbienteCompensacoes.h"

namespace korv {
namespace {

using teste::V;
using Campo = ParteCompensacaoComDarf::Campo;

class CompensacaoComDarfTest : public ::testing::Test {
 protected:
  // The context decides whether totals go to the debit or to the current quota.
  std::unique_ptr<MolduraCredito> Abre(ContextoCredito contexto = ContextoCredito::DebitoMes) {
    return std::make_unique<MolduraCredito>(a.ambiente(contexto),
                                            std::make_unique<ParteCompensacaoComDarf>(a.ambiente(contexto)));
  }
  // Includes a row from the keyboard and confirms it.
  static bool Inclui(MolduraCredito& m, const char* tipo, const char* numero, const char* valor) {
    // The number is typed only when non-empty, so a row can be tried without one. The result is
    // ok()'s, false when a rule refused the row.
    m.inclui();
    m.escolhe(Campo::Tipo, tipo);
    if (*numero) {
      m.edita(Campo::Numero, numero);
      m.sai(Campo::Numero);
    }
    m.edita(Campo::Valor, valor);
    m.sai(Campo::Valor);
    return m.ok();
  }

  teste::AmbienteCompensacoes a;
};

// A new row has no type, a closed number field, a value of 0,00 and focus on the type. Types 1, 3
// and 4 open the number with 21, 24 and 24 digits, and every choice empties the number.
TEST_F(CompensacaoComDarfTest, IncludeStartsWithoutTypeAndTheTypeOpensTheNumber) {
  auto m = Abre();
  EXPECT_EQ(m->titulo(), "Compensações - IRPJ - 2362-01 - Março/2024");
  EXPECT_EQ(m->rotuloTotal(), "Total Compensado do Débito: 0,00");
  m->inclui();
  // The cast reaches digitosNumero, which the frame does not expose. It matches the part that Abre
  // builds.
  auto& parte = static_cast<ParteCompensacaoComDarf&>(m->parte());
  EXPECT_EQ(m->texto(Campo::Tipo), "");
  EXPECT_FALSE(m->habilitado(Campo::Numero));
  EXPECT_EQ(m->texto(Campo::Valor), "0,00");
  EXPECT_EQ(m->tomaFocoPedido(), (MolduraCredito::Foco{MolduraCredito::Foco::Alvo::Campo, Campo::Tipo}));

  std::vector<std::string> tipos;
  for (const auto& o : m->opcoes(Campo::Tipo)) tipos.push_back(o.valor);
  EXPECT_EQ(tipos, (std::vector<std::string>{"0", "1", "3", "4"}));

  struct Passo {
    const char* tipo;
    bool numeroAberto;
    std::size_t digitos;
  } passos[] = {{"0", false, 0}, {"1", true, 21}, {"3", true, 24}, {"4", true, 24}, {"0", false, 0}};
  for (const auto& p : passos) {
    SCOPED_TRACE(p.tipo);
    m->escolhe(Campo::Tipo, p.tipo);
    EXPECT_EQ(m->habilitado(Campo::Numero), p.numeroAberto);
    EXPECT_EQ(parte.digitosNumero(m->exibido()), p.digitos);
    EXPECT_EQ(m->texto(Campo::Numero), "");
  }
}

TEST_F(CompensacaoComDarfTest, ChangingTheTypeEmptiesTheNumber) {
  auto m = Abre();
  m->inclui();
  m->escolhe(Campo::Tipo, "1");
  // The formatted input is reduced to digits when the field is left.
  m->edita(Campo::Numero, "10190.001234/2025-02");
  ASSERT_TRUE(m->sai(Campo::Numero));
  EXPECT_EQ(m->texto(Campo::Numero), teste::kProcesso17);
  m->escolhe(Campo::Tipo, "1");  // the same type again
  EXPECT_EQ(m->texto(Campo::Numero), teste::kProcesso17);
  m->escolhe(Campo::Tipo, "3");
  EXPECT_EQ(m->texto(Campo::Numero), "");
}

// sai returns true only when no box is shown, and a refused number is emptied. The last case has
// kNevdo's length but is refused with 001700.
TEST_F(CompensacaoComDarfTest, NumberIsCheckedWhenLeft) {
  struct Caso {
    const char* tipo;
    const char* numero;
    const char* codigo;  // empty: accepted
  } casos[] = {
      {"1", teste::kProcesso17, ""},
      {"1", "123456789012345678988", ""},
      {"1", "1019000123420250", "001941"},
      {"1", "10190001234202503", "001940"},
      {"3", teste::kNevdo, ""},
      {"3", "12345678901503241300109", "001680"},
      {"4", "123456789015032413001098", "001680"},
      {"3", teste::kNevdoOutraRaiz, "001700"},
  };
  auto m = Abre();
  m->inclui();
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.numero);
    // Cleared so that ultimoCodigo reflects only this case.
    a.ui.caixas.clear();
    m->escolhe(Campo::Tipo, c.tipo);
    m->edita(Campo::Numero, c.numero);
    EXPECT_EQ(m->sai(Campo::Numero), *c.codigo == 0);
    EXPECT_EQ(a.ultimoCodigo(), c.codigo);
    // A refused number is gone: the row is being included.
    EXPECT_EQ(m->texto(Campo::Numero), *c.codigo ? "" : c.numero);
  }
}

// Each refusal shows one code and moves focus to the field at fault. Type "0" gives 001790 with
// focus on the type; a zero value gives 002205 with focus on the value; type 3 without a number
// gives 001760.
TEST_F(CompensacaoComDarfTest, OkShowsTheFirstErrorOfTheRulesAndStoresOtherwise) {
  auto m = Abre();
  EXPECT_FALSE(Inclui(*m, "0", "", "100,00"));
  EXPECT_EQ(a.codigos(), std::vector<std::string>{"001790"});
  EXPECT_EQ(m->tomaFocoPedido(), (MolduraCredito::Foco{MolduraCredito::Foco::Alvo::Campo, Campo::Tipo}));
  // A refused row stays in edit mode, which is why each attempt ends with cancela.
  EXPECT_TRUE(m->editando());
  m->cancela();

  a.ui.caixas.clear();
  EXPECT_FALSE(Inclui(*m, "3", teste::kNevdo, "0"));
  EXPECT_EQ(a.codigos(), std::vector<std::string>{"002205"});
  EXPECT_EQ(m->tomaFocoPedido(), (MolduraCredito::Foco{MolduraCredito::Foco::Alvo::Campo, Campo::Valor}));
  m->cancela();

  a.ui.caixas.clear();
  EXPECT_FALSE(Inclui(*m, "3", "", "10,00"));
  EXPECT_EQ(a.codigos(), std::vector<std::string>{"001760"});
  m->cancela();
  EXPECT_EQ(m->linhas(), 0u);

  // An administrative process only warns: the row is stored.
  a.ui.caixas.clear();
  EXPECT_TRUE(Inclui(*m, "1", teste::kProcesso17, "10,00"));
  EXPECT_TRUE(a.ui.caixas.empty());
  ASSERT_EQ(m->linhas(), 1u);
  EXPECT_EQ(m->celula(0, 0), "Processo Administrativo");
  // Stored as digits and shown masked.
  EXPECT_EQ(m->celula(0, 1), "10190.001234/2025-02");
  EXPECT_EQ(m->celula(0, 2), "10,00");
}

// 100,00 + 50,50 = 150,50. Changing the Nevdo row to 80,00 gives 130,50, and deleting it leaves
// 50,50.
TEST_F(CompensacaoComDarfTest, TotalsFollowEveryOkAndDelete) {
  auto m = Abre();
  ASSERT_TRUE(Inclui(*m, "3", teste::kNevdo, "100,00"));
  ASSERT_TRUE(Inclui(*m, "1", teste::kProcesso17, "50,50"));
  EXPECT_EQ(a.debito().money("Va_Compensacao_Com_Darf"), V("150,50"));
  EXPECT_EQ(m->rotuloTotal(), "Total Compensado do Débito: 150,50");

  // Listed by type descending: the Nevdo first.
  EXPECT_EQ(m->celula(0, 0), "Nevdo");
  // Row 0 is the 100,00 Nevdo row, because type 3 sorts above type 1.
  m->seleciona(0);
  m->altera();
  m->edita(Campo::Valor, "80,00");
  m->sai(Campo::Valor);
  ASSERT_TRUE(m->ok());
  EXPECT_EQ(a.debito().money("Va_Compensacao_Com_Darf"), V("130,50"));

  // The scripted answer confirms the deletion prompt that exclui shows.
  a.ui.respostas = {resposta::kYes};
  ASSERT_TRUE(m->exclui());
  EXPECT_EQ(a.debito().money("Va_Compensacao_Com_Darf"), V("50,50"));
}

// The 300,00 goes to quota 2, the last one created. It also counts in that quota's linked-credit
// total and in the debit's quota total, while the debit's own DARF compensation stays zero.
TEST_F(CompensacaoComDarfTest, QuotaCompensationsKeepTheQuotasTotals) {
  a.criaQuota(1);
  const auto quota2 = a.criaQuota(2);
  auto m = Abre(ContextoCredito::Quota);
  EXPECT_EQ(m->rotuloTotal(), "Total Compensado da Quota: 0,00");
  ASSERT_TRUE(Inclui(*m, "3", teste::kNevdo, "300,00"));
  EXPECT_EQ(a.quota(quota2).money("Va_Compensacao_Com_Darf"), V("300,00"));
  EXPECT_EQ(a.quota(quota2).money("Va_Credito_Vinculados"), V("300,00"));
  EXPECT_EQ(a.debito().money("Va_Creditos_Vinculados_Quotas"), V("300,00"));
  EXPECT_EQ(a.debito().money("Va_Compensacao_Com_Darf"), Money());
}

TEST_F(CompensacaoComDarfTest, AlteringKeepsOnlyANumberThatFitsItsType) {
  // Both rows hold the 17-digit number, but the first has type 3, which takes 24 digits; the
  // type-3 row lists first.
  a.db().execute(
      "INSERT INTO COMPENSACAO_COM_DARF (Id_Debito, In_Tipo_processo, Nu_Processo, Va_Compensado_Debito) VALUES "
      "(?, '3', ?, ?), (?, '1', ?, ?)",
      {a.estado.correntes.debito.id, teste::kProcesso17, V("1,00"), a.estado.correntes.debito.id,
       teste::kProcesso17, V("2,00")});
  auto m = Abre();
  EXPECT_EQ(m->celula(0, 1), "10190.001234/2025-02");  // shown by its length whatever the type
  m->seleciona(0);
  m->altera();
  EXPECT_EQ(m->texto(Campo::Numero), "");  // a Nevdo takes 24 digits
  m->cancela();
  m->seleciona(1);
  m->altera();
  EXPECT_EQ(m->texto(Campo::Numero), teste::kProcesso17);
}

}  // namespace
}  // namespace korv
