// The compensation, suspension and instalment views over a test database:
// each mirrors its logic after one or two user events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "tests/compensacoes/AmbienteCompensacoes.h"
#include "tests/support/TelaQt.h"
#include "ui/creditos/CompensacaoComDarfTela.h"
#include "ui/creditos/CompensacaoSemDarfTela.h"
#include "ui/creditos/CompensacaoTela.h"
#include "ui/creditos/ParcelamentoTela.h"
#include "ui/creditos/SuspensaoTela.h"

namespace korv {
namespace {

using teste::V;

using teste::Filho;
using teste::NomeDoFoco;
using teste::Processa;

// Each test builds its screen over a fresh AmbienteCompensacoes held in `a`, shows it, and drives
// it only through events a user could cause.
class TelasCompensacoes : public ::testing::Test {
 protected:
  // The Qt application is created once for the whole suite, before any test builds a widget.
  static void SetUpTestSuite() { teste::CriaAplicacao(); }

  // Shows the screen active at 1100 by 700 and then drains the event queue, so the screen has
  // placed its first focus before the first check.
  void Mostra(QWidget& tela) {
    teste::MostraAtiva(tela, {1100, 700});
    Processa();
  }
  // A choice in a list, as the user makes it.
  static void Escolhe(QComboBox* lista, const char* valor) {
    // Focus comes first, so the screen treats the list as the field in use when the choice
    // arrives.
    lista->setFocus(Qt::TabFocusReason);
    // Qt emits activated only for a user's choice, unlike setCurrentIndex. The index is found by
    // item data, so a value that is not in the list sends -1.
    emit lista->activated(lista->findData(QString::fromUtf8(valor)));
    Processa();
  }
  // Types into a field and leaves it for the next one.
  static void Digita(QLineEdit* campo, const char* texto, QWidget* proximo) {
    campo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(campo, QString::fromUtf8(texto));
    // Moving focus to the next field makes the line edit emit editingFinished. That is when the
    // screen reacts to what was typed, as when it formats the CNPJ below.
    proximo->setFocus(Qt::TabFocusReason);
    Processa();
  }

