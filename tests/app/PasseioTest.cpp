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
#include <QTreeWidget>
#include <QTest>
#include <QTimer>

#include "app/MDIKorv.h"
#include "app/PainelNavegacao.h"
#include "app/Telas.h"
#include "app/frmSobre.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/PastaPrograma.h"
#include "ui/comum/NavegacaoTeclado.h"
#include "tests/support/TelaQt.h"

namespace korv {
namespace {

// The steps type into whatever holds focus, so each one depends on the screen moving focus after
// the previous key.
QWidget* Foco() { return QApplication::focusWidget(); }

// Lets the screens finish the focus moves they defer to the event loop.
void Assenta() { teste::Processa(); }

// Return after the text commits the field and moves focus on; a failed ASSERT here returns only
// from this helper, not from the test.
void Digita(QWidget* campo, const QString& texto) {
  ASSERT_NE(campo, nullptr);
  QTest::keyClicks(campo, texto);
  QTest::keyClick(campo, Qt::Key_Return);
  Assenta();
}

// Presses a dialog's button from the keyboard.
void Pressiona(QDialog& d, const QString& texto) {
  // Keyboard activation: focus the first button whose text matches, mnemonic marker included, then
  // press Space.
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
  // A zero-delay timer fires once the command's modal dialog is running its own event loop, so
  // NoDialogo must be called before the trigger.
  QTimer::singleShot(0, [passos] {
    auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    // Makes the dialog the active window so the typed keys reach it.
    QApplication::setActiveWindow(dialogo);
    passos(*dialogo);
    QApplication::processEvents();
    // A dialog still open would keep the trigger from returning; the focus widget is reported and
    // the dialog rejected so the test goes on.
    if (dialogo->isVisible()) {
      ADD_FAILURE() << "the dialog did not close; focus on "
                    << (Foco() ? Foco()->objectName().toStdString() + " " + Foco()->metaObject()->className() : "");
      dialogo->reject();
    }
  });
}

// Matches the full action text, mnemonic marker included; null when none has it.
QAction* Acao(QWidget& janela, const QString& texto) {
  for (auto* a : janela.findChildren<QAction*>())
    if (a->text() == texto) return a;
  return nullptr;
}

// Picks a node of the folder's tree from the keyboard; answers the screen it opened.
QWidget* AbreNo(MDIKorv& janela, int pasta, const QString& texto) {
  auto* painel = janela.findChild<PainelNavegacao*>();
  // seleciona returns false when the folder has no node with that text.
  if (!painel->seleciona(pasta, texto)) {
    ADD_FAILURE() << "no node " << texto.toStdString();
    return nullptr;
  }
  // Return on the tree opens the node; the answer is the current subwindow's widget, or null when
  // none is open.
  QTest::keyClick(painel->currentWidget(), Qt::Key_Return);
  Assenta();
  auto* sub = janela.findChild<QMdiArea*>()->currentSubWindow();
  return sub ? sub->widget() : nullptr;
}

// Like Pressiona, but then lets the screen finish its deferred focus moves.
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
  // Runs the whole program with its real screens from RegistraTelas, unlike the fixture in the
  // window tests.
  ProgramaAberto() {
    // Static because QApplication keeps argc and argv for its lifetime; it is created only if no
    // instance exists yet.
    static int argc = 1;
    static char nome[] = "passeio";
    static char* argv[] = {nome};
    if (!QApplication::instance()) new QApplication(argc, argv);
    teste::CriaPastaPrograma(dir);
    programa = IniciaPrograma(dir, ui, maquina);
    janela = std::make_unique<MDIKorv>(*programa);
    RegistraTelas(*janela);
    janela->show();
    // The opening screen must be gone before the window is made active, or it would take the keys.
    fechaAbertura();
    QApplication::setActiveWindow(janela.get());
  }
  // The opening screen comes over the window a moment after it shows; a key closes it.
  void fechaAbertura() {
    frmAbertura* abertura = nullptr;
    // Waits until the opening screen has been created as the window's child.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (abertura = janela->findChild<frmAbertura*>()) != nullptr; }));
    QTest::keyClick(abertura, Qt::Key_Escape);
    Assenta();
  }
  // A June 2024 declaration made from the menu, as the user makes it.
  void novaDeclaracao() {
    // The dialog's focus order is CNPJ, month name, year; the test below checks that "Junho" and
    // "2024" give mofg "202406".
    NoDialogo([](QDialog& d) {
      Digita(Foco(), "11222333000181");
      QTest::keyClicks(Foco(), "Junho");
      QTest::keyClick(Foco(), Qt::Key_Tab);
      QTest::keyClicks(Foco(), "2024");
      QTest::keyClick(Foco(), Qt::Key_Tab);
      Pressiona(d, QString::fromUtf8("&OK"));
    });
    Acao(*janela, QString::fromUtf8("&Nova..."))->trigger();
    // Gives the keyboard back to the window once the dialog has closed.
    QApplication::setActiveWindow(janela.get());
  }
  // An IRPJ debit of the first code, included from the group's list.
  void incluiDebitoIrpj() {
    // The debit goes into folder 1's IRPJ list: Incluir, Down for the first code, then Tab must
    // land on the Ok button before Return stores it.
    auto* lista = AbreNo(*janela, 1, "IRPJ");
    ASSERT_NE(lista, nullptr);
    PressionaBotao(lista, "&Incluir");
    QTest::keyClick(Foco(), Qt::Key_Down);  // the first code: 0220-01, quarterly
    QTest::keyClick(Foco(), Qt::Key_Tab);
    Assenta();
    ASSERT_EQ(Foco(), lista->findChild<QPushButton*>("Ok")) << Foco()->objectName().toStdString();
    QTest::keyClick(Foco(), Qt::Key_Return);
    Assenta();
  }

