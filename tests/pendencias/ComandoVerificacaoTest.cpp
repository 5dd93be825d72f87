// "Verificar Pendências" in the main window, over the real verification:
// when it is offered, the box when nothing is found, the list when
// something is, a cancelled run and a failing database.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "app/MDIKorv.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/DeclaracaoLimpa.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/GravacaoRecusada.h"
#include "tests/support/PastaPrograma.h"
#include "tests/support/TelaQt.h"
#include "ui/comum/TelaDados.h"
#include "ui/pendencias/JanelaVerificacao.h"
#include "ui/pendencias/TelaRelacaoPendencias.h"
#include "verification/pendencias/PendenciasGravadas.h"

namespace korv {
namespace {

// Screen registered for Tela::DadosIniciais. It counts each commitPendingEdit call, always reports
// success and has no help context.
class TelaFalsa : public TelaDados {
 public:
  using TelaDados::TelaDados;
  bool commitPendingEdit() override {
    ++confirmacoes;
    return true;
  }
  int helpContext() const override { return 0; }
  int confirmacoes = 0;
};

// A company with nothing to report in March 2024, and its representatives.
const teste::Colunas kDeclaracaoLimpa = teste::ColunasDeclaracaoLimpa(teste::kCnpjDeclarante, "202403");
const teste::Colunas kRepresentanteLimpo = teste::ColunasRepresentantesLimpos();

// What the list showed before it was closed.
struct RelacaoVista {
  // Set only when the list showed up while the command ran.
  bool aberta = false;
  // Menu bar state read while the list was open; stays true when the list never opened.
  bool menuLigado = true;
  QString avisos, erros;
  int linhas = 0;
};

class ComandoVerificacaoTest : public ::testing::Test {
 protected:
  // One application for the whole suite, created before any widget.
  static void SetUpTestSuite() { teste::CriaAplicacao(); }
  void SetUp() override {
    dir = teste::PastaTemporaria("verificacao");
    teste::CriaPastaPrograma(dir);
    // A fresh temporary program folder per test; the fake UI keeps each message box in caixas for
    // the tests to read.
    programa = IniciaPrograma(dir, ui, maquina);
    ASSERT_TRUE(programa);
    janela = std::make_unique<MDIKorv>(*programa);
    // Each DadosIniciais screen the window creates is kept in tela, so Ctrl+P can be sent to it.
    janela->registraTela(Tela::DadosIniciais, [this](Programa&, const No&, QWidget* parent) {
      tela = new TelaFalsa(parent);
      return tela;
    });
    teste::Ativa(*janela, {1000, 700});
  }

  // The declaration, opened; `representante` gives it its clean representatives.
  void abre(const teste::Colunas& declaracao, bool representante) {
    // The new row's id links the representatives and reloads the declaration as current.
    const auto id = teste::Insere(db(), "DECLARACAO", declaracao);
    if (representante) {
      auto colunas = kRepresentanteLimpo;
      colunas.emplace_back("Id_Declaracao", id);
      teste::Insere(db(), "REPRESENTANTE_RESPONSAVEL", colunas);
    }
    programa->estado.correntes.declaracao.carrega(
        *db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id}));
    janela->abreVista();
  }

  // Ctrl+P from the screen in the work area, or `dispara`; the list, when
  // it opens, is read and closed with its "&Fechar".
  RelacaoVista verifica(const std::function<void()>& dispara = {}) {
    RelacaoVista vista;
    QTimer relacao;
    // A zero-interval timer fires on each pass of whichever event loop runs, a modal dialog's
    // included. It can therefore act once the list is the active modal widget.
    relacao.setInterval(0);
    QObject::connect(&relacao, &QTimer::timeout, [&] {
      auto* lista = qobject_cast<TelaRelacaoPendencias*>(QApplication::activeModalWidget());
      if (!lista) return;
      relacao.stop();
      vista.aberta = true;
      // Read while the list is still open.
      vista.menuLigado = janela->menuBar()->isEnabled();
      vista.avisos = lista->findChild<QLabel*>("Avisos")->text();
      vista.erros = lista->findChild<QLabel*>("Erros")->text();
      vista.linhas = lista->findChild<QTableWidget*>("Pendencias")->rowCount();
      // Closing through its own button ends the modal list, so the command can return.
      lista->findChild<QPushButton*>("Fechar")->click();
    });
    relacao.start();
    // A given trigger runs in place of the key press, without reactivating the window.
    if (dispara) {
      dispara();
      return vista;
    }
    // A dialog that closed may have left no window active.
    janela->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    // Ctrl+P goes to the screen when one is open, otherwise to the window itself.
    QTest::keyClick(tela ? static_cast<QWidget*>(tela) : janela.get(), Qt::Key_P, Qt::ControlModifier);
    return vista;
  }

