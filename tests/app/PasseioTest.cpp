// The program as a user walks through it: create a declaration from the
// menu, fill its registration data from the keyboard, close it, open it again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/MDIKorv.h"
#include "app/PainelNavegacao.h"
#include "app/Telas.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/PastaPrograma.h"

namespace korv {
namespace {

QWidget* Foco() { return QApplication::focusWidget(); }

void Digita(QWidget* campo, const QString& texto) {
  ASSERT_NE(campo, nullptr);
  QTest::keyClicks(campo, texto);
  QTest::keyClick(campo, Qt::Key_Return);
  QApplication::processEvents();
}

// Presses a dialog's button from the keyboard.
void Pressiona(QDialog& d, const QString& texto) {
  for (auto* b : d.findChildren<QPushButton*>()) {
    if (b->text() != texto) continue;
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
    return;
  }
  ADD_FAILURE() << "no button " << texto.toStdString();
}

// Runs `passos` inside the modal dialog that the next command opens.
void NoDialogo(std::function<void(QDialog&)> passos) {
  QTimer::singleShot(0, [passos] {
    auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    QApplication::setActiveWindow(dialogo);
    passos(*dialogo);
    QApplication::processEvents();
    if (dialogo->isVisible()) {
      ADD_FAILURE() << "the dialog did not close; focus on "
                    << (Foco() ? Foco()->objectName().toStdString() + " " + Foco()->metaObject()->className() : "");
      dialogo->reject();
    }
  });
}

QAction* Acao(QWidget& janela, const QString& texto) {
  for (auto* a : janela.findChildren<QAction*>())
    if (a->text() == texto) return a;
  return nullptr;
}

TEST(Passeio, CreateFillCloseAndOpenAgain) {
  static int argc = 1;
  static char nome[] = "passeio";
  static char* argv[] = {nome};
  if (!QApplication::instance()) new QApplication(argc, argv);

  const auto dir = teste::PastaTemporaria("passeio");
  teste::CriaPastaPrograma(dir);
  teste::FakeUserInterface ui;
  teste::MaquinaTeste maquina;
  auto programa = IniciaPrograma(dir, ui, maquina);
  ASSERT_TRUE(programa);
  MDIKorv janela(*programa);
  RegistraTelas(janela);
  janela.show();
  QApplication::processEvents();

  NoDialogo([](QDialog& d) {
    Digita(Foco(), "11222333000181");
    QTest::keyClicks(Foco(), "Junho");
    QTest::keyClick(Foco(), Qt::Key_Tab);
    QTest::keyClicks(Foco(), "2024");
    QTest::keyClick(Foco(), Qt::Key_Tab);
    Pressiona(d, QString::fromUtf8("&OK"));
  });
  Acao(janela, QString::fromUtf8("&Nova..."))->trigger();
  ASSERT_TRUE(programa->estado.correntes.declaracao.aberta()) << ::testing::PrintToString(ui.caixas.size());
  const auto id = programa->estado.correntes.declaracao.id;
  EXPECT_EQ(programa->estado.correntes.declaracao.mofg, "202406");

  auto* painel = janela.findChild<PainelNavegacao*>();
  ASSERT_TRUE(painel->seleciona(0, QString::fromUtf8("Dados Cadastrais do Estabelecimento Matriz")));
  emit painel->noEscolhido(0, painel->pasta(0)->nos[1]);
  QApplication::processEvents();
  auto* area = janela.findChild<QMdiArea*>();
  ASSERT_TRUE(area->currentSubWindow());
  auto* tela = area->currentSubWindow()->widget();
  Digita(tela->findChild<QLineEdit*>("Nome"), "EMPRESA DO PASSEIO LTDA");
  Digita(tela->findChild<QLineEdit*>("Logradouro"), "RUA DAS FLORES");
  Acao(janela, QString::fromUtf8("&Fechar"))->trigger();
  EXPECT_FALSE(programa->estado.correntes.declaracao.aberta());
  EXPECT_EQ(painel->count(), 0);
  const auto gravada =
      programa->db.first("SELECT No_Nome_Empresarial, No_Logradouro FROM DECLARACAO WHERE Id_Declaracao = ?", {id});
  EXPECT_EQ(gravada->text("No_Nome_Empresarial"), "EMPRESA DO PASSEIO LTDA");
  EXPECT_EQ(gravada->text("No_Logradouro"), "RUA DAS FLORES");

  NoDialogo([](QDialog& d) { Pressiona(d, QString::fromUtf8("&Ok")); });
  Acao(janela, QString::fromUtf8("&Abrir..."))->trigger();
  ASSERT_TRUE(programa->estado.correntes.declaracao.aberta());
  EXPECT_EQ(programa->estado.correntes.declaracao.id, id);
  EXPECT_EQ(programa->estado.correntes.declaracao.nomeEmpresarial, "EMPRESA DO PASSEIO LTDA");
  EXPECT_GT(painel->count(), 0);
}

}  // namespace
}  // namespace korv
