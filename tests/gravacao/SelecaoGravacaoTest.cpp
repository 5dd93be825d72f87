// The list of the write flow: its two orders, marks in the order they were
// set, "Todas", "Ok", the open declaration that skips the list and the
// pendencies dropped when the screen closes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "delivery/fluxo/SelecaoGravacao.h"
#include "tests/gravacao/DeclaracoesGravacao.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/GravacaoRecusada.h"

namespace korv::teste {
namespace {

// Seeds four clean declarations whose CNPJs, names and months let both orders and the id tie-break
// be checked.
class SelecaoGravacaoTest : public ::testing::Test {
 protected:
  // Inserted in an order that neither list keeps.
  SelecaoGravacaoTest()
      : zeta(InsereParaGravar(db(), Pendencias::Nenhuma, "11222333000181", "ZETA SA", "202401")),
        alfaMaio(InsereParaGravar(db(), Pendencias::Nenhuma, "33000167000101", "ALFA LTDA", "202405")),
        zetaMarco(InsereParaGravar(db(), Pendencias::Nenhuma, "11222333000181", "ZETA SA", "202403")),
        // Same name, month and type as alfaMaio: the id decides.
        alfaOutra(InsereParaGravar(db(), Pendencias::Nenhuma, "00000000000191", "ALFA LTDA", "202405")) {}

  // The ids of the list's rows, in their current display order.
  std::vector<std::int64_t> ids(const SelecaoGravacao& selecao) {
    std::vector<std::int64_t> v;
    for (const auto& item : selecao.lista().itens()) v.push_back(item.id);
    return v;
  }
  // The row index of id in the current order, or the list size if id is absent.
  std::size_t linha(const SelecaoGravacao& selecao, std::int64_t id) {
    const auto v = ids(selecao);
    return static_cast<std::size_t>(std::find(v.begin(), v.end(), id) - v.begin());
  }
  // Counts ERRO rows to see whether the pendencies were dropped.
  int linhasErro() { return static_cast<int>(db().first("SELECT COUNT(*) AS n FROM ERRO")->integer("n")); }
  Database& db() { return ambiente.db(); }

