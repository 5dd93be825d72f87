// The logic of the two copy screens: the declarations picked for a copy,
// what the progress window hears from the runs, and the copy files listed
// from their first lines, copies the writer wrote included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backup/arquivo/TamanhoCopia.h"

#include "backup/fluxo/ProgressoCopias.h"
#include "backup/fluxo/SelecaoRestauracao.h"
#include "declarations/declaracao/ListaDeclaracoes.h"
#include "tests/copias/DeclaracoesCopia.h"

namespace korv::teste {
namespace {

namespace fs = std::filesystem;

// Records every call from the progress windows, in order, so tests can compare what would have
// been shown. cancelado answers with cancelar, which a test may set during a run.
struct PainelFalso : PainelCopia, PainelRestauracao {
  void declaracao(const DadosDeclaracaoCopia& dados) override { nomes.push_back(dados.nome); }
  void espaco(const std::string& rotulo, const std::string& tamanho) override { espacos.push_back(rotulo + " " + tamanho); }
  void tamanhoCopia(std::uint64_t bytes) override { tamanhos.push_back(bytes); }
  void tabela(int numero) override { tabelas.push_back(numero); }
  bool cancelado() override { return cancelar; }
  std::vector<std::string> nomes;
  std::vector<std::string> espacos;
  std::vector<std::uint64_t> tamanhos;
  std::vector<int> tabelas;
  bool cancelar = false;
};

class FluxoCopiasTest : public ::testing::Test {
 protected:
  // Three declarations are stored in CNPJ order ZETA, ALFA, MEIO, and ids follows that order.
  FluxoCopiasTest() : ids(InsereTresDeclaracoes(ambiente)) {}

  // There is one volume, "/". The free-space function reads livre on each call, so a test can
  // change the reported space after the selection is built.
  SelecaoCopias selecao() {
    return SelecaoCopias(ambiente.db(), {{"/", "ext4", false}}, ambiente.banco.pasta(),
                         [this](const fs::path&) { return livre; });
  }

