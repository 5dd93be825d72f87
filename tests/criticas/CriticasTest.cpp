/*
 * Exercises the field critiques against a test database and a scripted user interface. Each
 * critique takes the message table, a field being edited and some context, and returns whether it
 * refused the value. On a refusal it may show a box, put back a value in the field and ask for
 * focus. Tests read the last box shown through mostrada() and compare it with the stored text of
 * the expected code through texto().
 */
#include <gtest/gtest.h>

#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"
#include "core/criticas/Consultas.h"
#include "core/criticas/CriticasTela.h"

namespace korv {
namespace {

class CriticasTest : public ::testing::Test {
 protected:
  // Text of the most recent box, or empty when none was shown; tests clear ui.caixas between cases
  // so a box from an earlier case is not read here.
  std::string mostrada() const { return ui.caixas.empty() ? "" : ui.caixas.back().texto; }
  // Looks the expected text up by code, so the checks do not depend on the wording stored in the
  // database.
  std::string texto(const char* codigo) const { return m.ObtemMensagem(codigo); }
  teste::BancoTeste b;
  teste::FakeUserInterface ui;
  // Declared after b and ui because it is built from both, and members are initialized in
  // declaration order.
  Mensagens m{b.db(), ui};
};

TEST_F(CriticasTest, StartDayMustMakeADateInTheDeclarationMonth) {
  // dia is the typed day, armazenado the stored one, mofg the declaration month as AAAAMM, reclama
  // whether a refusal is expected and depois the value the field must hold afterwards.
  struct Case {
    const char* dia;
    const char* armazenado;
    const char* mofg;
    bool reclama;
    const char* depois;
  } cases[] = {
      {"29", "05", "202402", false, "29"},  // leap year
      {"29", "05", "202502", true, "05"},
      {"31", "", "202504", true, "01"},     // no stored day: back to "01"
      {"1 ", "01", "202501", true, "01"},
      {"15", "01", "202512", false, "15"},
  };
  // 29 is accepted in 202402, which has 29 days, but refused in 202502, which has 28, and the
  // stored 05 comes back; 31 in 202504 is refused and, with nothing stored, becomes 01.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dia + std::string(" ") + c.mofg);
    // Without this, a box from the previous case would satisfy the check on mostrada().
    ui.caixas.clear();
    CampoEmEdicao dia{c.dia, c.armazenado};
    EXPECT_EQ(CriticaDiaInicial(m, dia, c.mofg), c.reclama);
    EXPECT_EQ(mostrada(), c.reclama ? texto("000040") : "");
    EXPECT_EQ(dia.valor, c.depois);
    // Focus is requested exactly when the day was refused.
    EXPECT_EQ(dia.pedeFoco, c.reclama);
  }
}

// The end is compared as a date, not as text: 20122024 is refused against 15012025 although its
// digits sort higher, and 10022025 is accepted although they sort lower.
TEST_F(CriticasTest, PeriodEndBeforeStartIsRefused) {
  CampoEmEdicao fim{"10012025", "31012025"};
  EXPECT_TRUE(CriticaFimAntesDoInicio(m, fim, "15012025"));
  // On a refusal the field goes back to its stored value.
  EXPECT_EQ(fim.valor, "31012025");
  EXPECT_EQ(mostrada(), texto("000850"));
  CampoEmEdicao igual{"15012025", ""};
  // An end equal to the start is accepted and shows no box.
  EXPECT_FALSE(CriticaFimAntesDoInicio(m, igual, "15012025"));
  CampoEmEdicao mesSeguinte{"10022025", ""};
  EXPECT_FALSE(CriticaFimAntesDoInicio(m, mesSeguinte, "15012025"));
  CampoEmEdicao anoAnterior{"20122024", "31012025"};
  EXPECT_TRUE(CriticaFimAntesDoInicio(m, anoAnterior, "15012025"));
  CampoEmEdicao comBarras{"10/01/2025", "31/01/2025"};
  EXPECT_TRUE(CriticaFimAntesDoInicio(m, comBarras, "15/01/2025"));
  // The refusals of 10012025, 20122024 and 10/01/2025 give three boxes; the two accepted ends add
  // none.
  EXPECT_EQ(ui.caixas.size(), 3u);  // one box per refusal
}

TEST_F(CriticasTest, StartDayOtherThanFirstIsConfirmedWithTheScreenTitle) {
  CampoEmEdicao dia{"10", "01"};
  // With the answer No the day is not kept: the field falls back to 01 and the call returns true.
  ui.respostas = {resposta::kNo};
  EXPECT_TRUE(ConfirmaDiaInicial(m, dia, "Dados Iniciais"));
  EXPECT_EQ(dia.valor, "01");
  EXPECT_EQ(ui.caixas.back().titulo, "Dados Iniciais");
  dia.valor = "10";
  // With Yes the typed day 10 is kept and the call returns false.
  ui.respostas = {resposta::kYes};
  EXPECT_FALSE(ConfirmaDiaInicial(m, dia, "Dados Iniciais"));
  EXPECT_EQ(dia.valor, "10");
}

TEST_F(CriticasTest, DarfTotalBeyondTwelveIntegerDigitsIsZero) {
  // Whole units scaled by Money::kUnidades.
  const auto reais = [](long long r) { return Money::FromUnits(r * Money::kUnidades); };
  // 999 999 999 998 plus 1 gives 999 999 999 999, the largest total with twelve integer digits,
  // accepted without a box; one unit more gives zero and shows message 000010.
  EXPECT_EQ(CriticaTotalDarf(m, reais(999'999'999'998), reais(1), Money()), reais(999'999'999'999));
  EXPECT_TRUE(ui.caixas.empty());
  EXPECT_EQ(CriticaTotalDarf(m, reais(999'999'999'999), reais(1), Money()), Money());
  EXPECT_EQ(mostrada(), texto("000010"));
}

TEST_F(CriticasTest, ThirdPartyNumberIsTestedByScreenAndEmptiedWhenInvalid) {
  struct Case {
    const char* valor;
    TelaCredito tela;
    const char* mensagem;  // empty: accepted
    const char* depois;
  } cases[] = {
      {"529.982.247-25", TelaCredito::Outra, "", "52998224725"},
      {"529.982.247-25", TelaCredito::CompensacaoComDarf, "000020", ""},  // that screen takes only CNPJ
      {"11.222.333/0001-81", TelaCredito::CompensacaoComDarf, "", "11222333000181"},
      {"52998224724", TelaCredito::Suspensao, "000025", ""},
      {"11222333000180", TelaCredito::Outra, "000020", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.valor);
    ui.caixas.clear();
    // The third member marks the field as being included, so a refused value is emptied rather
    // than restored.
    CampoEmEdicao campo{c.valor, "", true};
    // An empty expected code means acceptance, so *c.mensagem != 0 gives the expected result;
    // accepted values come back as digits only, e.g. 529.982.247-25 becomes 52998224725.
    EXPECT_EQ(CriticaCpfCnpjTerceiro(m, campo, c.tela), *c.mensagem != 0);
    EXPECT_EQ(campo.valor, c.depois);
    EXPECT_EQ(mostrada(), *c.mensagem ? texto(c.mensagem) : "");
  }
}

TEST_F(CriticasTest, DatesRestoreTheStoredValueWhenEditingAndEmptyWhenIncluding) {
  // On an edited field the invalid 31022025 is replaced by the stored 15022025.
  CampoEmEdicao editando{"31022025", "15022025", false};
  EXPECT_TRUE(CriticaData(m, editando));
  EXPECT_EQ(editando.valor, "15022025");
  // On an included field the six-digit 150225 is refused and emptied, since there is no stored
  // value to return to.
  CampoEmEdicao incluindo{"150225", "", true};
  EXPECT_TRUE(CriticaData(m, incluindo));
  EXPECT_EQ(incluindo.valor, "");
  CampoEmEdicao boa{"28022025", "", true};
  EXPECT_FALSE(CriticaData(m, boa));
  // ASSERT stops the test here so the indexing below cannot read past two boxes.
  ASSERT_EQ(ui.caixas.size(), 2u);
  EXPECT_EQ(ui.caixas[0].texto, texto("000040"));
  EXPECT_EQ(ui.caixas[1].texto, texto("000040"));
}

TEST_F(CriticasTest, DueDateBeforePeriodOnlyInformsOutsideTheFullCritique) {
  // 10012025 falls before 31012025 and shows 001675 when the last argument is false; with it true,
  // or with 10022025, which falls after, nothing is shown.
  InformaVencimentoAnterior(m, "31012025", "10012025", TelaCredito::Suspensao, false);
  EXPECT_EQ(mostrada(), texto("001675"));
  ui.caixas.clear();
  InformaVencimentoAnterior(m, "31012025", "10012025", TelaCredito::Outra, true);
  EXPECT_TRUE(ui.caixas.empty());
  InformaVencimentoAnterior(m, "31012025", "10022025", TelaCredito::Outra, false);
  EXPECT_TRUE(ui.caixas.empty());
}

TEST_F(CriticasTest, JudicialProcessOfASuspension) {
  auto& db = b.db();
  // 0000001-05.2025.8.26.0100 passes the check digits (state court).
  db.execute("INSERT OR IGNORE INTO CB_PROCESSOJUDICIAL_IMPEDIDO VALUES ('00000010520258260100')");
  // A value far short of twenty digits gives 001934, the same number with check digits 06 instead
  // of 05 gives 001930, and the valid number listed in CB_PROCESSOJUDICIAL_IMPEDIDO gives 001925.
  EXPECT_EQ(CodigoProcessoJudicialSuspensao(db, "123"), "001934");
  EXPECT_EQ(CodigoProcessoJudicialSuspensao(db, "00000010620258260100"), "001930");
  EXPECT_EQ(CodigoProcessoJudicialSuspensao(db, "00000010520258260100"), "001925");
  CampoEmEdicao campo{"123", "", true};
  // CriticaProcesso takes the already computed code; for an included field it empties the value
  // and shows that message.
  EXPECT_TRUE(CriticaProcesso(m, campo, CodigoProcessoJudicialSuspensao(db, campo.valor)));
  EXPECT_EQ(campo.valor, "");
  EXPECT_EQ(mostrada(), texto("001934"));
}

TEST_F(CriticasTest, LookUpsOnReferenceTables) {
  auto& db = b.db();
  db.execute("INSERT OR IGNORE INTO CB_UF VALUES ('SP', 'São Paulo')");
  db.execute("INSERT OR IGNORE INTO TRIBUTO (Co_Receita, In_Grupo_Tributo, No_Receita) VALUES ('220401', '01', 'x')");
  EXPECT_TRUE(ValidaUF(db, "SP"));
  EXPECT_FALSE(ValidaUF(db, "XX"));
  // The four-digit code matches the start of Co_Receita within the given group: 2204 exists in
  // group 01 through 220401, but not in group 05.
  EXPECT_TRUE(ExisteCodigoReceita(db, "2204", "01"));
  EXPECT_FALSE(ExisteCodigoReceita(db, "2204", "05"));
  // A blank code passes when the last flag is true; 9999 passes with the flag false and fails with
  // it true.
  EXPECT_TRUE(ExisteCodigoReceitaDeposito(db, "    ", "05", true));
  EXPECT_TRUE(ExisteCodigoReceitaDeposito(db, "9999", "05", false));
  EXPECT_FALSE(ExisteCodigoReceitaDeposito(db, "9999", "05", true));
}

}  // namespace
}  // namespace korv
