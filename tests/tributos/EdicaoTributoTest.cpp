/*
 * Tests how TabelaCodigos includes and alters revenue codes: the checks that run when a field is
 * left, the order of checks on Ok, what gets written to TRIBUTO, and what cancelling restores.
 * Each test opens an edit with inclui or altera, then fills fields with digita, saiCampo or
 * escolheTipoDebito, and ends with confirma or cancela. It then inspects the boxes the fake ui
 * recorded, the focus, the mode, the values and the stored row. Questions take their answers from
 * ui.respostas, in order. Each looping test clears ui.caixas and ends with cancela, so every case
 * starts again from browsing.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/base/Utf8.h"
#include "declarations/tributos/TabelaCodigos.h"
#include "tests/tributos/TabelaTeste.h"

namespace korv {
namespace {

using teste::CodigosGrupo;

// teste::Tabela seeds the database through PreparaTabela and provides banco, mensagens, ui and
// texto(), which builds a message's full text from its code.
class EdicaoTributoTest : public ::testing::Test, protected teste::Tabela {
 protected:
  // A member initializer runs after the base classes are built, so the table is created over a
  // database that is already seeded.
  TabelaCodigos tabela{banco.db(), mensagens, CodigosGrupo()};

  // Only types the values, in form order, and never calls saiCampo, so no field-exit check runs;
  // any check these tests see comes from confirma.
  void Preenche(const ValoresTributo& v) {
    tabela.digita(CampoTributo::Codigo, v.codigo);
    tabela.digita(CampoTributo::Variacao, v.variacao);
    tabela.digita(CampoTributo::TipoDebito, v.tipoDebito);
    tabela.digita(CampoTributo::Periodicidade, v.periodicidade);
    tabela.digita(CampoTributo::Denominacao, v.denominacao);
  }
  // Co_Receita is the code followed by the variation, so code "5993" with variation "01" is stored
  // as "599301". An empty optional means no such row exists.
  std::optional<Row> Linha(const char* coReceita) {
    return banco.db().first("SELECT * FROM TRIBUTO WHERE Co_Receita = ?", {coReceita});
  }
  // The optional is dereferenced without a check because COUNT(*) always yields one row. The seed
  // holds 8 rows, so a count of 8 after a refused Ok shows that nothing was written.
  int Contagem() { return static_cast<int>(banco.db().first("SELECT COUNT(*) AS n FROM TRIBUTO")->integer("n")); }
  // The count is checked with ASSERT so that a mismatch stops the test before the loop indexes
  // past the recorded boxes.
  void EsperaCaixas(const std::vector<std::pair<std::string, int>>& esperadas) {
    ASSERT_EQ(ui.caixas.size(), esperadas.size());
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
      EXPECT_EQ(ui.caixas[i].texto, esperadas[i].first) << "box " << i;
      EXPECT_EQ(ui.caixas[i].estilo, esperadas[i].second) << "box " << i;
    }
  }
};

// Inclusion clears the values shown by the browsed row, opens all five fields and leaves the row
// list unusable (navegando false).
TEST_F(EdicaoTributoTest, InclusionStartsEmptyWithEveryFieldOpen) {
  tabela.inclui();
  EXPECT_EQ(tabela.modo(), ModoTabela::Incluir);
  EXPECT_FALSE(tabela.navegando());
  EXPECT_EQ(tabela.valores().codigo, "");
  EXPECT_EQ(tabela.valores().denominacao, "");
  for (auto c : {CampoTributo::Codigo, CampoTributo::Variacao, CampoTributo::TipoDebito, CampoTributo::Periodicidade,
                 CampoTributo::Denominacao})
    EXPECT_TRUE(tabela.editavel(c));
  EXPECT_EQ(tabela.foco(), CampoTributo::Codigo);
}

TEST_F(EdicaoTributoTest, NewCodeCheckOnLeavingCodeOrVariation) {
  // One case types a code and a variation, leaves the field named in sai, and states which message
  // is expected (if any), where the focus lands, and which code, variation and name survive.
  struct Caso {
    const char* codigo;
    const char* variacao;
    CampoTributo sai;
    const char* mensagem;  // nullptr: accepted
    CampoTributo foco;
    const char* ficaCodigo;
    const char* ficaVariacao;
    const char* ficaNome;
  } casos[] = {
      {"0000", "", CampoTributo::Codigo, "000470", CampoTributo::Codigo, "", "", "Nome"},  // passes the digit
      {"022", "", CampoTributo::Codigo, "000470", CampoTributo::Codigo, "", "", "Nome"},
      {"1234", "01", CampoTributo::Variacao, "000470", CampoTributo::Codigo, "", "01", "Nome"},
      {"5993", "1", CampoTributo::Variacao, "000445", CampoTributo::Variacao, "5993", "", "Nome"},
      {"2089", "", CampoTributo::Codigo, "000500", CampoTributo::Codigo, "", "", "Nome"},  // QEL 3 root
      {"2089", "05", CampoTributo::Variacao, "000500", CampoTributo::Codigo, "", "05", "Nome"},
      {"0561", "", CampoTributo::Codigo, "000520", CampoTributo::Codigo, "", "", "Nome"},  // group 02's
      {"0220", "02", CampoTributo::Variacao, "000510", CampoTributo::Codigo, "", "", ""},  // empties all
      {"0220", "05", CampoTributo::Variacao, nullptr, CampoTributo::Periodicidade, "0220", "05", "Nome"},
      {"0220", "", CampoTributo::Codigo, nullptr, CampoTributo::Periodicidade, "0220", "", "Nome"},
      {"5993", "", CampoTributo::Codigo, nullptr, CampoTributo::Periodicidade, "5993", "", "Nome"},
      {"", "1", CampoTributo::Variacao, nullptr, CampoTributo::Periodicidade, "", "1", "Nome"},  // no code yet
  };
  // Every case types kind "0", periodicity "M" and name "Nome". The ficaNome column therefore
  // shows which refusal also wipes the name: only the duplicate 0220-02 does, while the other
  // refusals clear just the code or the variation.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + "-" + c.variacao);
    ui.caixas.clear();
    tabela.inclui();
    Preenche({c.codigo, c.variacao, "0", "M", "Nome"});
    // The second argument is the field the focus is moving to. Periodicidade is an ordinary
    // destination, so the new-code check runs.
    tabela.saiCampo(c.sai, CampoTributo::Periodicidade);
    if (c.mensagem) {
      ASSERT_EQ(ui.caixas.size(), 1u);
      EXPECT_EQ(ui.caixas[0].texto, texto(c.mensagem));
      EXPECT_EQ(ui.caixas[0].estilo, estilo::kCritical);
    } else {
      EXPECT_TRUE(ui.caixas.empty());
    }
    EXPECT_EQ(tabela.foco(), c.foco);
    EXPECT_EQ(tabela.valores().codigo, c.ficaCodigo);
    EXPECT_EQ(tabela.valores().variacao, c.ficaVariacao);
    EXPECT_EQ(tabela.valores().denominacao, c.ficaNome);
    // Neither a refusal nor an acceptance ends the inclusion.
    EXPECT_EQ(tabela.modo(), ModoTabela::Incluir);
    // Returns to Grid so that the next inclui starts from the browsed row again.
    tabela.cancela();
  }
}

// Invalid input ("0000" as code, "ab" as name) passes without a box when the focus heads for
// Cancelar. The same happens when leaving Codigo during an alteration of row 2 (0220-03).
TEST_F(EdicaoTributoTest, NoCheckWhenGoingToCancelOrWhileAltering) {
  tabela.inclui();
  Preenche({"0000", "1", "0", "M", "ab"});
  tabela.saiCampo(CampoTributo::Codigo, CampoTributo::Cancelar);
  tabela.saiCampo(CampoTributo::Denominacao, CampoTributo::Cancelar);
  EXPECT_TRUE(ui.caixas.empty());
  tabela.cancela();

  tabela.escolheLinha(2);
  tabela.altera();
  tabela.saiCampo(CampoTributo::Codigo, CampoTributo::Periodicidade);
  EXPECT_TRUE(ui.caixas.empty());
}

// Leaving the name toward Ok checks it at once. A refused name is emptied and keeps the focus. In
// the cases shown, two characters are refused and three are accepted, and a name of digits only is
// refused with its own message even when it contains a blank.
TEST_F(EdicaoTributoTest, NameCheckOnLeaving) {
  struct Caso {
    const char* nome;
    const char* mensagem;
  } casos[] = {
      {"a b", "000530"},                      // two letters once the blanks are gone
      {"ab", "000530"},    {"çã", "000530"},  // two characters, four bytes
      {"12345", "000540"}, {"12 345", "000540"},      {"abc", nullptr},
      {"Ção", nullptr},    {"Receita 2025", nullptr}, {"", nullptr},  // left for "&Ok"
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ui.caixas.clear();
    tabela.inclui();
    tabela.digita(CampoTributo::Denominacao, c.nome);
    tabela.saiCampo(CampoTributo::Denominacao, CampoTributo::Ok);
    if (c.mensagem) {
      ASSERT_EQ(ui.caixas.size(), 1u);
      EXPECT_EQ(ui.caixas[0].texto, texto(c.mensagem));
      EXPECT_EQ(ui.caixas[0].estilo, estilo::kCritical);
      EXPECT_EQ(tabela.valores().denominacao, "");
      EXPECT_EQ(tabela.foco(), CampoTributo::Denominacao);
    } else {
      EXPECT_TRUE(ui.caixas.empty());
      EXPECT_EQ(tabela.valores().denominacao, c.nome);
    }
    tabela.cancela();
  }
}

// The input has 160 "ç", each two bytes in UTF-8. The stored name is measured with Comprimento
// from Utf8.h, not with size(), so the limit is counted in the same unit the test states.
TEST_F(EdicaoTributoTest, TheNameKeepsAtMost150Characters) {
  tabela.inclui();
  std::string nome;
  for (int i = 0; i < 160; ++i) nome += "ç";
  tabela.digita(CampoTributo::Denominacao, nome);
  EXPECT_EQ(Comprimento(tabela.valores().denominacao), 150u);
}

// Each call to escolheTipoDebito is made twice, so exactly one box proves that repeating the
// current kind shows nothing. Kind "0" informs nothing, and the chosen kind is kept in every case.
TEST_F(EdicaoTributoTest, ChoosingSCPOrINCInforms) {
  struct Caso {
    const char* tipo;
    const char* mensagem;
  } casos[] = {{"1", "000535"}, {"2", "000537"}, {"0", nullptr}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    ui.caixas.clear();
    tabela.inclui();
    tabela.escolheTipoDebito(c.tipo);
    tabela.escolheTipoDebito(c.tipo);  // the same again is no change
    if (c.mensagem) {
      ASSERT_EQ(ui.caixas.size(), 1u);
      EXPECT_EQ(ui.caixas[0].texto, texto(c.mensagem));
      EXPECT_EQ(ui.caixas[0].estilo, estilo::kInformation);
    } else {
      EXPECT_TRUE(ui.caixas.empty());
    }
    EXPECT_EQ(tabela.valores().tipoDebito, c.tipo);
    tabela.cancela();
  }
}

// The fields are checked in form order, and the first missing one gives the message and the focus.
// For example, "5993" with no variation stops at Variacao even though three more fields are empty.
// A name of blanks only counts as missing.
TEST_F(EdicaoTributoTest, OkAsksForTheMissingFieldsInOrder) {
  struct Caso {
    ValoresTributo valores;
    const char* mensagem;
    CampoTributo foco;
  } casos[] = {
      {{"", "", "", "", ""}, "001560", CampoTributo::Codigo},
      {{"5993", "", "", "", ""}, "000410", CampoTributo::Variacao},
      {{"5993", "01", "", "", ""}, "000435", CampoTributo::TipoDebito},
      {{"5993", "01", "0", "", ""}, "000380", CampoTributo::Periodicidade},
      {{"5993", "01", "0", "M", ""}, "000400", CampoTributo::Denominacao},
      {{"5993", "01", "0", "M", "   "}, "000400", CampoTributo::Denominacao},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    ui.caixas.clear();
    tabela.inclui();
    Preenche(c.valores);
    tabela.confirma();
    ASSERT_EQ(ui.caixas.size(), 1u);
    EXPECT_EQ(ui.caixas[0].texto, texto(c.mensagem));
    EXPECT_EQ(ui.caixas[0].estilo, estilo::kCritical);
    EXPECT_EQ(tabela.foco(), c.foco);
    EXPECT_EQ(tabela.modo(), ModoTabela::Incluir);
    tabela.cancela();
  }
  // None of the refused confirmations inserted a row.
  EXPECT_EQ(Contagem(), 8);
}

// The new-code check comes first: the duplicate 0220-02 and the one-digit variation are refused
// before completeness is looked at. A kind or periodicity that is absent from its lookup table
// ("7", "Z") produces a literal text rather than a message code, and only a single box appears per
// Ok.
TEST_F(EdicaoTributoTest, OkRunsTheNewCodeCheckThenTheCompletenessCheck) {
  struct Caso {
    ValoresTributo valores;
    std::string texto;
    CampoTributo foco;
  } casos[] = {
      {{"0220", "02", "0", "M", "Repetido"}, texto("000510"), CampoTributo::Codigo},
      {{"5993", "1", "0", "M", "Variação curta"}, texto("000445"), CampoTributo::Variacao},
      {{"5993", "01", "7", "M", "Tipo fora da lista"}, "Débito de SCP ausente", CampoTributo::TipoDebito},
      {{"5993", "01", "0", "Z", "Sem periodicidade"}, "Periodicidade ausente", CampoTributo::Periodicidade},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    ui.caixas.clear();
    tabela.inclui();
    Preenche(c.valores);
    tabela.confirma();
    EsperaCaixas({{c.texto, estilo::kCritical}});
    EXPECT_EQ(tabela.foco(), c.foco);
    EXPECT_EQ(tabela.modo(), ModoTabela::Incluir);
    tabela.cancela();
  }
  EXPECT_EQ(Contagem(), 8);
}

// After a refusal on leaving the name, the next confirma shows nothing and only gives the focus
// back. The confirma after that checks in full, and finds the name the refusal emptied.
TEST_F(EdicaoTributoTest, AfterAFailedCheckOkOnlyReturnsTheFocus) {
  tabela.inclui();
  Preenche({"5993", "01", "0", "M", "ab"});
  // "ab" is refused and the name is emptied.
  tabela.saiCampo(CampoTributo::Denominacao, CampoTributo::Ok);
  tabela.confirma();
  EsperaCaixas({{texto("000530"), estilo::kCritical}});
  EXPECT_EQ(tabela.foco(), CampoTributo::Denominacao);

  tabela.confirma();  // the next Ok confirms again
  EXPECT_EQ(ui.caixas.back().texto, texto("000400"));

  ui.caixas.clear();
  // Repeats the refusal, then shows that typing a new name lifts the pending refusal, so this
  // confirma writes at once.
  tabela.digita(CampoTributo::Denominacao, "ab");
  tabela.saiCampo(CampoTributo::Denominacao, CampoTributo::Ok);
  tabela.digita(CampoTributo::Denominacao, "Nome bom");  // typing again clears the refusal
  tabela.confirma();
  EsperaCaixas({{texto("000530"), estilo::kCritical}, {texto("000430"), estilo::kInformation}});
  EXPECT_EQ(tabela.modo(), ModoTabela::Grid);
  EXPECT_TRUE(Linha("599301").has_value());
}

// The blanks around the name are removed, while the apostrophe and accents are kept.
// Co_Grupo_Tributo receives "IRPJ", trimmed from the "IRPJ  " that CodigosGrupo supplies for group
// 01, and In_QEL is set to "1" for a code the user included.
TEST_F(EdicaoTributoTest, InclusionWritesAUserCodeOfTheGroupAndShowsIt) {
  tabela.inclui();
  Preenche({"5993", "01", "2", "T", "  Receita d'Água do usuário  "});
  tabela.confirma();
  EsperaCaixas({{texto("000430"), estilo::kInformation}});

  const auto linha = Linha("599301");
  ASSERT_TRUE(linha);
  EXPECT_EQ(linha->text("In_Grupo_Tributo"), "01");
  EXPECT_EQ(linha->text("Co_Grupo_Tributo"), "IRPJ");
  EXPECT_EQ(linha->text("No_Receita"), "Receita d'Água do usuário");
  EXPECT_EQ(linha->text("In_Periodicidade"), "T");
  EXPECT_EQ(linha->text("In_Debito_SCP"), "2");
  EXPECT_EQ(linha->text("In_QEL"), "1");

  // After inclusion the new row is selected and shown, and Excluir is enabled, as it is for any
  // QEL 1 row.
  EXPECT_EQ(tabela.modo(), ModoTabela::Grid);
  ASSERT_TRUE(tabela.linhaAtual());
  EXPECT_EQ(tabela.linhas()[*tabela.linhaAtual()].tributo.coReceita, "599301");
  EXPECT_EQ(tabela.valores().codigo, "5993");
  EXPECT_TRUE(tabela.botoes().excluir);
}

// The seed already holds 0220 with variations 01 to 03, so a further variation of that user code,
// 04, is accepted as new.
TEST_F(EdicaoTributoTest, ANewVariationOfAUserCodeOfTheGroupIsAccepted) {
  tabela.inclui();
  Preenche({"0220", "04", "0", "M", "Outra variação"});
  tabela.confirma();
  EsperaCaixas({{texto("000430"), estilo::kInformation}});
  EXPECT_TRUE(Linha("022004").has_value());
}

// Row 3 is 2089-01 (QEL 3). Cancelling shows it again along with its buttons, so Alterar stays
// disabled and nothing is written.
TEST_F(EdicaoTributoTest, CancelAbandonsTheInclusion) {
  tabela.escolheLinha(3);
  tabela.inclui();
  Preenche({"5993", "01", "0", "M", "Abandonada"});
  tabela.cancela();
  EXPECT_EQ(tabela.modo(), ModoTabela::Grid);
  EXPECT_EQ(tabela.valores().codigo, "2089");
  EXPECT_EQ(tabela.valores().variacao, "01");
  EXPECT_FALSE(tabela.botoes().alterar);
  EXPECT_EQ(Contagem(), 8);
}

// Row 0 is 0220-01 (QEL 2), where only the periodicity is editable, so the typed name never
// reaches the row. The cases depend on their order: the "No" case leaves "M" stored, which makes
// the following "M" case an unchanged value, so no question is asked.
TEST_F(EdicaoTributoTest, PeriodicityOfASuppliedCodeChangesOnlyAfterYes) {
  struct Caso {
    const char* periodicidade;
    int resposta;
    std::vector<std::pair<std::string, int>> caixas;
    const char* gravada;
  } casos[] = {
      {"T", resposta::kNo, {{texto("000450"), 36}}, "M"},
      {"M", resposta::kYes, {}, "M"},  // unchanged: nothing asked, nothing written
      {"T", resposta::kYes, {{texto("000450"), 36}}, "T"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.periodicidade);
    ui.caixas.clear();
    tabela.escolheLinha(0);
    tabela.altera();
    tabela.digita(CampoTributo::Denominacao, "Não pode mudar");
    tabela.digita(CampoTributo::Periodicidade, c.periodicidade);
    // Each question takes the next queued answer.
    ui.respostas = {c.resposta};
    tabela.confirma();
    EsperaCaixas(c.caixas);
    ui.respostas.clear();
    const auto linha = Linha("022001");
    EXPECT_EQ(linha->text("In_Periodicidade"), c.gravada);
    EXPECT_EQ(linha->text("No_Receita"), "IRPJ - Estimativa mensal");
    // Altering a QEL 2 row leaves the blank Co_Grupo_Tributo from the seed as it was.
    EXPECT_EQ(linha->text("Co_Grupo_Tributo"), "");
    EXPECT_EQ(tabela.modo(), ModoTabela::Grid);
    EXPECT_EQ(tabela.valores().periodicidade, c.gravada);
    EXPECT_EQ(tabela.linhaAtual(), 0u);
  }
}

// Row 2 is 0220-03, QEL 1, whose stored kind is "2". Choosing "1" informs straight away and
// confirma informs again. Choosing "2" matches the stored kind, so only confirma informs. The
// final question decides whether anything is written. The cases run in order, so the "No" of the
// first case keeps the kind "2" that the second case relies on.
TEST_F(EdicaoTributoTest, AlteringAUserCodeInformsTheKindAndAsks) {
  struct Caso {
    const char* tipo;
    std::deque<int> respostas;
    std::vector<std::pair<std::string, int>> caixas;
    bool grava;
  } casos[] = {
      // Choosing SCP informs at once; Ok informs again for the kind it writes.
      {"1",
       {resposta::kOk, resposta::kOk, resposta::kNo},
       {{texto("000535"), 64}, {texto("000535"), 64}, {texto("000460"), 36}},
       false},
      {"2", {resposta::kOk, resposta::kYes}, {{texto("000537"), 64}, {texto("000460"), 36}}, true},
      {"0", {resposta::kYes}, {{texto("000460"), 36}}, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    ui.caixas.clear();
    // The name is read before each case, because earlier cases rewrite it.
    const std::string antes = Linha("022003")->text("No_Receita");
    tabela.escolheLinha(2);  // 0220-03, stored kind "2"
    tabela.altera();
    ui.respostas = c.respostas;
    tabela.escolheTipoDebito(c.tipo);
    tabela.digita(CampoTributo::Periodicidade, "D");
    tabela.digita(CampoTributo::Denominacao, std::string("Alterada ") + c.tipo);
    tabela.confirma();
    EsperaCaixas(c.caixas);
    // Every scripted answer was used, so no question was skipped and none was added.
    EXPECT_TRUE(ui.respostas.empty());
    const auto linha = Linha("022003");
    EXPECT_EQ(tabela.modo(), ModoTabela::Grid);
    if (c.grava) {
      EXPECT_EQ(linha->text("No_Receita"), std::string("Alterada ") + c.tipo);
      EXPECT_EQ(linha->text("In_Debito_SCP"), c.tipo);
      EXPECT_EQ(linha->text("In_Periodicidade"), "D");
      EXPECT_EQ(linha->text("Co_Grupo_Tributo"), "IRPJ");
    } else {
      // After "No", both the row and the values shown go back to what is stored.
      EXPECT_EQ(linha->text("No_Receita"), antes);
      EXPECT_EQ(linha->text("In_Debito_SCP"), "2");
      EXPECT_EQ(tabela.valores().denominacao, antes);
      EXPECT_EQ(tabela.valores().tipoDebito, "2");
    }
  }
}

// Alteration runs the same completeness check as inclusion. An emptied name is refused, and the
// edit stays open.
TEST_F(EdicaoTributoTest, AlteringAUserCodeChecksItsFields) {
  tabela.escolheLinha(2);
  tabela.altera();
  tabela.digita(CampoTributo::Denominacao, "");
  tabela.confirma();
  EsperaCaixas({{texto("000400"), estilo::kCritical}});
  EXPECT_EQ(tabela.foco(), CampoTributo::Denominacao);
  EXPECT_EQ(tabela.modo(), ModoTabela::Alterar);
}

// Row 1 is 0220-02, which the seeded DEBITO row refers to. Being in use blocks deletion only, so
// the alteration is still written.
TEST_F(EdicaoTributoTest, ACodeInUseMayStillBeAltered) {
  tabela.escolheLinha(1);
  tabela.altera();
  tabela.digita(CampoTributo::Periodicidade, "T");
  ui.respostas = {resposta::kOk, resposta::kYes};  // 000535 for SCP, then 000460
  tabela.confirma();
  EXPECT_EQ(Linha("022002")->text("In_Periodicidade"), "T");
}

}  // namespace
}  // namespace korv