  AmbienteTeste ambiente;
  std::vector<std::int64_t> ids;
  // 2048 bytes is shown as "2,0 KByte(s)".
  std::uint64_t livre = 2048;
};

TEST_F(FluxoCopiasTest, OkTakesTheMarksInTheOrderSetOrElseTheCurrentRow) {
  auto s = selecao();
  ASSERT_EQ(s.lista().itens().size(), 3u);
  // With no marks, ok returns the current row's declaration, and returns none for row -1.
  EXPECT_EQ(s.ok(1), std::vector<std::int64_t>{ids[1]});
  EXPECT_TRUE(s.ok(-1).empty());
  s.marca(2, true);
  s.marca(0, true);
  // Marks come back in the order they were set, row 2 before row 0, and ok clears them.
  EXPECT_EQ(s.ok(1), (std::vector<std::int64_t>{ids[2], ids[0]}));
  EXPECT_FALSE(s.marcada(0));
}

TEST_F(FluxoCopiasTest, TodasMarksEveryRowThenNone) {
  auto s = selecao();
  s.marca(1, true);
  // todas marks every row when any row is unmarked, and unmarks all rows when every row is marked.
  s.todas();
  for (std::size_t linha = 0; linha < 3; ++linha) EXPECT_TRUE(s.marcada(linha));
  s.todas();
  for (std::size_t linha = 0; linha < 3; ++linha) EXPECT_FALSE(s.marcada(linha));
}

TEST_F(FluxoCopiasTest, SortingByNameKeepsTheMarksOnTheirDeclarations) {
  auto s = selecao();
  s.marca(0, true);  // ZETA
  // Sorted by name, the rows become ALFA, MEIO, ZETA. ZETA's mark moves with it to row 2, so ok(0)
  // still returns ZETA rather than ALFA in row 0.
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

TEST_F(FluxoCopiasTest, TheWritersRunShowsEachDeclarationItsSizeAndTheFreeSpaceAfterIt) {
  auto s = selecao();
  PainelFalso painel;
  ProgressoCopias progresso(ambiente.db(), s, painel);
  const auto destino = ambiente.banco.pasta() / "destino";
  fs::create_directory(destino);
  // Forwards every event to ProgressoCopias and takes each written copy's size off livre. The free
  // space shown after a copy is therefore what remains.
  struct Contador : AcompanhamentoCopia {
    Contador(ProgressoCopias& p, std::uint64_t& l) : progresso(p), livre(l) {}
    void inicia(const DeclaracaoCopiada& d, std::size_t i, std::size_t t) override { progresso.inicia(d, i, t); }
    void tamanho(std::uint64_t b) override { progresso.tamanho(b); }
    void gravada(const CopiaGravada& c) override {
      livre -= c.tamanho;
      progresso.gravada(c);
    }
    bool cancela() override { return progresso.cancela(); }
    ProgressoCopias& progresso;
    std::uint64_t& livre;
  } contador(progresso, livre);
  // The run starts with 1 MiB reported free.
  livre = 1 << 20;
  const auto resultado = GravaCopias(ambiente.db(), ambiente.mensagens, destino, {ids[2], ids[0]}, contador,
                                     {[this](const fs::path&) { return livre; }});
  EXPECT_EQ(resultado.gravadas(), 2);
  // Declarations are copied in the order passed, MEIO before ZETA.
  EXPECT_EQ(painel.nomes, (std::vector<std::string>{"MEIO ME", "ZETA LTDA"}));
  ASSERT_EQ(painel.tamanhos.size(), 2u);
  ASSERT_EQ(painel.espacos.size(), 2u);
  EXPECT_EQ(painel.espacos.back(), "Espaço disponível em / " + RotuloTamanho(livre));
  // Two copies end with the plural message.
  EXPECT_EQ(ambiente.ui.caixas.back().texto, kCopiasGravadas);

  // Their copies are listed back from the CNPJ folder with what they hold.
  const auto itens = ListaCopias(ambiente.db()).le(destino / "33444555");
  // The copy goes into the folder named by the first eight CNPJ digits, and is listed back with
  // the name and type taken from its declaration line.
  ASSERT_EQ(itens.size(), 1u);
  EXPECT_EQ(itens[0].identidade.versao, "RUDAD3.8380");
  EXPECT_EQ(itens[0].colunas.nome, "MEIO ME");
  EXPECT_EQ(itens[0].colunas.tipo, "Retificadora");
}

TEST_F(FluxoCopiasTest, ACancelIsHeardBetweenDeclarations) {
  auto s = selecao();
  PainelFalso painel;
  ProgressoCopias progresso(ambiente.db(), s, painel);
  const auto destino = ambiente.banco.pasta() / "destino";
  fs::create_directory(destino);
  // Asks to cancel while the first declaration starts. That copy is still finished, and the cancel
  // stops the run before the second one.
  struct Cancela : AcompanhamentoCopia {
    Cancela(ProgressoCopias& p, PainelFalso& f) : progresso(p), painel(f) {}
    void inicia(const DeclaracaoCopiada& d, std::size_t i, std::size_t t) override {
      progresso.inicia(d, i, t);
      painel.cancelar = true;
    }
    void tamanho(std::uint64_t b) override { progresso.tamanho(b); }
    void gravada(const CopiaGravada& c) override { progresso.gravada(c); }
    bool cancela() override { return progresso.cancela(); }
    ProgressoCopias& progresso;
    PainelFalso& painel;
  } cancela(progresso, painel);
  const auto resultado = GravaCopias(ambiente.db(), ambiente.mensagens, destino, ids, cancela);
  EXPECT_EQ(resultado.gravadas(), 1);
  EXPECT_EQ(painel.nomes, std::vector<std::string>{"ZETA LTDA"});
  ASSERT_EQ(ambiente.ui.caixas.size(), 1u);
  // A single copy ends with the singular message.
  EXPECT_EQ(ambiente.ui.caixas[0].texto, kCopiaGravada);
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
  EXPECT_EQ(itens[0].identidade.versao, "KORVM3.7370");
  EXPECT_EQ(itens[0].identidade.cnpj, "11222333000181");
  EXPECT_EQ(itens[0].colunas.nome, "ZETA LTDA");
  EXPECT_EQ(itens[0].colunas.cnpj, "11.222.333/0001-81");
  EXPECT_EQ(itens[1].identidade.mofg, "202402");
  EXPECT_TRUE(itens[1].identidade.retificadora);
  EXPECT_EQ(itens[1].colunas.tipo, "Retificadora");
  EXPECT_EQ(ListaCopias::texto(itens[1], 6), "33444555000111-KORVM38-202402-RETIF.DBK");
  EXPECT_EQ(ListaCopias::texto(itens[1], 7), "RUDAD3.8380");
}

TEST_F(ListaCopiasTest, LeavesOutACopyWhoseDeclarationLineIsCutShort) {
  const auto arquivo = pasta() / "11222333000181-KORVM38-202403-ORIGI.DBK";
  // The header is whole, but the declaration line is far shorter than its table's width, so the
  // copy is left out rather than listed.
  std::ofstream(arquivo, std::ios::binary) << "00KORVM38COPSEG01RUDAD3.83800000000000\r\n01000000000111222333\r\n";
  EXPECT_TRUE(ListaCopias(ambiente.db()).le(pasta()).empty());
}

TEST_F(ListaCopiasTest, ADeclarationTableThatCannotBeReadIsReportedByItsOwnText) {
  // With DECLARACAO gone the list cannot be built, and the constructor throws with that case's own
  // message.
  ambiente.db().execute("ALTER TABLE DECLARACAO RENAME TO DECLARACAO_FORA");
  try {
    ListaCopias lista(ambiente.db());
    FAIL() << "no error";
  } catch (const ErroListaCopias& e) {
    EXPECT_STREQ(e.what(), kErroTabelaDeclaracao);
  }
}

TEST_F(ListaCopiasTest, TheRestoreWindowShowsTheListedCopyAndAReplacedCurrentDeclarationIsReloaded) {
  EscreveCopia(ambiente.db(), ids[0], pasta(), "11222333000181-KORVM38-202403-ORIGI.DBK");
  const auto copias = ListaCopias(ambiente.db()).le(pasta());
  ASSERT_EQ(copias.size(), 1u);
  PainelFalso painel;
  ProgressoRestauracao progresso(ambiente.db(), copias, painel);
  // Opening a file shows its declaration's name, and each table reported is passed on by number.
  progresso.arquivo(copias[0].arquivo, {});
  progresso.tabela(3);
  EXPECT_EQ(painel.nomes, std::vector<std::string>{"ZETA LTDA"});
  EXPECT_EQ(painel.tabelas, std::vector<int>{3});

  auto& correntes = ambiente.estado.correntes;
  correntes.declaracao.carrega(*ambiente.db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {ids[0]}));
  // A replacement whose last id is another declaration, ids[2], leaves the current one as it was.
  RestauracaoArquivo outra{copias[0].arquivo, {}, DesfechoRestauracao::Substituida, ids[1], ids[2]};
  RecarregaCorrente(ambiente.db(), correntes, {outra});
  EXPECT_EQ(correntes.declaracao.id, ids[0]);
  // When the entry's last id is the current declaration, the current one is reloaded from the
  // entry's other id, ids[1].
  RestauracaoArquivo daCorrente{copias[0].arquivo, {}, DesfechoRestauracao::Substituida, ids[1], ids[0]};
  RecarregaCorrente(ambiente.db(), correntes, {outra, daCorrente});
  EXPECT_EQ(correntes.declaracao.id, ids[1]);
}

}  // namespace
}  // namespace korv::teste
