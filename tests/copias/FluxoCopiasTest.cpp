// The logic of the two copy screens: the declarations picked for a copy,
// the run over them with a scripted copier, the copy files listed from
// their first lines, and the restore run over a scripted restorer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backup/fluxo/ExecucaoCopias.h"
#include "backup/fluxo/ExecucaoRestauracao.h"
#include "declarations/declaracao/ListaDeclaracoes.h"
#include "tests/copias/DeclaracoesCopia.h"

namespace korv::teste {
namespace {

namespace fs = std::filesystem;

struct PainelFalso : PainelCopia, PainelRestauracao {
  void declaracao(const DadosDeclaracaoCopia& dados) override { nomes.push_back(dados.nome); }
  void espaco(const std::string& rotulo, const std::string& tamanho) override { espacos.push_back(rotulo + " " + tamanho); }
  void tamanhoCopia(std::uint64_t) override {}
  void tabela(int) override {}
  bool cancelado() override { return false; }
  std::vector<std::string> nomes;
  std::vector<std::string> espacos;
};

class FluxoCopiasTest : public ::testing::Test {
 protected:
  FluxoCopiasTest() : ids(InsereTresDeclaracoes(ambiente)) {}

  SelecaoCopias selecao() {
    return SelecaoCopias(ambiente.db(), {{"/", "ext4", false}}, ambiente.banco.pasta(),
                         [this](const fs::path&) { return livre; });
  }

  AmbienteTeste ambiente;
  std::vector<std::int64_t> ids;
  std::uint64_t livre = 2048;
};

TEST_F(FluxoCopiasTest, OkTakesTheMarksInTheOrderSetOrElseTheCurrentRow) {
  auto s = selecao();
  ASSERT_EQ(s.lista().itens().size(), 3u);
  EXPECT_EQ(s.ok(1), std::vector<std::int64_t>{ids[1]});
  EXPECT_TRUE(s.ok(-1).empty());
  s.marca(2, true);
  s.marca(0, true);
  EXPECT_EQ(s.ok(1), (std::vector<std::int64_t>{ids[2], ids[0]}));
  EXPECT_FALSE(s.marcada(0));
}

TEST_F(FluxoCopiasTest, TodasMarksEveryRowThenNone) {
  auto s = selecao();
  s.marca(1, true);
  s.todas();
  for (std::size_t linha = 0; linha < 3; ++linha) EXPECT_TRUE(s.marcada(linha));
  s.todas();
  for (std::size_t linha = 0; linha < 3; ++linha) EXPECT_FALSE(s.marcada(linha));
}

TEST_F(FluxoCopiasTest, SortingByNameKeepsTheMarksOnTheirDeclarations) {
  auto s = selecao();
  s.marca(0, true);  // ZETA
  ASSERT_TRUE(s.clicaTitulo(ListaDeclaracoes::kNome));
  EXPECT_EQ(s.lista().itens()[0].colunas.nome, "ALFA SA");
  EXPECT_TRUE(s.marcada(2));
  EXPECT_EQ(s.ok(0), std::vector<std::int64_t>{ids[0]});
}

TEST_F(FluxoCopiasTest, SpaceLabelNamesTheVolumeInUpperCaseAndTheFreeSize) {
  const auto s = selecao();
  EXPECT_EQ(s.rotuloEspaco(), "Espaço disponível em /");
  EXPECT_EQ(s.espacoDisponivel(), "2,0 KByte(s)");
}

TEST_F(FluxoCopiasTest, RunCopiesInOrderWithFreshSpaceAndSaysHowManyWereWritten) {
  auto s = selecao();
  std::vector<PedidoCopia> pedidos;
  ExecucaoCopias execucao(ambiente.db(), ambiente.mensagens, s, {ids[2], ids[0]},
                          [&](const PedidoCopia& pedido, PainelCopia&) {
                            pedidos.push_back(pedido);
                            livre -= 1024;
                            return DesfechoCopia::Gravada;
                          });
  PainelFalso painel;
  while (execucao.proxima(painel)) {
  }
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].idDeclaracao, ids[2]);
  EXPECT_EQ(pedidos[0].espacoLivre, 2048u);
  EXPECT_FALSE(pedidos[0].ultima);
  EXPECT_EQ(pedidos[1].espacoLivre, 1024u);
  EXPECT_TRUE(pedidos[1].ultima);
  EXPECT_EQ(pedidos[1].pasta, s.destino().pasta());
  EXPECT_EQ(painel.nomes, (std::vector<std::string>{"MEIO ME", "ZETA LTDA"}));
  EXPECT_EQ(painel.espacos.back(), "Espaço disponível em / 0 Byte(s)");
  ASSERT_EQ(ambiente.ui.caixas.size(), 1u);
  EXPECT_EQ(ambiente.ui.caixas[0].texto, kCopiasGravadas);
}

