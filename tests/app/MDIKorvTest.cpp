/*
 * Tests of the main window as one program run sees it: the fixture starts the program in a
 * temporary folder with a fake user interface and a test machine, builds the window, and registers
 * TelaFalsa for two screens, so a test can reach the screen the window opened and set whether it
 * is editing. abre stores a declaration, loads it as the current one and opens the view; the tests
 * then check which commands are enabled, how navigation locks while a row is edited, which keys
 * menus take from fields, how a screen fills the work area, where the tree stays scrolled after a
 * save, and printing. The printing tests swap the printer list and the PDF destination prompt, and
 * put both back to empty right after the trigger.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <regex>

#include "app/MDIKorv.h"
#include "app/PainelIdentificacao.h"
#include "app/PainelNavegacao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/PastaPrograma.h"
#include "tests/support/TelaQt.h"
#include "ui/comum/TelaDados.h"
#include "ui/impressao/ExecutaImpressao.h"
#include "ui/impressao/Impressoras.h"
#include "ui/impressao/VisualizarImpressao.h"

namespace korv {
namespace {

// Stands in for a data screen: it counts calls to commitPendingEdit and reports editing() from
// incluindo, so a test can pretend a row is being included.
class TelaFalsa : public TelaDados {
 public:
  using TelaDados::TelaDados;
  bool commitPendingEdit() override {
    // Always succeeds, so a command that commits first goes on to run.
    ++confirmacoes;
    return true;
  }
  int helpContext() const override { return 1003; }
  // The window reads this; the lock tests below show it keeps navigation locked while this is
  // true.
  bool editing() const override { return incluindo; }
  int confirmacoes = 0;
  bool incluindo = false;
};

// A field that claims every key pressed with Ctrl, as a platform's own
// bindings may (Ctrl+A select all, Ctrl+E end of line).
class CampoGuloso : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  bool event(QEvent* e) override {
    // Accepting ShortcutOverride tells Qt the widget wants the key itself, which normally keeps a
    // matching shortcut from firing; every other event goes to QLineEdit.
    if (e->type() != QEvent::ShortcutOverride) return QLineEdit::event(e);
    e->accept();
    return true;
  }
};

class JanelaPrincipal : public ::testing::Test {
 protected:
  // One QApplication serves the whole suite.
  static void SetUpTestSuite() { teste::CriaAplicacao(); }
  void SetUp() override {
    dir = teste::PastaTemporaria("janela");
    teste::CriaPastaPrograma(dir);
    programa = IniciaPrograma(dir, ui, maquina);
    // A null program stops SetUp here, before the window is built.
    ASSERT_TRUE(programa);
    janela = std::make_unique<MDIKorv>(*programa);
    // Both screens share one factory; tela keeps only the latest one made, so it is the screen the
    // window opened last.
    for (auto t : {Tela::DadosIniciais, Tela::ListaDebitos})
      janela->registraTela(t, [this](Programa&, const No&, QWidget* parent) {
        tela = new TelaFalsa(parent);
        return tela;
      });
  }
  void abre(const std::string& mofg, const std::string& situacao = "0") {
    // mofg is year and month, as in "201806"; the two values bind to the two placeholders in
    // order.
    programa->db.execute(
        "INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg, No_Nome_Empresarial, In_Situacao_Especial) "
        "VALUES ('11222333000181', ?, 'EMPRESA DE TESTE LTDA', ?)",
        {mofg, situacao});
    // Reads the row back by the id just inserted so the current declaration matches the database.
    programa->estado.correntes.declaracao.carrega(
        *programa->db.first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {programa->db.lastInsertId()}));
    janela->abreVista();
  }
  // The text must match exactly, including the & mnemonic marker; null comes back when no action
  // has it.
  QAction* acao(const QString& texto) {
    for (auto* a : janela->findChildren<QAction*>())
      if (a->text() == texto) return a;
    return nullptr;
  }

  std::filesystem::path dir;
  teste::FakeUserInterface ui;
  teste::MaquinaTeste maquina;
  std::unique_ptr<Programa> programa;
  std::unique_ptr<MDIKorv> janela;
  TelaFalsa* tela = nullptr;
};

// With no declaration open, only commands that need none are enabled.
TEST_F(JanelaPrincipal, WithoutDeclarationsOnlyTheCommandsThatNeedNoneAreEnabled) {
  EXPECT_TRUE(acao(QString::fromUtf8("&Nova..."))->isEnabled());
  EXPECT_FALSE(acao(QString::fromUtf8("&Abrir..."))->isEnabled());
  EXPECT_FALSE(acao(QString::fromUtf8("&Excluir..."))->isEnabled());
  EXPECT_FALSE(acao(QString::fromUtf8("&Fechar"))->isEnabled());
  EXPECT_TRUE(acao(QString::fromUtf8("I&mportar..."))->isEnabled());
  EXPECT_TRUE(acao(QString::fromUtf8("&Manutenção da Tabela de Códigos"))->isEnabled());
  EXPECT_EQ(acao(QString::fromUtf8("&Nova..."))->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(acao(QString::fromUtf8("Sai&r"))->shortcut(), QKeySequence("Ctrl+R"));
}

// For "201806" the panel shows four folders, the third being "Trimestre Anterior"; closing empties
// the panel and the current declaration.
TEST_F(JanelaPrincipal, OpeningADeclarationShowsItsFoldersAndFirstScreen) {
  abre("201806");
  auto* painel = janela->findChild<PainelNavegacao*>();
  ASSERT_TRUE(painel);
  EXPECT_EQ(painel->count(), 4);
  EXPECT_EQ(painel->itemText(2), QString::fromUtf8("Trimestre Anterior"));
  ASSERT_TRUE(tela);
  EXPECT_TRUE(acao(QString::fromUtf8("&Fechar"))->isEnabled());

  acao(QString::fromUtf8("&Fechar"))->trigger();
  EXPECT_EQ(painel->count(), 0);
  EXPECT_FALSE(programa->estado.correntes.declaracao.aberta());
  EXPECT_TRUE(acao(QString::fromUtf8("&Abrir..."))->isEnabled());
}

TEST_F(JanelaPrincipal, AMessageWhileEditingLocksTheNavigation) {
  abre("201805");
  janela->setNavigationEnabled(false);
  EXPECT_FALSE(janela->menuBar()->isEnabled());
  EXPECT_FALSE(janela->findChild<PainelNavegacao*>()->isEnabled());
  janela->setNavigationEnabled(true);
  EXPECT_TRUE(janela->menuBar()->isEnabled());
  EXPECT_TRUE(acao(QString::fromUtf8("&Fechar"))->isEnabled());
}

// While the screen reports editing, a request to enable navigation leaves it locked; once editing
// stops, the same request unlocks it.
TEST_F(JanelaPrincipal, AMessageClosingWhileARowIsEditedKeepsTheNavigationLocked) {
  abre("201805");
  ASSERT_TRUE(tela);
  tela->incluindo = true;
  janela->setNavigationEnabled(true);
  EXPECT_FALSE(janela->menuBar()->isEnabled());
  EXPECT_FALSE(janela->findChild<PainelNavegacao*>()->isEnabled());
  tela->incluindo = false;
  janela->setNavigationEnabled(true);
  EXPECT_TRUE(janela->findChild<PainelNavegacao*>()->isEnabled());
}

TEST_F(JanelaPrincipal, CommandsCommitThePendingEditAndClosingIsRefusedWhileIncluding) {
  abre("201805");
  ASSERT_TRUE(tela);
  // With every flag false, running a command still commits the screen's pending edit once.
  janela->executaComando({false, false, false, [] {}});
  EXPECT_EQ(tela->confirmacoes, 1);
  tela->incluindo = true;
  QCloseEvent fechar;
  QApplication::sendEvent(janela.get(), &fechar);
  // Closing is refused while a row is being included.
  EXPECT_FALSE(fechar.isAccepted());
  tela->incluindo = false;
  QCloseEvent denovo;
  QApplication::sendEvent(janela.get(), &denovo);
  EXPECT_TRUE(denovo.isAccepted());
}

TEST_F(JanelaPrincipal, EveryMenuShortcutWinsOverAFieldsOwnBinding) {
  teste::Ativa(*janela, {1000, 700});
  abre("201805");
  ASSERT_TRUE(tela);
  auto* campo = new CampoGuloso(tela);
  const auto doCampo = [&](QKeyCombination tecla) {
    // CampoGuloso accepts every override it receives, so a false result means something ahead of
    // the field handled the event first.
    QKeyEvent e(QEvent::ShortcutOverride, tecla.key(), tecla.keyboardModifiers());
    QApplication::sendEvent(campo, &e);
    return e.isAccepted();
  };
  int atalhos = 0;
  for (auto* menu : janela->menuBar()->findChildren<QMenu*>())
    for (auto* a : menu->actions()) {
      if (a->shortcut().isEmpty()) continue;
      ++atalhos;
      // Only the first key combination of each sequence is tried.
      EXPECT_FALSE(doCampo(a->shortcut()[0])) << a->text().toStdString();
    }
  // The menus hold twelve shortcuts, so adding or removing one changes this count.
  EXPECT_EQ(atalhos, 12);
  // A key that no menu command holds stays with the field.
  EXPECT_TRUE(doCampo(Qt::ControlModifier | Qt::Key_Z));
  // While a row is edited the commands are locked and the field keeps its keys.
  tela->incluindo = true;
  janela->setNavigationEnabled(false);
  // With navigation locked, the field keeps even Ctrl+A.
  EXPECT_TRUE(doCampo(Qt::ControlModifier | Qt::Key_A));
  tela->incluindo = false;
  janela->setNavigationEnabled(true);

  campo->show();
  campo->setFocus();
  // A real key press with focus in the field must still reach a menu command; afterwards no
  // declaration is open.
  QTest::keyClick(campo, Qt::Key_F, Qt::ControlModifier);
  EXPECT_FALSE(programa->estado.correntes.declaracao.aberta());
}

TEST_F(JanelaPrincipal, AScreenFillsTheWorkAreaWithoutWindowControlsInTheMenuBar) {
  teste::Ativa(*janela, {1000, 700});
  abre("201805");
  auto* area = janela->findChild<QMdiArea*>();
  ASSERT_TRUE(area->currentSubWindow());
  // Two sizes are checked so the screen follows a resize rather than only its first layout;
  // qWaitFor gives the layout time to settle.
  for (QSize tamanho : {QSize(1000, 700), QSize(1300, 740)}) {
    janela->resize(tamanho);
    EXPECT_TRUE(QTest::qWaitFor([&] { return area->currentSubWindow()->geometry() == area->viewport()->rect(); }));
    for (auto canto : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
      const auto* controles = janela->menuBar()->cornerWidget(canto);
      // Either no MDI corner controls exist or they are hidden.
      EXPECT_TRUE(!controles || !controles->isVisible()) << canto;
    }
  }
}

TEST_F(JanelaPrincipal, SavingKeepsTheTreeWhereItWasScrolled) {
  abre("201806");
  // Thirteen debits in groups "01" to "13", zero-padded below ten, make the tree taller than a
  // 600-pixel window so it can scroll.
  for (int g = 1; g <= 13; ++g)
    programa->db.execute(
        "INSERT INTO DEBITO (Id_Declaracao, In_Tipo, In_Grupo_Tributo, Co_Receita, No_Pa) "
        "VALUES (?, '1', ?, '022001', '2º Trimestre / 2018')",
        {programa->estado.correntes.declaracao.id, (g < 10 ? "0" : "") + std::to_string(g)});
  teste::Ativa(*janela, {1000, 600});
  janela->abreVista();
  auto* painel = janela->findChild<PainelNavegacao*>();
  ASSERT_TRUE(painel->seleciona(1, "COFINS"));
  // Opens the seventh node of folder 1 as if the user had chosen it.
  emit painel->noEscolhido(1, painel->pasta(1)->nos[6]);
  ASSERT_TRUE(tela);
  const auto barra = [&] { return qobject_cast<QTreeWidget*>(painel->currentWidget())->verticalScrollBar(); };
  ASSERT_TRUE(QTest::qWaitFor([&] { return barra()->maximum() > 0; }));
  const int fim = barra()->maximum();
  barra()->setValue(fim);
  // The signal makes the panel rebuild; the scroll position must come back to the bottom.
  emit tela->navegacaoMudou();
  EXPECT_TRUE(QTest::qWaitFor([&] { return barra()->value() == fim; })) << barra()->value() << " of " << fim;
  EXPECT_EQ(painel->textoSelecionado(), "COFINS");
}

TEST_F(JanelaPrincipal, TheHelpButtonStaysOnWhileADialogRuns) {
  abre("201805");
  auto* barra = janela->findChild<QToolBar*>();
  bool ajuda = false;
  bool nova = true;
  // With the first flag true, the toolbar is disabled while the command runs except for the help
  // button; both states are read from inside the command.
  janela->executaComando({true, false, false, [&] {
                            ajuda = barra->widgetForAction(acao(QString::fromUtf8("Ajuda do programa")))->isEnabled();
                            nova = barra->widgetForAction(acao(QString::fromUtf8("Nova")))->isEnabled();
                          }});
  EXPECT_TRUE(ajuda);
  EXPECT_FALSE(nova);
  // After the command returns, the toolbar is enabled again.
  EXPECT_TRUE(barra->widgetForAction(acao(QString::fromUtf8("Nova")))->isEnabled());
}

TEST(PainelIdentificacao, LongNamesAreCut) {
  EXPECT_EQ(NomeNoPainel("CURTA"), " CURTA");
  const QString longo(50, 'A');
  // A 50-character name becomes a space, its first 45 characters and " ......".
  EXPECT_EQ(NomeNoPainel(longo), " " + QString(45, 'A') + " ......");
}

// Prints to the PDF printer set as default, then extracts the file's text with pdftotext, which
// must be on the path.
TEST_F(JanelaPrincipal, TheToolbarPrintsTheOpenDeclarationOnTheDefaultPrinter) {
  DefineListaImpressoras([] { return std::vector<std::string>{kImpressoraPdf}; });
  GravaImpressoraPadrao(dir, kImpressoraPdf);
  const auto destino = dir / "corrente.pdf";
  DefinePerguntaArquivoPdf([destino](QWidget*) { return destino; });
  abre("202403");
  acao(QString::fromUtf8("Imprimir declaração corrente"))->trigger();
  DefineListaImpressoras({});
  DefinePerguntaArquivoPdf({});
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", QString::fromStdString(destino.string()), "-"});
  ASSERT_TRUE(pdftotext.waitForFinished(30000));
  const auto texto = pdftotext.readAllStandardOutput().toStdString();
  EXPECT_NE(texto.find("EMPRESA DE TESTE LTDA"), std::string::npos) << texto;
  // The regex allows several spaces between the words, since the layout mode may spread them.
  EXPECT_TRUE(std::regex_search(texto, std::regex("FIM +DE +IMPRESSÃO"))) << texto;
  EXPECT_TRUE(ui.caixas.empty());
}

TEST_F(JanelaPrincipal, TheCodeTableOpensInThePreview) {
  DefineListaImpressoras([] { return std::vector<std::string>{kImpressoraPdf}; });
  std::string pagina;
  // trigger blocks inside the preview's modal loop, so this polls every 10 ms until the preview is
  // the active modal widget, reads its page label and closes it.
  std::function<void()> espera = [&] {
    auto* previa = qobject_cast<VisualizarImpressao*>(QApplication::activeModalWidget());
    if (!previa) {
      QTimer::singleShot(10, espera);
      return;
    }
    pagina = teste::Filho<QLabel>(*previa, "pagina")->text().toStdString();
    previa->reject();
  };
  // Scheduled before the trigger, because the trigger returns only after the preview closes.
  QTimer::singleShot(0, espera);
  acao(QString::fromUtf8("&Tabela de Códigos"))->trigger();
  DefineListaImpressoras({});
  // rfind from position 0 tests that the label starts with "Página 1 de ".
  EXPECT_EQ(pagina.rfind("Página 1 de ", 0), 0u) << pagina;
  EXPECT_TRUE(ui.caixas.empty());
}

}  // namespace
}  // namespace korv
