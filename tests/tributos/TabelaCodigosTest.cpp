/*
 * Tests how TabelaCodigos browses: the opening notice and the navigation lock, the group list, the
 * rows of a group and how they are shown, and the kind and periodicity options. It also covers the
 * buttons each row's QEL value enables, what an alteration unlocks, the rules for deletion, and
 * when the table may be left. Without a call to abre, the constructor already lists group 01 and
 * shows its first row. The button state carries over from one row to the next whenever a row's QEL
 * is not one the rules know, which is why several tests choose row 2 first.
 */
#include <gtest/gtest.h>

#include "declarations/tributos/TabelaCodigos.h"
#include "tests/tributos/TabelaTeste.h"

namespace korv {
namespace {

using teste::CodigosGrupo;

class TabelaCodigosTest : public ::testing::Test, protected teste::Tabela {
 protected:
  TabelaCodigos tabela{banco.db(), mensagens, CodigosGrupo()};

  // Checks TRIBUTO directly, independently of the rows the table keeps in memory.
  bool Existe(const char* coReceita) {
    return banco.db().first("SELECT 1 FROM TRIBUTO WHERE Co_Receita = ?", {coReceita}).has_value();
  }
};

// abre shows its notice and sends "desabilita" as the last ui event. Groups use In_Grupo_Tributo
// as the value and the short code as the text, and the caption is the group's long name.
TEST_F(TabelaCodigosTest, OpensOnGroup01AfterTheNoticeAndLocksTheNavigation) {
  tabela.abre();
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].texto, texto("000350"));
  EXPECT_EQ(ui.caixas[0].estilo, 0);
  EXPECT_EQ(ui.caixas[0].titulo, "Tabela de Códigos");
  EXPECT_EQ(ui.eventos.back(), "desabilita");

  ASSERT_EQ(tabela.grupos().size(), 13u);
  EXPECT_EQ(tabela.grupos()[0].valor, "01");
  EXPECT_EQ(tabela.grupos()[9].texto, "RET");
  EXPECT_EQ(tabela.grupos()[12].valor, "13");
  EXPECT_EQ(tabela.grupo(), "01");
  EXPECT_EQ(tabela.titulo(), "Imposto sobre a Renda da Pessoa Jurídica");
  EXPECT_EQ(tabela.modo(), ModoTabela::Grid);

  // In Grid mode, sai accepts, marks the table closed and re-enables navigation.
  EXPECT_TRUE(tabela.sai());
  EXPECT_TRUE(tabela.fechada());
  EXPECT_EQ(ui.eventos.back(), "habilita");
}

// 208901 is seeded first, but the rows come out in Co_Receita order. Co_Receita is split into a
// four-character code and a two-character variation. The kind is shown by its CB_TIPO_DEBITO name
// ("2" as "INC") and the periodicity by its CB_PERIODICIDADE name ("A" as "Anual").
TEST_F(TabelaCodigosTest, ListsTheGroupsCodesInCodeOrderWithTheirShownNames) {
  const auto& linhas = tabela.linhas();
  ASSERT_EQ(linhas.size(), 5u);
  std::vector<std::string> ordem;
  for (const auto& l : linhas) ordem.push_back(l.tributo.coReceita);
  EXPECT_EQ(ordem, (std::vector<std::string>{"022001", "022002", "022003", "208901", "236201"}));

  const auto& l = linhas[2];
  EXPECT_EQ(l.codigo, "0220");
  EXPECT_EQ(l.variacao, "03");
  EXPECT_EQ(l.tipoDebito, "INC");
  EXPECT_EQ(l.periodicidade, "Anual");
  EXPECT_EQ(l.tributo.nome, "Código do usuário livre");

  // The first row is shown in the (locked) edit fields.
  EXPECT_EQ(tabela.linhaAtual(), 0u);
  EXPECT_EQ(tabela.valores().codigo, "0220");
  EXPECT_EQ(tabela.valores().variacao, "01");
  EXPECT_EQ(tabela.valores().periodicidade, "M");
  EXPECT_FALSE(tabela.editavel(CampoTributo::Codigo));
  EXPECT_FALSE(tabela.editavel(CampoTributo::Periodicidade));
}