  QAction* acao(const QString& texto) {
    for (auto* a : janela->findChildren<QAction*>())
      if (a->text() == texto) return a;
    return nullptr;
  }
  QAction* comando() { return acao(QString::fromUtf8("Verificar &Pendências")); }
  QAction* botao() { return acao(QString::fromUtf8("Verificar pendências da declaração corrente")); }
  // Counts the ERRO rows of every declaration, so a row kept for declaration 999 counts too.
  int linhasErro() { return static_cast<int>(db().first("SELECT COUNT(*) AS n FROM ERRO")->integer("n")); }
  Database& db() { return programa->db; }

  std::filesystem::path dir;
  teste::FakeUserInterface ui;
  teste::MaquinaTeste maquina;
  std::unique_ptr<Programa> programa;
  std::unique_ptr<MDIKorv> janela;
  TelaFalsa* tela = nullptr;
};

TEST_F(ComandoVerificacaoTest, OfferedOnlyWhileADeclarationIsOpen) {
  // Present from the start but disabled until a declaration is open, and disabled again after
  // &Fechar.
  EXPECT_EQ(comando()->shortcut(), QKeySequence("Ctrl+P"));
  EXPECT_FALSE(comando()->isEnabled());
  EXPECT_FALSE(botao()->isEnabled());
  abre(kDeclaracaoLimpa, true);
  EXPECT_TRUE(comando()->isEnabled());
  EXPECT_TRUE(botao()->isEnabled());
  acao(QString::fromUtf8("&Fechar"))->trigger();
  EXPECT_FALSE(comando()->isEnabled());
  EXPECT_FALSE(botao()->isEnabled());
}

TEST_F(ComandoVerificacaoTest, NothingFoundShowsTheMessageAfterStoringThePendingEdit) {
  abre(kDeclaracaoLimpa, true);
  ASSERT_TRUE(tela);
  const auto vista = verifica();
  // No list opens; one information box shows, the pending edit is stored once and no ERRO row is
  // written. The menus and edit mode come back.
  EXPECT_FALSE(vista.aberta);
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].texto, QString::fromUtf8("Não foram encontradas pendências.").toStdString());
  EXPECT_EQ(ui.caixas[0].estilo, estilo::kInformation);
  EXPECT_EQ(ui.caixas[0].titulo, "Verificação de Pendências");
  EXPECT_EQ(tela->confirmacoes, 1);
  EXPECT_EQ(linhasErro(), 0);
  EXPECT_TRUE(janela->menuBar()->isEnabled());
  EXPECT_TRUE(comando()->isEnabled());
  EXPECT_EQ(programa->mensagens.modoInteracao(), ModoInteracao::Edicao);
}

