// The two copy screens in a window over scripted copy and restore
// functions: the keyboard flow, the controls off while a run goes, a cancel
// between declarations, "Todas" and the order by name.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "tests/copias/DeclaracoesCopia.h"
#include "tests/support/TelaQt.h"
#include "ui/copias/JanelaCopias.h"
#include "ui/copias/TelaGravarCopia.h"
#include "ui/copias/TelaRestaurarCopia.h"
#include "ui/declaracao/TabelaDeclaracoes.h"

namespace korv::teste {
namespace {

// Builds a copy screen over scripted functions and records what each run saw: copied ids, whether
// Ok was enabled, and the name shown in the progress window.
class TelasCopiasTest : public ::testing::Test {
 protected:
  // The Qt application must exist once, before any widget in the suite is created.
  static void SetUpTestSuite() { CriaAplicacao(); }
  // ambiente is declared before ids, so it is ready when the three declarations are inserted.
  TelasCopiasTest() : ids(InsereTresDeclaracoes(ambiente)) {}

  std::unique_ptr<TelaGravarCopia> telaGravar() {
    // One ext4 root volume, the test folder, and a free-space function that reports 4096 bytes.
    auto tela = std::make_unique<TelaGravarCopia>(AmbienteCopia{
        ambiente.db(), ambiente.mensagens, {{"/", "ext4", false}}, ambiente.banco.pasta(),
        [](const std::filesystem::path&) { return std::uint64_t{4096}; },
        [this](const std::filesystem::path&, const std::vector<std::int64_t>& marcadas,
               AcompanhamentoCopia& acompanhamento) {
          for (std::size_t i = 0; i < marcadas.size(); ++i) {
            // The cancel check is skipped before the first declaration. A cancel clicked during
            // the first one therefore stops the run before the second.
            if (i > 0 && acompanhamento.cancela()) break;
            DeclaracaoCopiada declaracao;
            declaracao.id = marcadas[i];
            acompanhamento.inicia(declaracao, i, marcadas.size());
            copiadas.push_back(marcadas[i]);
            // The progress window must be showing while a declaration is copied.
            auto* janela = tela_->findChild<JanelaCopias*>();
            EXPECT_TRUE(janela && janela->isVisible());
            if (janela) {
              ligadosDurante.push_back(Filho<QPushButton>(*tela_, "Ok")->isEnabled());
              nomesNaJanela.push_back(Filho<QLabel>(*janela, "Nome")->text().toStdString());
              // Clicks the window's own cancel button during the first declaration, as a user
              // would.
              if (cancelaNaPrimeira && i == 0) QTest::mouseClick(janela->botaoCancelar(), Qt::LeftButton);
            }
            acompanhamento.gravada({marcadas[i], true, {}, 10});
          }
        }});
    // The copy lambda reads tela_, which is set here before any run can start.
    tela_ = tela.get();
    Ativa(*tela, {900, 700});
    Processa();
    return tela;
  }

  void tecla(Qt::Key k) {
    // ASSERT inside a void helper returns early when nothing has focus, instead of sending the key
    // nowhere.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), k);
  }