// Kinds follow Co_Tipo_Debito ("0", "1", "2"). Periodicities follow In_Ordem ("01" D, "02" M, "03"
// T, "10" A), not the A, M, D, T order in which they were inserted.
TEST_F(TabelaCodigosTest, OffersTheKindsByCodeAndThePeriodicitiesByTheirOrder) {
  std::vector<std::string> tipos, periodicidades;
  for (const auto& o : tabela.tiposDebito()) tipos.push_back(o.texto);
  for (const auto& o : tabela.periodicidades()) periodicidades.push_back(o.valor);
  EXPECT_EQ(tipos, (std::vector<std::string>{"Não", "SCP", "INC"}));
  EXPECT_EQ(periodicidades, (std::vector<std::string>{"D", "M", "T", "A"}));
}

// escolheGrupo takes an index into grupos(): 12 selects "13", whose rows 217201 and 298501 are
// shown starting with 2172, and 2 selects "03", which has no codes.
TEST_F(TabelaCodigosTest, ChoosingAGroupLoadsItsCodesAndCaption) {
  tabela.escolheGrupo(12);
  EXPECT_EQ(tabela.grupo(), "13");
  EXPECT_EQ(tabela.titulo(), "Contribuições Previdenciárias");
  ASSERT_EQ(tabela.linhas().size(), 2u);
  EXPECT_EQ(tabela.valores().codigo, "2172");
  EXPECT_EQ(tabela.foco(), CampoTributo::ListaCodigos);

  tabela.escolheGrupo(2);
  EXPECT_TRUE(tabela.linhas().empty());
  EXPECT_FALSE(tabela.linhaAtual().has_value());
  EXPECT_EQ(tabela.valores().codigo, "");
}

// The steps run in order on a single table, because a row with QEL "9" changes no button and keeps
// whatever the previous row left. The group is switched only when it differs, so choosing a row
// stays within the loaded group. In group 13, row 0 is 217201 (QEL 1) and row 1 is 298501 (QEL 3).
TEST_F(TabelaCodigosTest, ButtonsFollowTheClassificationOfTheRowShown) {
  struct Passo {
    std::size_t grupo;
    std::size_t linha;  // ignored for an empty group
    bool incluir, alterar, excluir;
    const char* porque;
  } passos[] = {
      {0, 1, true, true, true, "QEL 1: user code"},
      {0, 0, true, true, false, "QEL 2: periodicity only"},
      {0, 3, true, false, false, "QEL 3: fixed"},
      {0, 4, true, false, false, "unknown QEL keeps what QEL 3 left"},
      {0, 1, true, true, true, "QEL 1 again"},
      {0, 4, true, true, true, "unknown QEL keeps what QEL 1 left"},
      {12, 1, true, false, false, "group 13 follows the rule: QEL 3"},
      {12, 0, true, true, true, "group 13 follows the rule: QEL 1"},
      {2, 0, true, false, false, "empty group: only inclusion"},
  };
  for (const auto& p : passos) {
    SCOPED_TRACE(p.porque);
    if (tabela.indiceGrupo() != p.grupo) tabela.escolheGrupo(p.grupo);
    tabela.escolheLinha(p.linha);
    EXPECT_EQ(tabela.botoes().incluir, p.incluir);
    EXPECT_EQ(tabela.botoes().alterar, p.alterar);
    EXPECT_EQ(tabela.botoes().excluir, p.excluir);
  }
}

// Row 2 (QEL 1) is chosen first so that every button is enabled. Even so, altera does nothing on
// row 4 (QEL "9"). Code and variation are never editable during an alteration.
TEST_F(TabelaCodigosTest, TheClassificationDecidesWhatAnAlterationMayChange) {
  struct Caso {
    std::size_t linha;
    bool altera;
    bool tipoDebito, periodicidade, denominacao;
  } casos[] = {
      {2, true, true, true, true},      // QEL 1
      {0, true, false, true, false},    // QEL 2
      {3, false, false, false, false},  // QEL 3
      {4, false, false, false, false},  // unknown, buttons left enabled by the previous row
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linha);
    tabela.escolheLinha(2);
    tabela.escolheLinha(c.linha);
    tabela.altera();
    EXPECT_EQ(tabela.modo(), c.altera ? ModoTabela::Alterar : ModoTabela::Grid);
    EXPECT_FALSE(tabela.editavel(CampoTributo::Codigo));
    EXPECT_FALSE(tabela.editavel(CampoTributo::Variacao));
    EXPECT_EQ(tabela.editavel(CampoTributo::TipoDebito), c.tipoDebito);
    EXPECT_EQ(tabela.editavel(CampoTributo::Periodicidade), c.periodicidade);
    EXPECT_EQ(tabela.editavel(CampoTributo::Denominacao), c.denominacao);
    if (c.altera) {
      EXPECT_EQ(tabela.foco(), CampoTributo::Periodicidade);
    }
    tabela.cancela();
  }
}

