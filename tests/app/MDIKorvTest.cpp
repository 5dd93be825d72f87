#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTreeWidget>

#include "app/MDIKorv.h"
#include "app/PainelIdentificacao.h"
#include "app/PainelNavegacao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/PastaPrograma.h"
#include "tests/support/TelaQt.h"
#include "ui/comum/TelaDados.h"

namespace korv {
namespace {

class TelaFalsa : public TelaDados {
 public:
  using TelaDados::TelaDados;
  bool commitPendingEdit() override {
    ++confirmacoes;
    return true;
  }
  int helpContext() const override { return 1003; }
  bool editing() const override { return incluindo; }
  int confirmacoes = 0;
  bool incluindo = false;
};

class JanelaPrincipal : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { teste::CriaAplicacao(); }
  void SetUp() override {
    dir = teste::PastaTemporaria("janela");
    teste::CriaPastaPrograma(dir);
    programa = IniciaPrograma(dir, ui, maquina);
    ASSERT_TRUE(programa);
    janela = std::make_unique<MDIKorv>(*programa);
    janela->registraTela(Tela::DadosIniciais, [this](Programa&, const No&, QWidget* parent) {
      tela = new TelaFalsa(parent);
      return tela;
    });
  }
  void abre(const std::string& mofg, const std::string& situacao = "0") {
    programa->db.execute("INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg, No_Nome_Empresarial, In_Situacao_Especial) "
                         "VALUES ('11222333000181', ?, 'EMPRESA DE TESTE LTDA', ?)",
                         {mofg, situacao});
    programa->estado.correntes.declaracao.carrega(
        *programa->db.first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {programa->db.lastInsertId()}));
    janela->abreVista();
  }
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
  janela->executaComando({false, false, false, [] {}});
  EXPECT_EQ(tela->confirmacoes, 1);
  tela->incluindo = true;
  QCloseEvent fechar;
  QApplication::sendEvent(janela.get(), &fechar);
  EXPECT_FALSE(fechar.isAccepted());
  tela->incluindo = false;
  QCloseEvent denovo;
  QApplication::sendEvent(janela.get(), &denovo);
  EXPECT_TRUE(denovo.isAccepted());
}

TEST(PainelIdentificacao, LongNamesAreCut) {
  EXPECT_EQ(NomeNoPainel("CURTA"), " CURTA");
  const QString longo(50, 'A');
  EXPECT_EQ(NomeNoPainel(longo), " " + QString(45, 'A') + " ......");
}

}  // namespace
}  // namespace korv