TEST_F(ComandoVerificacaoTest, FindingsOpenTheListWithTheirCounts) {
  // Without the representatives' row, and without the company's name.
  auto declaracao = kDeclaracaoLimpa;
  // Dropping the company name and the representatives yields at least one error.
  std::erase_if(declaracao, [](const auto& c) { return c.first == "No_Nome_Empresarial"; });
  abre(declaracao, false);
  // From the toolbar, as button 5.
  const auto vista = verifica([this] { botao()->trigger(); });
  ASSERT_TRUE(vista.aberta);
  const auto contagem = ContaPendencias(db());
  EXPECT_GT(contagem.erros, 0);
  EXPECT_EQ(vista.erros, QString::number(contagem.erros) + " - Erros");
  EXPECT_EQ(vista.avisos, QString::number(contagem.avisos) + " - Avisos");
  // The table shows one row per ERRO row, and the menu bar is off only while the list is open.
  EXPECT_EQ(vista.linhas, linhasErro());
  EXPECT_FALSE(vista.menuLigado);
  EXPECT_TRUE(ui.caixas.empty());
  EXPECT_TRUE(janela->menuBar()->isEnabled());
}

TEST_F(ComandoVerificacaoTest, ACancelledRunKeepsThePreviousPendenciesAndShowsNothing) {
  abre(kDeclaracaoLimpa, false);
  // A row of another declaration, 999, which a cancelled run must leave in place.
  teste::Insere(db(), "ERRO", {{"Id_Declaracao", 999}, {"Nu_Mensagem", "000640"}, {"In_Mensagem", "2"}});
  QTimer cancela;
  cancela.setInterval(0);
  // A second zero-interval timer rejects the progress window as soon as it becomes the active
  // modal widget. The timer in verifica then finds no list to read.
  QObject::connect(&cancela, &QTimer::timeout, [&] {
    if (auto* progresso = qobject_cast<JanelaVerificacao*>(QApplication::activeModalWidget())) {
      cancela.stop();
      progresso->reject();
    }
  });
  cancela.start();
  const auto vista = verifica();
  EXPECT_FALSE(vista.aberta);
  EXPECT_TRUE(ui.caixas.empty());
  ASSERT_EQ(linhasErro(), 1);
  EXPECT_EQ(db().first("SELECT Id_Declaracao FROM ERRO")->integer("Id_Declaracao"), 999);
  EXPECT_TRUE(janela->menuBar()->isEnabled());
}

TEST_F(ComandoVerificacaoTest, AFailingDatabaseShowsOneBoxAndTheProgramGoesOn) {
  abre(kDeclaracaoLimpa, true);
  teste::Insere(db(), "ERRO", {{"Id_Declaracao", 999}, {"Nu_Mensagem", "000640"}, {"In_Mensagem", "2"}});
  {
    // Emptying the table fails.
    teste::GravacaoRecusada recusa(db(), "ERRO");
    // While the refusal lives, emptying ERRO fails. One critical box shows, the row is kept, and
    // both window and command stay usable.
    const auto vista = verifica();
    EXPECT_FALSE(vista.aberta);
    ASSERT_EQ(ui.caixas.size(), 1u);
    EXPECT_NE(ui.caixas[0].texto.find("disco cheio"), std::string::npos) << ui.caixas[0].texto;
    EXPECT_EQ(ui.caixas[0].estilo, estilo::kCritical);
    EXPECT_TRUE(janela->menuBar()->isEnabled());
    EXPECT_TRUE(comando()->isEnabled());
  }
  EXPECT_EQ(linhasErro(), 1);
  ui.caixas.clear();
  // With the refusal gone, the next run empties ERRO, the row of 999 included, and ends with its
  // single box.
  verifica();
  EXPECT_EQ(linhasErro(), 0);
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].titulo, "Verificação de Pendências");
}

TEST_F(ComandoVerificacaoTest, IgnoredWithNoScreenOpen) {
  abre(kDeclaracaoLimpa, false);
  janela->findChild<QMdiArea*>()->closeAllSubWindows();
  // The screens are closed, so tela is reset; the command is then triggered directly.
  tela = nullptr;
  teste::Insere(db(), "ERRO", {{"Id_Declaracao", 999}, {"Nu_Mensagem", "000640"}, {"In_Mensagem", "2"}});
  comando()->trigger();
  // No box shows and the ERRO row is untouched, so with no screen open the command did nothing.
  EXPECT_TRUE(ui.caixas.empty());
  EXPECT_EQ(linhasErro(), 1);
}

}  // namespace
}  // namespace korv
