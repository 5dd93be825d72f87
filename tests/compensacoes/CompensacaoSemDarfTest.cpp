/*
 * Tests the compensation-without-DARF part with the same MolduraCredito keyboard steps. A new row
 * starts at type 3 with no origin. ok stores a row without a rule check of its own. Rows come back
 * in the origin table's order through the In_Origem_Credito_Ordem column, and a type-2 number is
 * kept as stored until the type changes. Grava inserts rows directly for states that the offered
 * types cannot produce.
 */
#include <gtest/gtest.h>

#include <memory>

#include "debits/compensacoes/ParteCompensacaoSemDarf.h"
#include "debits/creditos/MolduraCredito.h"
#include "tests/compensacoes/AmbienteCompensacoes.h"

namespace korv {
namespace {

using teste::V;
using Campo = ParteCompensacaoSemDarf::Campo;

class CompensacaoSemDarfTest : public ::testing::Test {
 protected:
  std::unique_ptr<MolduraCredito> Abre() {
    return std::make_unique<MolduraCredito>(a.ambiente(), std::make_unique<ParteCompensacaoSemDarf>(a.ambiente()));
  }
  // The cast matches the part that Abre builds.
  ParteCompensacaoSemDarf& Parte(MolduraCredito& m) { return static_cast<ParteCompensacaoSemDarf&>(m.parte()); }
  void Grava(const char* origem, const char* tipo, const char* numero, const char* valor) {
    a.db().execute(
        "INSERT INTO COMPENSACAO_SEM_DARF (Id_Debito, In_Origem_Credito, In_Tipo_processo, Nu_Processo, "
        "Va_Compensado_Debito) VALUES (?, ?, ?, ?, ?)",
        {a.estado.correntes.debito.id, origem, tipo, numero, V(valor)});
  }

  teste::AmbienteCompensacoes a;
};

// A new row starts as type 3 with the number open for 24 digits, an empty origin, and focus on the
// origin.
TEST_F(CompensacaoSemDarfTest, IncludeStartsAtANevdoWithTheOriginToChoose) {
  auto m = Abre();
  EXPECT_EQ(m->rotuloTotal(), "Total das Compensações/Deduções: 0,00");
  m->inclui();
  EXPECT_EQ(m->texto(Campo::Origem), "");
  EXPECT_EQ(m->texto(Campo::Tipo), "3");
  EXPECT_TRUE(m->habilitado(Campo::Numero));
  EXPECT_EQ(Parte(*m).digitosNumero(m->exibido()), 24u);
  EXPECT_EQ(m->texto(Campo::Valor), "0,00");
  EXPECT_EQ(m->tomaFocoPedido(), (MolduraCredito::Foco{MolduraCredito::Foco::Alvo::Campo, Campo::Origem}));

  std::vector<std::string> tipos;
  for (const auto& o : m->opcoes(Campo::Tipo)) tipos.push_back(o.valor);
  EXPECT_EQ(tipos, (std::vector<std::string>{"1", "3", "5"}));
  const auto origens = m->opcoes(Campo::Origem);
  // Fifteen origins, listed in the table's order.
  ASSERT_EQ(origens.size(), 15u);
  EXPECT_EQ(origens.front().texto, "Ressarcimento do IPI");
  EXPECT_EQ(origens.back().texto, "Outros");  // by the table's order, not by code
}

// Origin 11 is stored with order 15 and origin 20 with order 14. The reopened grid lists order 14,
// Reintegra, first. The debit total is 70,00 + 30,00 = 100,00.
TEST_F(CompensacaoSemDarfTest, StoresWithoutACritiqueOfItsOwnAndSortsByTheOriginsOrder) {
  auto m = Abre();
  m->inclui();
  m->escolhe(Campo::Origem, "11");
  m->edita(Campo::Valor, "70,00");
  m->sai(Campo::Valor);
  ASSERT_TRUE(m->ok());  // no number: left to the verification
  EXPECT_TRUE(a.ui.caixas.empty());

  m->inclui();
  m->escolhe(Campo::Origem, "20");
  m->escolhe(Campo::Tipo, "1");
  m->edita(Campo::Numero, teste::kProcesso17);
  // Unformatted digits are accepted as they are.
  ASSERT_TRUE(m->sai(Campo::Numero));
  m->edita(Campo::Valor, "30,00");
  m->sai(Campo::Valor);
  ASSERT_TRUE(m->ok());

  const auto linhas = a.db().query(
      "SELECT In_Origem_Credito, In_Origem_Credito_Ordem FROM COMPENSACAO_SEM_DARF ORDER BY In_Seq_Reg");
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_EQ(linhas[0].text("In_Origem_Credito_Ordem"), "15");
  EXPECT_EQ(linhas[1].text("In_Origem_Credito_Ordem"), "14");
  EXPECT_EQ(a.debito().money("Va_Compensacao_Sem_Darf"), V("100,00"));

  auto reaberta = Abre();
  EXPECT_EQ(reaberta->celula(0, 0), "Reintegra");
  EXPECT_EQ(reaberta->celula(0, 1), "Processo Administrativo");
  EXPECT_EQ(reaberta->celula(0, 2), "10190.001234/2025-02");
  EXPECT_EQ(reaberta->celula(1, 0), "Outros");
}

// Type 2 is not among the offered types 1, 3 and 5, so the row is inserted directly. Switching to
// type 1 empties the 20-digit number and sets 21 digits.
TEST_F(CompensacaoSemDarfTest, AJudicialNumberGoesWhenTheTypeBecomesAdministrativeOrNevdo) {
  Grava("01", "2", "00012343120234013400", "5,00");
  auto m = Abre();
  EXPECT_EQ(m->celula(0, 2), "00012343120234013400");  // type 2 is shown as stored
  m->seleciona(0);
  m->altera();
  EXPECT_EQ(m->texto(Campo::Numero), "00012343120234013400");
  m->escolhe(Campo::Tipo, "1");
  EXPECT_EQ(m->texto(Campo::Numero), "");
  EXPECT_EQ(Parte(*m).digitosNumero(m->exibido()), 21u);
}

// The number is checked as a Nevdo with no type chosen, because new rows start at type 3. The
// dotted form is reduced to kNevdo's digits.
TEST_F(CompensacaoSemDarfTest, NumberOfANevdoIsCheckedWhenLeft) {
  auto m = Abre();
  m->inclui();
  m->edita(Campo::Numero, teste::kNevdoOutraRaiz);
  EXPECT_FALSE(m->sai(Campo::Numero));
  EXPECT_EQ(a.codigos(), std::vector<std::string>{"001700"});
  EXPECT_EQ(m->texto(Campo::Numero), "");
  m->edita(Campo::Numero, "12345.67890.150324.1.3.00-1099");
  EXPECT_TRUE(m->sai(Campo::Numero));
  EXPECT_EQ(m->texto(Campo::Numero), teste::kNevdo);
}

}  // namespace
}  // namespace korv