  AmbienteTeste ambiente;
  // Declared after ambiente, so the database exists when the constructor inserts these.
  std::int64_t zeta, alfaMaio, zetaMarco, alfaOutra;
};

TEST_F(SelecaoGravacaoTest, OrdersByCnpjOrByNameFromTheirHeadings) {
  SelecaoGravacao selecao(db(), ambiente.estado.correntes);
  EXPECT_FALSE(selecao.pulaLista());
  // By CNPJ, 00000000000191 comes first, then the two ZETA declarations (March before January),
  // then 33000167000101.
  EXPECT_EQ(ids(selecao), (std::vector<std::int64_t>{alfaOutra, zetaMarco, zeta, alfaMaio}));
  const auto& item = selecao.lista().itens()[1];
  EXPECT_EQ(item.colunas.cnpj, "11.222.333/0001-81");
  EXPECT_EQ(item.colunas.mesAno, "MAR 2024");
  EXPECT_EQ(item.colunas.tipo, "Original");

  EXPECT_TRUE(selecao.clicaTitulo(ListaDeclaracoes::kNome));
  // By name the two ALFA rows tie, and alfaMaio comes first; ZETA March still precedes ZETA
  // January.
  EXPECT_EQ(ids(selecao), (std::vector<std::int64_t>{alfaMaio, alfaOutra, zetaMarco, zeta}));
  for (int coluna : {ListaDeclaracoes::kMesAno, ListaDeclaracoes::kSituacao, ListaDeclaracoes::kDataEvento,
                     ListaDeclaracoes::kTipo}) {
    // Only the CNPJ and name headings sort. The others return false and keep the current order.
    EXPECT_FALSE(selecao.clicaTitulo(coluna)) << coluna;
    EXPECT_EQ(ids(selecao), (std::vector<std::int64_t>{alfaMaio, alfaOutra, zetaMarco, zeta}));
  }
  EXPECT_TRUE(selecao.clicaTitulo(ListaDeclaracoes::kCnpj));
  EXPECT_EQ(ids(selecao), (std::vector<std::int64_t>{alfaOutra, zetaMarco, zeta, alfaMaio}));
}

TEST_F(SelecaoGravacaoTest, MarksKeepTheOrderTheyWereSetInAcrossReordering) {
  SelecaoGravacao selecao(db(), ambiente.estado.correntes);
  EXPECT_FALSE(selecao.okHabilitado());
  // Marks are set through rows of the current order: zeta, then alfaOutra, then alfaMaio.
  for (auto id : {zeta, alfaOutra, alfaMaio}) selecao.marca(linha(selecao, id), true);
  // Marking again changes nothing.
  selecao.marca(linha(selecao, zeta), true);
  // Sorting moves the rows, but marks stay with their declarations, as the checks through linha
  // show.
  selecao.clicaTitulo(ListaDeclaracoes::kNome);
  EXPECT_TRUE(selecao.marcada(linha(selecao, alfaOutra)));
  EXPECT_FALSE(selecao.marcada(linha(selecao, zetaMarco)));
  selecao.marca(linha(selecao, alfaOutra), false);
  selecao.marca(linha(selecao, zetaMarco), true);
  EXPECT_TRUE(selecao.okHabilitado());

  // ok returns the marks in the order they were set: the unmarked alfaOutra is dropped and
  // zetaMarco is appended last. It then clears every mark, which disables Ok.
  EXPECT_EQ(selecao.ok(), (std::vector<std::int64_t>{zeta, alfaMaio, zetaMarco}));
  EXPECT_FALSE(selecao.okHabilitado());
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(selecao.marcada(i));
}

TEST_F(SelecaoGravacaoTest, TodasMarksTheRestAfterTheMarkedOrUnmarksAll) {
  SelecaoGravacao selecao(db(), ambiente.estado.correntes);
  selecao.marca(linha(selecao, zeta), true);
  // With zeta already marked, Todas appends the rest in list order (CNPJ order here) after it. A
  // second Todas unmarks all.
  selecao.todas();
  EXPECT_EQ(selecao.marcadas(), (std::vector<std::int64_t>{zeta, alfaOutra, zetaMarco, alfaMaio}));
  EXPECT_TRUE(selecao.okHabilitado());
  selecao.todas();
  EXPECT_TRUE(selecao.marcadas().empty());
  EXPECT_FALSE(selecao.okHabilitado());
}

TEST_F(SelecaoGravacaoTest, AnOpenDeclarationIsWrittenAloneWithoutTheList) {
  auto& correntes = ambiente.estado.correntes;
  // With a declaration loaded as current, the list is skipped and Ok sends just that one.
  correntes.declaracao.carrega(*db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {zetaMarco}));
  SelecaoGravacao selecao(db(), correntes);
  EXPECT_TRUE(selecao.pulaLista());
  EXPECT_TRUE(selecao.okHabilitado());
  EXPECT_EQ(selecao.ok(), std::vector<std::int64_t>{zetaMarco});
}

TEST_F(SelecaoGravacaoTest, ClosingDropsEveryPendency) {
  for (auto id : {zeta, alfaMaio})
    Insere(db(), "ERRO", {{"Id_Declaracao", id}, {"Nu_Mensagem", "000640"}, {"In_Mensagem", "2"}});
  SelecaoGravacao selecao(db(), ambiente.estado.correntes);
  {
    GravacaoRecusada recusa(db(), "ERRO");
    // While writes to ERRO are refused, closing throws and both rows remain; the second fecha then
    // empties the table.
    EXPECT_THROW(selecao.fecha(), ErroBanco);
  }
  EXPECT_EQ(linhasErro(), 2);
  selecao.fecha();
  EXPECT_EQ(linhasErro(), 0);
}

}  // namespace
}  // namespace korv::teste
