/*
 * Drives the Qt dialog TelaImprimirDeclaracao from the keyboard alone. It finds the checkbox,
 * hint, debit table and OK button by object name. The dialog opens on one declaration while
 * another with no debits exists. The test checks the initial state, then unticks Completa with
 * Space, marks all debits with Alt+T and accepts with Alt+O. It then reads the resulting
 * selection.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "tests/impressao/declaracao/DeclaracaoImpressa.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/TelaQt.h"
#include "ui/declaracao/TabelaDeclaracoes.h"
#include "ui/impressao/declaracao/TelaImprimirDeclaracao.h"

namespace korv::teste {
namespace {

TEST(TelaImprimirDeclaracaoTest, ChoosesDebitsOfTheCurrentDeclarationFromTheKeyboard) {
  CriaAplicacao();
  BancoTeste banco;
  FakeUserInterface ui;
  // A second declaration, which is not the current one.
  InsereDeclaracaoLimpa(banco.db(), "11222333000262", "201408");
  const auto corrente = InsereDeclaracaoLimpa(banco.db(), kCnpjDeclarante, "201408");
  const auto quotas = InsereDebito(banco.db(), corrente, "2", "01", "220901");
  const auto mes = InsereDebito(banco.db(), corrente, "1", "07", "217201");

  TelaImprimirDeclaracao tela(banco.db(), corrente, ui);
  MostraAtiva(tela);
  auto* completa = tela.findChild<QCheckBox*>("Completa");
  auto* dica = tela.findChild<QLabel*>("Dica");
  auto* debitos = tela.findChild<QTableWidget*>("Debitos");
  auto* ok = tela.findChild<QPushButton*>("Ok");
  // Stops here if any widget is missing, since the checks below dereference them.
  ASSERT_TRUE(completa && dica && debitos && ok);
  EXPECT_TRUE(completa->isChecked());
  EXPECT_TRUE(dica->isVisible());
  EXPECT_EQ(debitos->rowCount(), 0);
  EXPECT_TRUE(ok->isEnabled());

  completa->setFocus();
  // Unticking Completa hides the hint, fills the table with the current declaration's two debits
  // in list order and disables OK until a debit is marked.
  QTest::keyClick(completa, Qt::Key_Space);
  EXPECT_FALSE(dica->isVisible());
  ASSERT_EQ(debitos->rowCount(), 2);
  EXPECT_EQ(debitos->item(0, 0)->text(), "2172-01");
  EXPECT_EQ(debitos->item(1, 1)->text(), "Quotas");
  EXPECT_FALSE(ok->isEnabled());

  // Alt+T marks every listed debit; Alt+O then accepts the dialog.
  AtalhoAlt(Qt::Key_T);
  EXPECT_TRUE(ok->isEnabled());
  AtalhoAlt(Qt::Key_O);
  EXPECT_EQ(tela.result(), QDialog::Accepted);
  EXPECT_EQ(tela.selecao().declaracoes, std::vector<std::int64_t>{corrente});
  EXPECT_FALSE(tela.selecao().completa);
  // The debits come back in table order: the 2172-01 row, then Quotas.
  EXPECT_EQ(tela.selecao().debitos, (std::vector<std::int64_t>{mes, quotas}));
}

}  // namespace
}  // namespace korv::teste