  // Declared before programa and janela, so it is ready when the constructor runs; janela is
  // declared last, so it is destroyed before the program it was built on.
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
  // Opens the node through the panel's signal rather than by keyboard.
  emit painel->noEscolhido(0, painel->pasta(0)->nos[1]);
  QApplication::processEvents();
  auto* area = janela.findChild<QMdiArea*>();
  ASSERT_TRUE(area->currentSubWindow());
  auto* tela = area->currentSubWindow()->widget();
  Digita(tela->findChild<QLineEdit*>("Nome"), "EMPRESA DO PASSEIO LTDA");
  Digita(tela->findChild<QLineEdit*>("Logradouro"), "RUA DAS FLORES");
  // The fields typed before closing must already be in the database when the close returns.
  Acao(janela, QString::fromUtf8("&Fechar"))->trigger();
  EXPECT_FALSE(programa->estado.correntes.declaracao.aberta());
  EXPECT_EQ(painel->count(), 0);
  const auto gravada =
      programa->db.first("SELECT No_Nome_Empresarial, No_Logradouro FROM DECLARACAO WHERE Id_Declaracao = ?", {id});
  EXPECT_EQ(gravada->text("No_Nome_Empresarial"), "EMPRESA DO PASSEIO LTDA");
  EXPECT_EQ(gravada->text("No_Logradouro"), "RUA DAS FLORES");

  // With only this declaration stored, confirming the dialog opens it again.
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

  p.incluiDebitoIrpj();
  const auto debito = db.first("SELECT Id_Debito, Co_Receita, No_Pa FROM DEBITO");
  ASSERT_TRUE(debito) << ::testing::PrintToString(p.ui.caixas.size());
  EXPECT_EQ(debito->text("Co_Receita"), "022001");
  EXPECT_EQ(debito->text("No_Pa"), "2º Trimestre / 2024");

  ASSERT_NE(AbreNo(*p.janela, 1, QString::fromUtf8("Valor do Débito")), nullptr);
  // The debit's value, 1500,00, is later checked as the list's first money column.
  Digita(Foco(), "1500,00");

  auto* pagamento = AbreNo(*p.janela, 1, "Pagamento");
  ASSERT_NE(pagamento, nullptr);
  PressionaBotao(pagamento, "&Incluir");
  // Eight Returns walk the payment form in its focus order; an empty entry keeps the default named
  // beside it.
  Digita(Foco(), "30062024");   // period
  Digita(Foco(), "");           // CNPJ: the declarant's
  Digita(Foco(), "");           // revenue code: the debit's
  Digita(Foco(), "31072024");   // due date
  Digita(Foco(), "");           // reference
  Digita(Foco(), "1000,00");    // principal
  Digita(Foco(), "20,00");      // fine
  Digita(Foco(), "5,50");       // interest
  // Total of the DARF: 1000,00 + 20,00 + 5,50 = 1.025,50.
  EXPECT_EQ(pagamento->findChild<QLineEdit*>("TotalDarf")->text(), "1.025,50");
  Digita(Foco(), "1000,00");    // the part of the DARF this debit uses
  QTest::keyClick(Foco(), Qt::Key_Return);
  Assenta();
  // front() is read only if caixas is not empty, because the message is built only when the check
  // fails.
  EXPECT_TRUE(p.ui.caixas.empty()) << p.ui.caixas.front().texto;

  const auto pago = db.first("SELECT Va_Pago_Debito, Nu_CNPJ_DARF, Co_Receita FROM PAGAMENTO_COM_DARF");
  ASSERT_TRUE(pago);
  EXPECT_EQ(pago->money("Va_Pago_Debito").format(), "1.000,00");
  EXPECT_EQ(pago->text("Nu_CNPJ_DARF"), "11222333000181");
  // The debit's code is "022001"; the payment stores its first four digits.
  EXPECT_EQ(pago->text("Co_Receita"), "0220");

