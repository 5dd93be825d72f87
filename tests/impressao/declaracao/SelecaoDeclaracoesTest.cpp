/*
 * Tests SelecaoDeclaracoes, the model that chooses which declarations, and optionally which of
 * their debits, to print. The fixture inserts three declarations: two share a CNPJ and differ in
 * period and name, the third has another CNPJ. Because the list order changes with the sort
 * column, `Linha` and `Ordem` map declaration ids to rows and back. Tests cover sorting with the
 * current declaration preselected, the order of choice for complete printing, and debit marking
 * after unticking "Declaração Completa".
 */
#include <gtest/gtest.h>

#include "printing/declaracao/SelecaoDeclaracoes.h"
#include "tests/impressao/declaracao/DeclaracaoImpressa.h"

namespace korv::teste {
namespace {

class SelecaoDeclaracoesTest : public ::testing::Test {
 protected:
  BancoTeste banco;
  Database& db() { return banco.db(); }
  // Listed by CNPJ: b (0001-81, September before August), a; by name: a, b.
  std::int64_t a = InsereDeclaracaoLimpa(db(), "11222333000262", "201408", {{"No_Nome_Empresarial", "ALFA"}});
  std::int64_t b = InsereDeclaracaoLimpa(db(), kCnpjDeclarante, "201408", {{"No_Nome_Empresarial", "BETA"}});
  std::int64_t c = InsereDeclaracaoLimpa(db(), kCnpjDeclarante, "201409", {{"No_Nome_Empresarial", "BETA"}});

  // Row of `id` in the current list order. If the id is missing it records a test failure and
  // returns 0 so the test can go on.
  static std::size_t Linha(const SelecaoDeclaracoes& s, std::int64_t id) {
    const auto& itens = s.lista().itens();
    for (std::size_t i = 0; i < itens.size(); ++i)
      if (itens[i].id == id) return i;
    ADD_FAILURE() << "sem a declaração " << id;
    return 0;
  }
  // Ids in list order, top to bottom.
  static std::vector<std::int64_t> Ordem(const SelecaoDeclaracoes& s) {
    std::vector<std::int64_t> ids;
    for (const auto& item : s.lista().itens()) ids.push_back(item.id);
    return ids;
  }
};

TEST_F(SelecaoDeclaracoesTest, ListsByCnpjOrByNameWithTheCurrentPreselected) {
  // Opening with `b` as the current declaration preselects it.
  SelecaoDeclaracoes s(db(), b);
  EXPECT_EQ(Ordem(s), (std::vector<std::int64_t>{c, b, a}));
  EXPECT_EQ(s.selecionadas(), std::vector<std::int64_t>{b});
  EXPECT_TRUE(s.selecionada(Linha(s, b)));
  // Clicking the name column re-sorts. The selection follows the declaration id, not its row.
  EXPECT_TRUE(s.clicaTitulo(ListaDeclaracoes::kNome));
  EXPECT_EQ(Ordem(s), (std::vector<std::int64_t>{a, c, b}));
  EXPECT_TRUE(s.selecionada(Linha(s, b)));
  EXPECT_TRUE(s.completa());
  EXPECT_TRUE(s.dicaVisivel());
  // The hint text is compared exactly, including its doubled blanks and doubled quotes.
  EXPECT_STREQ(kDicaDeclaracaoCompleta,
               "Para imprimir partes da declaração selecionada, desmarcar o item  ''Declaração Completa''     e, a "
               "seguir, selecionar os débitos desejados.");
}

TEST_F(SelecaoDeclaracoesTest, CompleteDeclarationsKeepTheOrderOfChoice) {
  // A current id of 0 preselects nothing, so OK starts disabled.
  SelecaoDeclaracoes s(db(), 0);
  EXPECT_FALSE(s.okHabilitado());
  s.seleciona(Linha(s, a), true);
  s.seleciona(Linha(s, c), true);
  s.seleciona(Linha(s, b), true);
  // Unticking c drops it and keeps a and b in the order they were chosen.
  s.seleciona(Linha(s, c), false);
  const auto selecao = s.ok();
  EXPECT_EQ(selecao.declaracoes, (std::vector<std::int64_t>{a, b}));
  EXPECT_TRUE(selecao.completa);
  EXPECT_TRUE(selecao.debitos.empty());
}

TEST_F(SelecaoDeclaracoesTest, UntickingListsTheDebitsOfTheLastChosenDeclaration) {
  const auto d1 = InsereDebito(db(), b, "2", "01", "220901", {{"Va_Debito", Money::FromCents(123456)}});
  const auto d2 = InsereDebito(db(), b, "1", "07", "217201");
  const auto d3 = InsereDebito(db(), b, "1", "01", "236201");
  InsereDebito(db(), a, "1", "07", "585601");
  // `a` starts selected and `b` is added while Completa is on; unticking then keeps only `b`, the
  // last chosen.
  SelecaoDeclaracoes s(db(), a);
  s.seleciona(Linha(s, b), true);
  s.marcaCompleta(false);
  EXPECT_FALSE(s.dicaVisivel());
  EXPECT_EQ(s.selecionadas(), std::vector<std::int64_t>{b});
  // By group's short code (COFINS before IRPJ), then type, then code.
  ASSERT_EQ(s.debitos().size(), 3u);
  EXPECT_EQ(s.debitos()[0].id, d2);
  EXPECT_EQ(s.debitos()[1].id, d3);
  EXPECT_EQ(s.debitos()[2].id, d1);
  EXPECT_EQ(s.debitos()[2].receita, "2209-01");
  EXPECT_EQ(s.debitos()[2].tipo, "Quotas");
  EXPECT_EQ(s.debitos()[1].tipo, "Débito");
  EXPECT_EQ(s.debitos()[2].valor.format(), "1.234,56");
  // With debits listed but none marked, OK stays disabled.
  EXPECT_FALSE(s.okHabilitado());

  // Rows 2 then 0 are marked (d1 then d2), and `ok` returns them in that marking order.
  s.marcaDebito(2, true);
  s.marcaDebito(0, true);
  auto selecao = s.ok();
  EXPECT_EQ(selecao.declaracoes, std::vector<std::int64_t>{b});
  EXPECT_FALSE(selecao.completa);
  EXPECT_EQ(selecao.debitos, (std::vector<std::int64_t>{d1, d2}));

  // Marking all keeps d1 and d2 in their order and appends d3, the one that was unmarked.
  s.todas();
  EXPECT_EQ(s.ok().debitos, (std::vector<std::int64_t>{d1, d2, d3}));

  // Another declaration replaces the one chosen, and its debits the marks.
  s.seleciona(Linha(s, a), true);
  EXPECT_EQ(s.selecionadas(), std::vector<std::int64_t>{a});
  ASSERT_EQ(s.debitos().size(), 1u);
  EXPECT_FALSE(s.debitoMarcado(0));
}

}  // namespace
}  // namespace korv::teste