// Row 2 enables Excluir each time, yet the QEL 2, QEL 3 and QEL "9" rows are neither deleted nor
// asked about.
TEST_F(TabelaCodigosTest, OnlyCodesIncludedByTheUserCanBeDeleted) {
  for (std::size_t linha : {0u, 3u, 4u}) {
    SCOPED_TRACE(linha);
    tabela.escolheLinha(2);  // leaves every button enabled
    tabela.escolheLinha(linha);
    tabela.exclui();
    EXPECT_TRUE(ui.caixas.empty());
  }
  EXPECT_EQ(tabela.linhas().size(), 5u);
  EXPECT_TRUE(Existe("022001") && Existe("208901") && Existe("236201"));
}

// The seeded debit refers to 022002, so deletion is refused with a literal text and no question is
// asked beforehand.
TEST_F(TabelaCodigosTest, ACodeUsedByADebitIsNotDeleted) {
  tabela.escolheLinha(1);
  tabela.exclui();
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].texto,
            "Exclusão não permitida.\r\nJá consta Débito/Quota com este código em pelo menos uma declaração.");
  EXPECT_EQ(ui.caixas[0].estilo, estilo::kCritical);
  EXPECT_TRUE(Existe("022002"));
  EXPECT_EQ(tabela.linhas().size(), 5u);
}

// The first deletion answers No, so the row stays. After Yes, index 2 stays current and now holds
// 208901 (QEL 3), so Alterar turns off.
TEST_F(TabelaCodigosTest, DeletionAsksAndThenShowsTheNextRow) {
  tabela.escolheLinha(2);
  ui.respostas = {resposta::kNo};
  tabela.exclui();
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].texto, texto("000370"));
  EXPECT_EQ(ui.caixas[0].estilo, 36);
  EXPECT_TRUE(Existe("022003"));

  ui.respostas = {resposta::kYes};
  tabela.exclui();
  EXPECT_FALSE(Existe("022003"));
  ASSERT_EQ(tabela.linhas().size(), 4u);
  EXPECT_EQ(tabela.linhaAtual(), 2u);
  EXPECT_EQ(tabela.valores().codigo, "2089");
  EXPECT_FALSE(tabela.botoes().alterar);  // the rule for the QEL 3 row now shown
}

TEST_F(TabelaCodigosTest, DeletingTheLastRowShowsThePreviousOne) {
  // Marks both codes as user codes so that they can be deleted. escolheGrupo(0) then reloads the
  // rows so the new QEL values are read.
  banco.db().execute("UPDATE TRIBUTO SET In_QEL = '1' WHERE Co_Receita IN ('236201', '056101')");
  tabela.escolheGrupo(0);
  tabela.escolheLinha(4);
  ui.respostas = {resposta::kYes};
  tabela.exclui();
  ASSERT_EQ(tabela.linhas().size(), 4u);
  // Deleting row 4 of 5 leaves no next row, so the current row moves back to index 3, which is
  // 2089-01.
  EXPECT_EQ(tabela.linhaAtual(), 3u);
  EXPECT_EQ(tabela.valores().codigo, "2089");

  // The group's only code: nothing is left to show, only inclusion.
  tabela.escolheGrupo(1);
  ui.respostas = {resposta::kYes};
  tabela.exclui();
  EXPECT_TRUE(tabela.linhas().empty());
  EXPECT_FALSE(tabela.linhaAtual().has_value());
  EXPECT_TRUE(tabela.botoes().incluir);
  EXPECT_FALSE(tabela.botoes().alterar);
  EXPECT_FALSE(tabela.botoes().excluir);
}

// While an inclusion is open, sai refuses and escolheGrupo is ignored. Once the edit is cancelled,
// the table can be left.
TEST_F(TabelaCodigosTest, OnlyBrowsingCanBeLeft) {
  tabela.inclui();
  EXPECT_FALSE(tabela.sai());
  EXPECT_FALSE(tabela.fechada());
  tabela.escolheGrupo(1);  // the lists are locked while editing
  EXPECT_EQ(tabela.grupo(), "01");
  tabela.cancela();
  EXPECT_TRUE(tabela.sai());
}

}  // namespace
}  // namespace korv