  // Its ui.caixas gathers the message boxes shown, so the tests read an empty list as no message
  // having come up.
  teste::AmbienteCompensacoes a;
};

// The number field stays disabled until a type is chosen. Type "3" gives it a mask, and the list's
// first column shows that type's name. OK stores the row, leaves edit mode, and adds 250,00 both
// to the total label and to the debit's Va_Compensacao_Com_Darf.
TEST_F(TelasCompensacoes, CompensationWithDarfFollowsTheTypeAndStoresTheRow) {
  CompensacaoComDarfTela tela(a.db(), a.mensagens, a.estado, ContextoCredito::DebitoMes);
  Mostra(tela);
  EXPECT_EQ(Filho<QLabel>(tela, "Total")->text(), "Total Compensado do Débito: 0,00");
  Filho<QPushButton>(tela, "Incluir")->click();
  Processa();
  auto* tipo = Filho<QComboBox>(tela, "Tipo");
  auto* numero = Filho<QLineEdit>(tela, "Numero");
  EXPECT_EQ(NomeDoFoco(), "Tipo");
  EXPECT_EQ(tipo->count(), 4);
  EXPECT_EQ(tipo->currentIndex(), -1);
  EXPECT_FALSE(numero->isEnabled());

  Escolhe(tipo, "3");
  EXPECT_TRUE(numero->isEnabled());
  EXPECT_EQ(numero->displayText(), "_____._____.______._._.__-____");
  Digita(numero, teste::kNevdo, Filho<QLineEdit>(tela, "Valor"));
  EXPECT_EQ(numero->displayText(), "12345.67890.150324.1.3.00-1099");
  QTest::keyClicks(Filho<QLineEdit>(tela, "Valor"), "250,00");
  Filho<QPushButton>(tela, "OK")->click();
  Processa();

  EXPECT_TRUE(a.ui.caixas.empty());
  EXPECT_FALSE(tela.editing());
  auto* lista = Filho<QTableWidget>(tela, "Lista");
  ASSERT_EQ(lista->rowCount(), 1);
  EXPECT_EQ(lista->item(0, 0)->text(), "Nevdo");
  EXPECT_EQ(lista->item(0, 1)->text(), "12345.67890.150324.1.3.00-1099");
  EXPECT_EQ(Filho<QLabel>(tela, "Total")->text(), "Total Compensado do Débito: 250,00");
  EXPECT_EQ(a.debito().money("Va_Compensacao_Com_Darf"), V("250,00"));
}

TEST_F(TelasCompensacoes, CompensationsNodeLocksTheOtherPageWhileEditing) {
  CompensacaoTela tela(a.db(), a.mensagens, a.estado, ContextoCredito::DebitoMes);
  // The spy counts each change of edit mode: one on Incluir and a second on Cancelar.
  QSignalSpy edicao(&tela, &TelaDados::edicaoMudou);
  Mostra(tela);
  auto* paginas = Filho<QTabWidget>(tela, "Paginas");
  ASSERT_EQ(paginas->count(), 2);
  // Page 1 holds the compensations without DARF, and showing it sets the window title.
  paginas->setCurrentIndex(1);
  Processa();
  EXPECT_TRUE(tela.windowTitle().startsWith(QString::fromUtf8("Outras Compensações - ")));

  auto& semDarf = tela.semDarf();
  Filho<QPushButton>(semDarf, "Incluir")->click();
  Processa();
  EXPECT_TRUE(tela.editing());
  EXPECT_EQ(edicao.count(), 1);
  // While a row on one page is being edited, the other page's tab is disabled. Cancelar enables it
  // again.
  EXPECT_FALSE(paginas->isTabEnabled(0));
  EXPECT_EQ(NomeDoFoco(), "Origem");
  EXPECT_EQ(Filho<QComboBox>(semDarf, "Tipo")->currentData().toString(), "3");
  EXPECT_EQ(Filho<QLabel>(semDarf, "Total")->text(), "Total das Compensações/Deduções: 0,00");

  Filho<QPushButton>(semDarf, "Cancelar")->click();
  Processa();
  EXPECT_FALSE(tela.editing());
  EXPECT_EQ(edicao.count(), 2);
  EXPECT_TRUE(paginas->isTabEnabled(0));
}

TEST_F(TelasCompensacoes, SuspensionMotiveOpensTheBlocks) {
  SuspensaoTela tela(a.db(), a.mensagens, a.estado, ContextoCredito::DebitoMes);
  Mostra(tela);
  Filho<QPushButton>(tela, "Incluir")->click();
  Processa();
  auto* comDeposito = Filho<QCheckBox>(tela, "ComDeposito");
  EXPECT_FALSE(comDeposito->isEnabled());
  EXPECT_FALSE(Filho<QLineEdit>(tela, "Processo")->isEnabled());
  EXPECT_FALSE(Filho<QLineEdit>(tela, "Deposito")->isEnabled());

  // Motive "01" opens the deposit check and the process field. The deposit field opens only once
  // the check is ticked.
  Escolhe(Filho<QComboBox>(tela, "Motivo"), "01");
  EXPECT_TRUE(comDeposito->isEnabled());
  EXPECT_TRUE(Filho<QLineEdit>(tela, "Processo")->isEnabled());
  EXPECT_FALSE(Filho<QLineEdit>(tela, "Deposito")->isEnabled());
  comDeposito->click();
  Processa();
  EXPECT_TRUE(Filho<QLineEdit>(tela, "Deposito")->isEnabled());

  // Motive "02" keeps the check ticked and disables it, so the deposit can no longer be turned
  // off.
  Escolhe(Filho<QComboBox>(tela, "Motivo"), "02");
  EXPECT_TRUE(comDeposito->isChecked());
  EXPECT_FALSE(comDeposito->isEnabled());

  auto* depositante = Filho<QLineEdit>(tela, "Depositante");
  // The CNPJ, typed as bare digits, is shown punctuated once focus leaves it.
  Digita(depositante, "11222333000181", Filho<QLineEdit>(tela, "Receita"));
  EXPECT_EQ(depositante->text(), "11.222.333/0001-81");
  Digita(Filho<QLineEdit>(tela, "Principal"), "100,00", Filho<QLineEdit>(tela, "Multa"));
  Digita(Filho<QLineEdit>(tela, "Multa"), "2,50", Filho<QLineEdit>(tela, "Juros"));
  // The total deposit is the sum of the parts typed so far: 100,00 plus 2,50.
  EXPECT_EQ(Filho<QLineEdit>(tela, "TotalDeposito")->text(), "102,50");
}

TEST_F(TelasCompensacoes, InstalmentSavesTheValueWhenLeft) {
  ParcelamentoTela tela(a.db(), a.mensagens, a.estado, ContextoCredito::DebitoMes);
  Mostra(tela);
  EXPECT_EQ(Filho<QLabel>(tela, "Titulo")->text(), tela.windowTitle());
  EXPECT_TRUE(tela.windowTitle().startsWith("Parcelamento - "));
  auto* numero = Filho<QLineEdit>(tela, "Numero");
  EXPECT_FALSE(numero->isEnabled());

  Escolhe(Filho<QComboBox>(tela, "Tipo"), "1");
  EXPECT_TRUE(numero->isEnabled());
  EXPECT_EQ(numero->displayText(), "_____.______/____-__");
  Digita(numero, teste::kProcesso17, Filho<QLineEdit>(tela, "Valor"));
  EXPECT_EQ(numero->displayText(), "10190.001234/2025-02");

  QTest::keyClicks(Filho<QLineEdit>(tela, "Valor"), "500,00");
  // commitPendingEdit saves the value still in the focused field without leaving it. The process
  // number is stored as typed, not as the masked text shown.
  EXPECT_TRUE(tela.commitPendingEdit());
  EXPECT_EQ(Filho<QLineEdit>(tela, "Valor")->text(), "500,00");
  EXPECT_EQ(a.debito().money("Va_Parcelamento_Formalizado"), V("500,00"));
  const auto linha = *a.db().first("SELECT * FROM PARCELAMENTO_FORMALIZADO");
  EXPECT_EQ(linha.text("In_Tipo_processo"), "1");
  EXPECT_EQ(linha.text("Nu_Processo"), teste::kProcesso17);
  EXPECT_TRUE(a.ui.caixas.empty());
}

}  // namespace
}  // namespace korv
