// The program as a user walks through it: create a declaration from the
// menu, fill its registration data from the keyboard, close it, open it
// again; enter a debit, its value and a payment, and see the balance.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBox>
#include <QTest>
#include <QTimer>

#include "app/MDIKorv.h"
#include "app/PainelNavegacao.h"
#include "app/Telas.h"
#include "app/frmSobre.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/PastaPrograma.h"
#include "tests/support/TelaQt.h"

namespace korv {
namespace {

QWidget* Foco() { return QApplication::focusWidget(); }

// Lets the screens finish the focus moves they defer to the event loop.
void Assenta() { teste::Processa(); }

void Digita(QWidget* campo, const QString& texto) {
  ASSERT_NE(campo, nullptr);
  QTest::keyClicks(campo, texto);
  QTest::keyClick(campo, Qt::Key_Return);
  Assenta();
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

// Picks a node of the folder's tree from the keyboard; answers the screen it opened.
QWidget* AbreNo(MDIKorv& janela, int pasta, const QString& texto) {
  auto* painel = janela.findChild<PainelNavegacao*>();
  if (!painel->seleciona(pasta, texto)) {
    ADD_FAILURE() << "no node " << texto.toStdString();
    return nullptr;
  }
  QTest::keyClick(painel->currentWidget(), Qt::Key_Return);
  Assenta();
  auto* sub = janela.findChild<QMdiArea*>()->currentSubWindow();
  return sub ? sub->widget() : nullptr;
}

void PressionaBotao(QWidget* tela, const QString& texto) {
  for (auto* b : tela->findChildren<QPushButton*>()) {
    if (b->text() != texto) continue;
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
    Assenta();
    return;
  }
  ADD_FAILURE() << "no button " << texto.toStdString();
}

struct ProgramaAberto {
  ProgramaAberto() {
    static int argc = 1;
    static char nome[] = "passeio";
    static char* argv[] = {nome};
    if (!QApplication::instance()) new QApplication(argc, argv);
    teste::CriaPastaPrograma(dir);
    programa = IniciaPrograma(dir, ui, maquina);
    janela = std::make_unique<MDIKorv>(*programa);
    RegistraTelas(*janela);
    janela->show();
    fechaAbertura();
    QApplication::setActiveWindow(janela.get());
  }
  // The opening screen comes over the window a moment after it shows; a key closes it.
  void fechaAbertura() {
    frmAbertura* abertura = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (abertura = janela->findChild<frmAbertura*>()) != nullptr; }));
    QTest::keyClick(abertura, Qt::Key_Escape);
    Assenta();
  }
  // A June 2024 declaration made from the menu, as the user makes it.
  void novaDeclaracao() {
    NoDialogo([](QDialog& d) {
      Digita(Foco(), "11222333000181");
      QTest::keyClicks(Foco(), "Junho");
      QTest::keyClick(Foco(), Qt::Key_Tab);
      QTest::keyClicks(Foco(), "2024");
      QTest::keyClick(Foco(), Qt::Key_Tab);
      Pressiona(d, QString::fromUtf8("&OK"));
    });
    Acao(*janela, QString::fromUtf8("&Nova..."))->trigger();
    QApplication::setActiveWindow(janela.get());
  }

  std::filesystem::path dir = teste::PastaTemporaria("passeio");
  teste::FakeUserInterface ui;
  teste::MaquinaTeste maquina;
  std::unique_ptr<Programa> programa;
  std::unique_ptr<MDIKorv> janela;
};

TEST(Passeio, CreateFillCloseAndOpenAgain) {
  ProgramaAberto p;
  auto& programa = p.programa;
  auto& janela = *p.janela;
  auto& ui = p.ui;
  ASSERT_TRUE(programa);
  p.novaDeclaracao();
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

TEST(Passeio, ADebitPaidInPartShowsItsBalanceInTheList) {
  ProgramaAberto p;
  ASSERT_TRUE(p.programa);
  p.novaDeclaracao();
  ASSERT_TRUE(p.programa->estado.correntes.declaracao.aberta());
  auto& db = p.programa->db;

  auto* lista = AbreNo(*p.janela, 1, "IRPJ");
  ASSERT_NE(lista, nullptr);
  PressionaBotao(lista, "&Incluir");
  QTest::keyClick(Foco(), Qt::Key_Down);  // the first code: 0220-01, quarterly
  QTest::keyClick(Foco(), Qt::Key_Tab);
  Assenta();
  ASSERT_EQ(Foco(), lista->findChild<QPushButton*>("Ok")) << Foco()->objectName().toStdString();
  QTest::keyClick(Foco(), Qt::Key_Return);
  Assenta();
  const auto debito = db.first("SELECT Id_Debito, Co_Receita, No_Pa FROM DEBITO");
  ASSERT_TRUE(debito) << ::testing::PrintToString(p.ui.caixas.size());
  EXPECT_EQ(debito->text("Co_Receita"), "022001");
  EXPECT_EQ(debito->text("No_Pa"), "2º Trimestre / 2024");

  ASSERT_NE(AbreNo(*p.janela, 1, QString::fromUtf8("Valor do Débito")), nullptr);
  Digita(Foco(), "1500,00");

  auto* pagamento = AbreNo(*p.janela, 1, "Pagamento");
  ASSERT_NE(pagamento, nullptr);
  PressionaBotao(pagamento, "&Incluir");
  Digita(Foco(), "30062024");   // period
  Digita(Foco(), "");           // CNPJ: the declarant's
  Digita(Foco(), "");           // revenue code: the debit's
  Digita(Foco(), "31072024");   // due date
  Digita(Foco(), "");           // reference
  Digita(Foco(), "1000,00");    // principal
  Digita(Foco(), "20,00");      // fine
  Digita(Foco(), "5,50");       // interest
  EXPECT_EQ(pagamento->findChild<QLineEdit*>("TotalDarf")->text(), "1.025,50");
  Digita(Foco(), "1000,00");    // the part of the DARF this debit uses
  QTest::keyClick(Foco(), Qt::Key_Return);
  Assenta();
  EXPECT_TRUE(p.ui.caixas.empty()) << p.ui.caixas.front().texto;

  const auto pago = db.first("SELECT Va_Pago_Debito, Nu_CNPJ_DARF, Co_Receita FROM PAGAMENTO_COM_DARF");
  ASSERT_TRUE(pago);
  EXPECT_EQ(pago->money("Va_Pago_Debito").format(), "1.000,00");
  EXPECT_EQ(pago->text("Nu_CNPJ_DARF"), "11222333000181");
  EXPECT_EQ(pago->text("Co_Receita"), "0220");

  lista = AbreNo(*p.janela, 1, "IRPJ");
  ASSERT_NE(lista, nullptr);
  auto* grade = lista->findChild<QTableWidget*>("Debitos");
  ASSERT_EQ(grade->rowCount(), 1);
  EXPECT_EQ(grade->item(0, 2)->text(), "1.500,00");
  EXPECT_EQ(grade->item(0, 3)->text(), "1.000,00");
  EXPECT_EQ(grade->item(0, 4)->text(), "500,00");
}

}  // namespace
}  // namespace korv