  auto* lista = AbreNo(*p.janela, 1, "IRPJ");
  ASSERT_NE(lista, nullptr);
  auto* grade = lista->findChild<QTableWidget*>("Debitos");
  ASSERT_EQ(grade->rowCount(), 1);
  // Value 1.500,00 minus paid 1.000,00 leaves a balance of 500,00 in columns 2 to 4.
  EXPECT_EQ(grade->item(0, 2)->text(), "1.500,00");
  EXPECT_EQ(grade->item(0, 3)->text(), "1.000,00");
  EXPECT_EQ(grade->item(0, 4)->text(), "500,00");
}

// A menu shortcut wins over a text field's own binding (Ctrl+A selects all,
// Ctrl+E goes to the end of the line), and the field is stored first.
TEST(Passeio, MenuShortcutsWorkFromATextFieldAfterStoringIt) {
  ProgramaAberto p;
  ASSERT_TRUE(p.programa);
  p.novaDeclaracao();
  ASSERT_TRUE(p.programa->estado.correntes.declaracao.aberta());
  p.incluiDebitoIrpj();
  auto& db = p.programa->db;
  struct Caso {
    int pasta;
    const char* no;
    const char* campo;
    const char* digitado;
    Qt::Key tecla;
    const char* dialogo;
    const char* guardado;
    std::function<std::string()> gravado;
  };
  // Ctrl+A must open "Abrir Declaração" and Ctrl+E "Excluir Declaração"; the stored value is read
  // while the dialog is open, proving the field was saved before the command ran.
  const Caso casos[] = {
      {0, "Dados Cadastrais do Estabelecimento Matriz", "Nome", "EMPRESA DO ATALHO LTDA", Qt::Key_A,
       "Abrir Declaração", "EMPRESA DO ATALHO LTDA",
       [&] { return db.first("SELECT No_Nome_Empresarial AS v FROM DECLARACAO")->text("v"); }},
      {1, "Valor do Débito", "Valor", "1500,00", Qt::Key_E, "Excluir Declaração", "1.500,00",
       [&] { return db.first("SELECT Va_Debito AS v FROM DEBITO")->money("v").format(); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    auto* tela = AbreNo(*p.janela, c.pasta, QString::fromUtf8(c.no));
    ASSERT_NE(tela, nullptr);
    auto* campo = tela->findChild<QLineEdit*>(c.campo);
    ASSERT_NE(campo, nullptr);
    // Focus goes through the program's own helper, as a user's move into the field would.
    FocusField(campo);
    QTest::keyClicks(campo, QString::fromUtf8(c.digitado));
    QString titulo;
    std::string gravado;
    // Set up before the key press, since the shortcut opens a modal dialog.
    NoDialogo([&](QDialog& d) {
      titulo = d.windowTitle();
      gravado = c.gravado();
      Pressiona(d, QString::fromUtf8("&Cancelar"));
    });
    QTest::keyClick(campo, c.tecla, Qt::ControlModifier);
    QApplication::processEvents();
    // Gives the keyboard back to the window before the next case.
    QApplication::setActiveWindow(p.janela.get());
    EXPECT_EQ(titulo, QString::fromUtf8(c.dialogo));
    EXPECT_EQ(gravado, c.guardado);
  }
}

// Back from a dialog, the work area shows the screen that was open and the
// tree shows the current debit.
TEST(Passeio, BackFromADialogTheScreenAndTheCurrentDebitReturn) {
  ProgramaAberto p;
  ASSERT_TRUE(p.programa);
  p.novaDeclaracao();
  ASSERT_TRUE(p.programa->estado.correntes.declaracao.aberta());
  p.incluiDebitoIrpj();
  ASSERT_NE(AbreNo(*p.janela, 1, QString::fromUtf8("Valor do Débito")), nullptr);
  auto* area = p.janela->findChild<QMdiArea*>();
  auto* painel = p.janela->findChild<PainelNavegacao*>();
  // Each command is paired with the button that closes its dialog without changes.
  const std::pair<const char*, const char*> comandos[] = {
      {"&Nova...", "&Cancelar"}, {"&Excluir...", "&Cancelar"}, {"&Manutenção da Tabela de Códigos", "Sai&r"}};
  for (const auto& [comando, botao] : comandos) {
    SCOPED_TRACE(comando);
    // The structured binding is copied into an init-capture for the lambda.
    NoDialogo([botao = botao](QDialog& d) { Pressiona(d, QString::fromUtf8(botao)); });
    Acao(*p.janela, QString::fromUtf8(comando))->trigger();
    QApplication::setActiveWindow(p.janela.get());
    ASSERT_NE(area->currentSubWindow(), nullptr);
    EXPECT_NE(area->currentSubWindow()->widget()->findChild<QLineEdit*>("Valor"), nullptr);
    EXPECT_EQ(painel->textoSelecionado(), QString::fromUtf8("Valor do Débito"));
    // The code table opens with its notice on codes the user adds.
    for (const auto& caixa : p.ui.caixas) EXPECT_EQ(caixa.texto, p.programa->mensagens.ObtemMensagem("000350"));
    p.ui.caixas.clear();
    auto* arvore = qobject_cast<QTreeWidget*>(painel->currentWidget());
    ASSERT_NE(arvore, nullptr);
    // Exactly one tree node must name the current debit after the dialog closes.
    EXPECT_EQ(arvore->findItems(QString::fromUtf8("Débito Corrente: 2º Trimestre / 2024 / 0220-01"),
                                Qt::MatchExactly | Qt::MatchRecursive)
                  .size(),
              1);
  }
}

}  // namespace
}  // namespace korv
