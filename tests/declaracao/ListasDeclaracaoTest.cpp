/*
 * Tests the declarations list and the open and delete dialogs built on it, using three seeded
 * declarations. ListaDeclaracoes shows the rows in CNPJ order, with the latest month first, or in
 * name order after a header click. AbrirDeclaracao copies the chosen row into the shared
 * correntes. ExcluirDeclaracao keeps one selection flag per row and hands out a confirmation that
 * walks the selected rows one at a time. Passing that confirmation back through retornaDe reloads
 * the list and adds its deletions to the dialog's total.
 */
#include <gtest/gtest.h>

#include "declarations/declaracao/AbrirDeclaracao.h"
#include "declarations/declaracao/ExcluirDeclaracao.h"
#include "tests/declaracao/AmbienteDeclaracoes.h"

namespace korv {
namespace {

using teste::Ambiente;
using Botao = ConfirmaExclusao::Botao;

// Three declarations of two companies; ids a, b, c.
struct Lista : Ambiente {
  // a is the only row given its own CNPJ, a special situation and an event date, so its formatted
  // columns can be checked in full.
  std::int64_t a = teste::InsereDeclaracao(db(), {{"Nu_CNPJ", "33444555000181"},
                                                  {"In_mofg", "201905"},
                                                  {"No_Nome_Empresarial", "ALFA"},
                                                  {"In_Situacao_Especial", "2"},
                                                  {"Da_Evento", "20190520"}});
  std::int64_t b = teste::InsereDeclaracao(db(), {{"In_mofg", "201905"}, {"No_Nome_Empresarial", "ZETA"}});
  // c shares b's name and CNPJ but is a month later and rectifying, which separates the two in
  // both orders.
  std::int64_t c = teste::InsereDeclaracao(
      db(), {{"In_mofg", "201906"}, {"No_Nome_Empresarial", "ZETA"}, {"In_Retificadora", "1"}});