TEST_F(FluxoCopiasTest, RunEndsEarlyOnAStopOrACancelAndCountsOnlyWhatWasWritten) {
  struct Caso {
    const char* nome;
    std::vector<DesfechoCopia> desfechos;
    bool cancelaAposPrimeira;
    std::size_t copiadas;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"stop at the first", {DesfechoCopia::Encerra}, false, 1, nullptr},
      {"one written, then stop", {DesfechoCopia::Gravada, DesfechoCopia::Encerra}, false, 2, kUmaCopiaGravada},
      {"cancel after the first", {DesfechoCopia::Gravada}, true, 1, kUmaCopiaGravada},
      {"none written", {DesfechoCopia::NaoGravada, DesfechoCopia::NaoGravada, DesfechoCopia::NaoGravada}, false, 3,
       nullptr},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto s = selecao();
    std::size_t copiadas = 0;
    ExecucaoCopias execucao(ambiente.db(), ambiente.mensagens, s, ids,
                            [&](const PedidoCopia&, PainelCopia&) { return caso.desfechos.at(copiadas++); });
    PainelFalso painel;
    while (execucao.proxima(painel))
      if (caso.cancelaAposPrimeira) execucao.cancela();
    EXPECT_EQ(copiadas, caso.copiadas);
    if (caso.mensagem) {
      ASSERT_EQ(ambiente.ui.caixas.size(), 1u);
      EXPECT_EQ(ambiente.ui.caixas[0].texto, caso.mensagem);
    } else {
      EXPECT_EQ(ambiente.ui.caixas.size(), 0u);
    }
    ambiente.ui.caixas.clear();
  }
}

class ListaCopiasTest : public FluxoCopiasTest {
 protected:
  fs::path pasta() { return ambiente.banco.pasta(); }
};

TEST_F(ListaCopiasTest, ListsCopyNamesOnlyWithTheValuesOfTheirFirstLines) {
  EscreveCopia(ambiente.db(), ids[2], pasta(), "33444555000111-KORVM38-202402-RETIF.DBK");
  EscreveCopia(ambiente.db(), ids[0], pasta(), "11222333000181-KORVM37-202403-ORIGI.dbk", "KORVM3.7370");
  EscreveCopia(ambiente.db(), ids[1], pasta(), "22333444000105-KORVM38-202403.DBK");
  EscreveCopia(ambiente.db(), ids[1], pasta(), "22333444000105-KORVM38-202403-ORIGI.TXT");
  const auto itens = ListaCopias(ambiente.db()).le(pasta());
  ASSERT_EQ(itens.size(), 2u);
  EXPECT_EQ(itens[0].arquivo.filename(), "11222333000181-KORVM37-202403-ORIGI.dbk");
  EXPECT_EQ(itens[0].versao, "KORVM3.7370");
  EXPECT_EQ(itens[0].cnpj, "11222333000181");
  EXPECT_EQ(itens[0].colunas.nome, "ZETA LTDA");
  EXPECT_EQ(itens[0].colunas.cnpj, "11.222.333/0001-81");
  EXPECT_EQ(itens[1].inMofg, "202402");
  EXPECT_TRUE(itens[1].retificadora);
  EXPECT_EQ(itens[1].colunas.tipo, "Retificadora");
  EXPECT_EQ(ListaCopias::texto(itens[1], 6), "33444555000111-KORVM38-202402-RETIF.DBK");
  EXPECT_EQ(ListaCopias::texto(itens[1], 7), "RUDAD3.8380");
}