  AmbienteTeste ambiente;
  std::vector<std::int64_t> ids;
  std::vector<std::int64_t> copiadas;
  std::vector<bool> ligadosDurante;
  std::vector<std::string> nomesNaJanela;
  bool cancelaNaPrimeira = false;
  QWidget* tela_ = nullptr;
};

TEST_F(TelasCopiasTest, EnterWithNothingMarkedCopiesTheCurrentRowWithTheControlsOff) {
  auto tela = telaGravar();
  EXPECT_EQ(NomeDoFoco(), "Declaracoes");
  EXPECT_EQ(Filho<QLabel>(*tela, "RotuloEspaco")->text(), QString::fromUtf8("Espaço disponível em /"));
  // The 4096 bytes reported by the free-space function appear as "4,0 KByte(s)".
  EXPECT_EQ(Filho<QLabel>(*tela, "Espaco")->text(), QString::fromUtf8("4,0 KByte(s)"));
  tecla(Qt::Key_Return);
  EXPECT_EQ(copiadas, std::vector<std::int64_t>{ids[0]});
  EXPECT_EQ(ligadosDurante, std::vector<bool>{false});
  EXPECT_EQ(nomesNaJanela, std::vector<std::string>{"ZETA LTDA"});
  EXPECT_TRUE(Filho<QPushButton>(*tela, "Ok")->isEnabled());
  // Waits for focus to return to the grid, since that can happen after the run returns.
  EXPECT_TRUE(QTest::qWaitFor([] { return NomeDoFoco() == "Declaracoes"; }));
}

TEST_F(TelasCopiasTest, SpaceMarksRowsThatAreCopiedInTheOrderMarked) {
  auto tela = telaGravar();
  // Down, Down, Space marks the third row; Up, Up, Space marks the first.
  for (auto k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Space, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space}) tecla(k);
  tecla(Qt::Key_Return);
  // Copies follow the order of marking, not the order of rows, and the marks are cleared after the
  // run.
  EXPECT_EQ(copiadas, (std::vector<std::int64_t>{ids[2], ids[0]}));
  EXPECT_TRUE(tela->tabela()->selectionModel()->selectedRows().isEmpty());
}

TEST_F(TelasCopiasTest, TodasMarksAllThenNoneAndACancelStopsBetweenDeclarations) {
  auto tela = telaGravar();
  auto* todas = Filho<QPushButton>(*tela, "Todas");
  // The first click marks all three rows, the second clears them, and the third marks them again
  // for the run.
  QTest::mouseClick(todas, Qt::LeftButton);
  EXPECT_EQ(tela->tabela()->selectionModel()->selectedRows().size(), 3);
  QTest::mouseClick(todas, Qt::LeftButton);
  EXPECT_TRUE(tela->tabela()->selectionModel()->selectedRows().isEmpty());
  QTest::mouseClick(todas, Qt::LeftButton);
  cancelaNaPrimeira = true;
  QTest::mouseClick(Filho<QPushButton>(*tela, "Ok"), Qt::LeftButton);
  // The cancel clicked during the first declaration stops the run after one copy. The screen stays
  // open.
  EXPECT_EQ(copiadas, std::vector<std::int64_t>{ids[0]});
  EXPECT_TRUE(tela->isVisible());
}

TEST_F(TelasCopiasTest, SortingByNameChangesTheCurrentRowsDeclarationAndEscCloses) {
  auto tela = telaGravar();
  // Clicks the header of column 2 five pixels inside it, which sorts by name.
  QTest::mouseClick(tela->tabela()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                    QPoint(tela->tabela()->horizontalHeader()->sectionViewportPosition(2) + 5, 5));
  EXPECT_TRUE(tela->tabela()->selectionModel()->selectedRows().isEmpty());
  QTest::keyClick(tela->tabela(), Qt::Key_Return);
  // After sorting, the current row holds the second inserted declaration, and Enter copies it.
  EXPECT_EQ(copiadas, std::vector<std::int64_t>{ids[1]});
  QTest::keyClick(tela->tabela(), Qt::Key_Escape);
  EXPECT_FALSE(tela->isVisible());
}

TEST_F(TelasCopiasTest, RestoreListsTheCopiesAndRestoresTheMarkedOnesFollowingTheTables) {
  const auto pasta = ambiente.banco.pasta();
  EscreveCopia(ambiente.db(), ids[0], pasta, "11222333000181-KORVM38-202403-ORIGI.DBK");
  // The second copy is written with an explicit version text, which the grid shows in column 7.
  EscreveCopia(ambiente.db(), ids[1], pasta, "22333444000105-KORVM37-202403-ORIGI.DBK", "KORVM3.7370");
  std::vector<std::string> restauradas;
  std::vector<int> barra;
  TelaRestaurarCopia tela({ambiente.db(), ambiente.mensagens, ambiente.estado.correntes, {{"/", "ext4", false}}, pasta,
                           [&](const std::vector<std::filesystem::path>& arquivos,
                               AcompanhamentoRestauracao& acompanhamento) {
                             std::vector<RestauracaoArquivo> feitas;
                             for (const auto& arquivo : arquivos) {
                               acompanhamento.arquivo(arquivo, {});
                               // Keeps the first 14 characters of the file name, the CNPJ part.
                               restauradas.push_back(arquivo.filename().string().substr(0, 14));
                               acompanhamento.tabela(3);
                               auto* janela = tela_->findChild<JanelaCopias*>();
                               // Reads the bar right after tabela(3). A -1 records that no
                               // progress window was found.
                               barra.push_back(janela ? Filho<QProgressBar>(*janela, "Barra")->value() : -1);
                               EXPECT_FALSE(Filho<QPushButton>(*tela_, "Todas")->isEnabled());
                               // Every file is reported as not restored, so no row changes and the
                               // grid keeps both copies.
                               feitas.push_back({arquivo, {}, DesfechoRestauracao::NaoRestaurada, 0, 0});
                             }
                             return feitas;
                           }});
  tela_ = &tela;
  Ativa(tela, {1000, 700});
  Processa();
  auto* grade = tela.tabela();
  ASSERT_EQ(grade->rowCount(), 2);
  EXPECT_EQ(grade->item(1, 6)->text(), "22333444000105-KORVM37-202403-ORIGI.DBK");
  EXPECT_EQ(grade->item(1, 7)->text(), "KORVM3.7370");
  EXPECT_EQ(grade->item(0, 2)->text(), "ZETA LTDA");
  EXPECT_EQ(NomeDoFoco(), "Copias");
  // The second row, then the first.
  tecla(Qt::Key_Down);
  tecla(Qt::Key_Space);
  tecla(Qt::Key_Up);
  tecla(Qt::Key_Space);
  tecla(Qt::Key_Return);
  EXPECT_EQ(restauradas, (std::vector<std::string>{"22333444000105", "11222333000181"}));
  // The bar showed 3 for each file, the value just passed to tabela.
  EXPECT_EQ(barra, (std::vector<int>{3, 3}));
  // Todas is disabled while the run goes (checked inside the lambda) and enabled again afterwards.
  EXPECT_TRUE(Filho<QPushButton>(tela, "Todas")->isEnabled());
  EXPECT_TRUE(QTest::qWaitFor([] { return NomeDoFoco() == "Copias"; }));
}

}  // namespace
}  // namespace korv::teste