  // Collects the row ids in display order, so a whole ordering is compared as one vector.
  std::vector<std::int64_t> ids(const ListaDeclaracoes& lista) {
    std::vector<std::int64_t> v;
    for (const auto& i : lista.itens()) v.push_back(i.id);
    return v;
  }
  // Queries the table directly, so deletion checks do not depend on the list being reloaded.
  bool existe(std::int64_t id) {
    return db().first("SELECT 1 FROM DECLARACAO WHERE Id_Declaracao = ?", {id}).has_value();
  }
};

TEST(ListaDeclaracoes, ColumnsAndTheTwoOrders) {
  Lista t;
  ListaDeclaracoes lista(t.db());
  // b and c take the fixture's default CNPJ, which sorts ahead of a's; between them c (201906)
  // comes before b (201905).
  EXPECT_EQ(t.ids(lista), (std::vector<std::int64_t>{t.c, t.b, t.a}));  // CNPJ, then latest month first
  // Row 2 is a: "33444555000181" is masked, "201905" becomes "MAI 2019", situation "2" shows as
  // "Fusão", "20190520" becomes "20/05/2019", and with no rectifying flag the type is "Original".
  EXPECT_EQ(ListaDeclaracoes::textos(lista.itens()[2]),
            (std::array<std::string, 6>{"33.444.555/0001-81", "MAI 2019", "ALFA", "Fusão", "20/05/2019", "Original"}));
  EXPECT_EQ(ListaDeclaracoes::textos(lista.itens()[0])[ListaDeclaracoes::kTipo], "Retificadora");
  // c has no event date, so that column is empty and its situation reads "Normal".
  EXPECT_EQ(ListaDeclaracoes::textos(lista.itens()[0])[ListaDeclaracoes::kDataEvento], "");
  EXPECT_EQ(ListaDeclaracoes::textos(lista.itens()[0])[ListaDeclaracoes::kSituacao], "Normal");

  // The click returns true and reorders the list; ALFA comes first, and the two ZETA rows keep the
  // later month first.
  EXPECT_TRUE(lista.clicaTitulo(ListaDeclaracoes::kNome));
  EXPECT_EQ(t.ids(lista), (std::vector<std::int64_t>{t.a, t.c, t.b}));
  for (int coluna : {ListaDeclaracoes::kMesAno, ListaDeclaracoes::kSituacao, ListaDeclaracoes::kDataEvento,
                     ListaDeclaracoes::kTipo}) {
    // These headers do not sort: each click returns false and leaves the order at Nome.
    EXPECT_FALSE(lista.clicaTitulo(coluna));
    EXPECT_EQ(lista.ordem(), ListaDeclaracoes::Ordem::Nome);
  }
  EXPECT_TRUE(lista.clicaTitulo(ListaDeclaracoes::kCnpj));
  EXPECT_EQ(t.ids(lista), (std::vector<std::int64_t>{t.c, t.b, t.a}));
}

TEST(AbrirDeclaracao, TheChosenRowBecomesTheCurrentDeclaration) {
  Lista t;
  // A debit left over from before; opening a declaration must reset it to 0.
  t.correntes.debito.id = 8;
  AbrirDeclaracao abrir(t.db(), t.correntes);
  // Index 3 is past the three rows, so it is refused and nothing counts as chosen.
  EXPECT_FALSE(abrir.ok(3));
  EXPECT_FALSE(abrir.escolhida());
  ASSERT_TRUE(abrir.ok(2));
  EXPECT_TRUE(abrir.escolhida());
  EXPECT_EQ(t.correntes.declaracao.id, t.a);
  EXPECT_EQ(t.correntes.declaracao.situacaoEspecial, "2");
  EXPECT_EQ(t.correntes.declaracao.dataEvento, "20190520");
  EXPECT_EQ(t.correntes.debito.id, 0);
}

TEST(ExcluirDeclaracao, SelectionAndTheAllButton) {
  Lista t;
  ExcluirDeclaracao excluir(t.db(), t.correntes);
  // OK stays disabled until at least one row is selected.
  EXPECT_FALSE(excluir.okHabilitado());
  excluir.seleciona(1, true);
  EXPECT_TRUE(excluir.okHabilitado());
  // todas selects every row, but when every row is already selected it clears them all instead.
  excluir.todas();
  EXPECT_EQ(excluir.selecao(), (std::vector<bool>{true, true, true}));
  excluir.todas();  // all selected: clears
  EXPECT_EQ(excluir.selecao(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(excluir.okHabilitado());

  excluir.seleciona(2, true);  // a, last by CNPJ and first by name
  // The selection follows the declaration rather than the index: a moves from index 2 to index 0
  // in name order.
  EXPECT_TRUE(excluir.clicaTitulo(ListaDeclaracoes::kNome));
  EXPECT_EQ(excluir.selecao(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(excluir.clicaTitulo(ListaDeclaracoes::kTipo));
  EXPECT_EQ(excluir.selecao(), (std::vector<bool>{true, false, false}));
}

TEST(ExcluirDeclaracao, ButtonsOfTheConfirmation) {
  Lista t;
  ExcluirDeclaracao excluir(t.db(), t.correntes);
  excluir.seleciona(0, true);
  // With one selected row only Sim and Cancelar are offered; with two, Nao and Todas are added to
  // skip or finish the rest.
  EXPECT_EQ(excluir.confirmacao().botoes(), (std::vector<Botao>{Botao::Sim, Botao::Cancelar}));
  excluir.seleciona(2, true);
  EXPECT_EQ(excluir.confirmacao().botoes(), (std::vector<Botao>{Botao::Sim, Botao::Nao, Botao::Todas, Botao::Cancelar}));
}

TEST(ExcluirDeclaracao, NoOnTheFirstAndYesOnTheSecondDeletesOnlyTheSecond) {
  Lista t;
  ExcluirDeclaracao excluir(t.db(), t.correntes);
  excluir.seleciona(0, true);  // c
  excluir.seleciona(2, true);  // a
  auto confirmacao = excluir.confirmacao();
  // The selected rows are confirmed in list order, so c comes first; nao skips it without deleting
  // it.
  EXPECT_EQ(confirmacao.atual().id, t.c);
  confirmacao.nao();
  EXPECT_FALSE(confirmacao.fechada());
  EXPECT_EQ(confirmacao.atual().id, t.a);
  EXPECT_EQ(confirmacao.atual().colunas.nome, "ALFA");
  confirmacao.sim();
  EXPECT_TRUE(confirmacao.fechada());
  EXPECT_EQ(confirmacao.excluidas(), 1);
  EXPECT_TRUE(t.existe(t.c));
  EXPECT_FALSE(t.existe(t.a));
  EXPECT_TRUE(t.existe(t.b));
  // Deleting a declaration also removes its REPRESENTANTE_RESPONSAVEL rows.
  EXPECT_FALSE(t.db().first("SELECT 1 FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?", {t.a}));

  // retornaDe reloads the list without a, resizes the selection to the two rows left and clears
  // it, and adds 1 to the dialog's count; the dialog stays open because rows remain.
  excluir.retornaDe(confirmacao);
  EXPECT_EQ(t.ids(excluir.lista()), (std::vector<std::int64_t>{t.c, t.b}));
  EXPECT_EQ(excluir.selecao(), (std::vector<bool>{false, false}));
  EXPECT_FALSE(excluir.fechada());
  EXPECT_EQ(excluir.excluidas(), 1);
}

TEST(ExcluirDeclaracao, AllDeletesTheShownAndTheRemainingInOneGo) {
  Lista t;
  ExcluirDeclaracao excluir(t.db(), t.correntes);
  excluir.todas();
  auto confirmacao = excluir.confirmacao();
  confirmacao.nao();
  std::vector<std::pair<int, int>> avancos;
  // After c is skipped, Todas deletes b and a together; the callback receives (done, total) before
  // the first deletion and after each one.
  confirmacao.todas([&](int feitas, int total) {
    avancos.emplace_back(feitas, total);
    return true;
  });
  EXPECT_TRUE(confirmacao.fechada());
  EXPECT_EQ(avancos, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
  EXPECT_TRUE(t.existe(t.c));
  EXPECT_FALSE(t.existe(t.b));
  EXPECT_FALSE(t.existe(t.a));
  excluir.retornaDe(confirmacao);
  EXPECT_EQ(excluir.excluidas(), 2);
}

TEST(ExcluirDeclaracao, StoppingTheProgressDeletesNothingOfThatStep) {
  Lista t;
  ExcluirDeclaracao excluir(t.db(), t.correntes);
  excluir.todas();
  auto confirmacao = excluir.confirmacao();
  // The callback returns false once two deletions are reported, and nothing of the step is kept:
  // all three declarations remain.
  confirmacao.todas([](int feitas, int) { return feitas < 2; });
  EXPECT_TRUE(confirmacao.fechada());
  EXPECT_EQ(confirmacao.excluidas(), 0);
  EXPECT_EQ(teste::ContaDeclaracoes(t.db()), 3);
}

TEST(ExcluirDeclaracao, CancelStopsAndTheLastDeletionClosesTheList) {
  Lista t;
  ExcluirDeclaracao excluir(t.db(), t.correntes);
  excluir.todas();
  auto confirmacao = excluir.confirmacao();
  confirmacao.sim();
  // sim deleted c, then cancela closes the confirmation without touching b or a.
  confirmacao.cancela();
  EXPECT_TRUE(confirmacao.fechada());
  excluir.retornaDe(confirmacao);
  EXPECT_EQ(teste::ContaDeclaracoes(t.db()), 2);

  excluir.todas();
  auto segunda = excluir.confirmacao();
  // Called with no callback, todas deletes both rows left; once the list is empty, retornaDe
  // closes the dialog with 3 deletions counted across both rounds.
  segunda.todas();
  excluir.retornaDe(segunda);
  EXPECT_TRUE(excluir.fechada());
  EXPECT_EQ(excluir.excluidas(), 3);
}

TEST(ExcluirDeclaracao, DeletingTheCurrentDeclarationEmptiesIt) {
  Lista t;
  // Index 1 in CNPJ order is b.
  AbrirDeclaracao(t.db(), t.correntes).ok(1);  // b
  ASSERT_EQ(t.correntes.declaracao.id, t.b);
  ExcluirDeclaracao excluir(t.db(), t.correntes);

  excluir.seleciona(0, true);
  auto outra = excluir.confirmacao();
  outra.sim();
  // Deleting a declaration other than the open one leaves the current one in place.
  EXPECT_EQ(t.correntes.declaracao.id, t.b);
  excluir.retornaDe(outra);

  excluir.seleciona(0, true);  // b is first now
  auto corrente = excluir.confirmacao();
  ASSERT_EQ(corrente.atual().id, t.b);
  corrente.sim();
  // Deleting the open declaration empties correntes.declaracao.
  EXPECT_FALSE(t.correntes.declaracao.aberta());
}

}  // namespace
}  // namespace korv