TEST_F(ListaCopiasTest, LeavesOutACopyWhoseDeclarationLineIsCutShort) {
  const auto arquivo = pasta() / "11222333000181-KORVM38-202403-ORIGI.DBK";
  std::ofstream(arquivo, std::ios::binary) << "00KORVM38COPSEG01RUDAD3.83800000000000\r\n01000000000111222333\r\n";
  EXPECT_TRUE(ListaCopias(ambiente.db()).le(pasta()).empty());
}

TEST_F(ListaCopiasTest, ADeclarationTableThatCannotBeReadIsReportedByItsOwnText) {
  ambiente.db().execute("ALTER TABLE DECLARACAO RENAME TO DECLARACAO_FORA");
  try {
    ListaCopias lista(ambiente.db());
    FAIL() << "no error";
  } catch (const ErroListaCopias& e) {
    EXPECT_STREQ(e.what(), kErroTabelaDeclaracao);
  }
}

class RestauracaoTest : public ListaCopiasTest {
 protected:
  std::vector<ItemCopia> copias() {
    EscreveCopia(ambiente.db(), ids[0], pasta(), "11222333000181-KORVM38-202403-ORIGI.DBK");
    EscreveCopia(ambiente.db(), ids[1], pasta(), "22333444000105-KORVM38-202403-ORIGI.DBK");
    return ListaCopias(ambiente.db()).le(pasta());
  }
};

TEST_F(RestauracaoTest, AnAlteredCopyIsLeftWithItsBoxAndTheNextOneStillRestores) {
  std::vector<std::string> restauradas;
  ExecucaoRestauracao execucao(
      ambiente.db(), ambiente.mensagens, ambiente.estado.correntes, copias(),
      [](const fs::path& arquivo) { return arquivo.filename().string().starts_with("22"); },
      [&](const ItemCopia& copia, bool ultima, ProgressoRestauracao&) {
        restauradas.push_back(copia.cnpj);
        EXPECT_TRUE(ultima);
        return ResultadoRestauracao{ResultadoRestauracao::Desfecho::Restaurada, 1, 0};
      });
  PainelFalso painel;
  while (execucao.proxima(painel)) {
  }
  EXPECT_EQ(restauradas, std::vector<std::string>{"22333444000105"});
  EXPECT_EQ(execucao.restauradas(), 1u);
  ASSERT_EQ(ambiente.ui.caixas.size(), 1u);
  EXPECT_EQ(ambiente.ui.caixas[0].texto, kCopiaAlterada);
  EXPECT_EQ(ambiente.ui.caixas[0].estilo, estilo::kCritical);
}

TEST_F(RestauracaoTest, AStopEndsTheRunAndAReplacedCurrentDeclarationIsReloaded) {
  ambiente.estado.correntes.declaracao.carrega(
      *ambiente.db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {ids[0]}));
  std::size_t chamadas = 0;
  ExecucaoRestauracao execucao(ambiente.db(), ambiente.mensagens, ambiente.estado.correntes, copias(),
                               [](const fs::path&) { return true; },
                               [&](const ItemCopia&, bool, ProgressoRestauracao&) {
                                 ++chamadas;
                                 return ResultadoRestauracao{ResultadoRestauracao::Desfecho::Restaurada, ids[2], ids[0]};
                               });
  PainelFalso painel;
  EXPECT_TRUE(execucao.proxima(painel));
  EXPECT_EQ(ambiente.estado.correntes.declaracao.id, ids[2]);

  ExecucaoRestauracao parada(ambiente.db(), ambiente.mensagens, ambiente.estado.correntes, copias(),
                             [](const fs::path&) { return true; },
                             [&](const ItemCopia&, bool, ProgressoRestauracao&) {
                               ++chamadas;
                               return ResultadoRestauracao{ResultadoRestauracao::Desfecho::Encerra, 0, 0};
                             });
  EXPECT_FALSE(parada.proxima(painel));
  EXPECT_EQ(chamadas, 2u);
  EXPECT_EQ(ambiente.estado.correntes.declaracao.id, ids[2]);
}

}  // namespace
}  // namespace korv::teste
