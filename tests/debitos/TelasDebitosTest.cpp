// The debit views over their logic: each mirrors it after a user event, a
// debit goes from the keyboard into the IRPJ list and gets its value, and
// neither a refused write nor Esc in a drop-down loses the debit being
// entered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "tests/debitos/AmbienteDebitos.h"
#include "tests/support/GravacaoRecusada.h"
#include "tests/support/TelaQt.h"
#include "ui/comum/Formulario.h"
#include "ui/debitos/TelaListaDebitos.h"
#include "ui/debitos/TelaValorDebito.h"
#include "ui/quotas/TelaListaQuotas.h"

namespace korv {
namespace {

using teste::Filho;
using teste::Processa;

void MostraAtiva(QWidget& tela) { teste::Ativa(tela, {1000, 700}); }

class TelasDebitos : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { teste::CriaAplicacao(); }

  teste::FakeUserInterface ui;
  teste::AmbienteDebitos amb{ui};
};

TEST_F(TelasDebitos, IpiListShowsTheEstablishmentAndIncludes) {
  amb.criaDeclaracao("201403");
  amb.debito({{"In_Grupo_Tributo", "03"}, {"Co_Receita", "067801"}, {"In_Periodicidade", "M"},
              {"In_Mes_Apuracao", "03"}, {"In_Ano_Apuracao", "2014"}, {"No_Pa", "Março / 2014"},
              {"Nu_CNPJ_Estabelecimento", "000262"}, {"Va_Debito", Money::FromCents(123456)}});
  TelaListaDebitos tela(amb.db(), amb.mensagens, amb.estado, "03");
  QSignalSpy edicao(&tela, &TelaDados::edicaoMudou);
  QSignalSpy navegacao(&tela, &TelaDados::navegacaoMudou);
  MostraAtiva(tela);
  Processa();

  EXPECT_EQ(Filho<QLabel>(tela, "Titulo")->text(), QString::fromUtf8("Informações do Débito"));
  auto* grade = Filho<QTableWidget>(tela, "Debitos");
  ASSERT_EQ(grade->rowCount(), 1);
  EXPECT_EQ(grade->horizontalHeaderItem(0)->text(), "CNPJ do Estabelecimento");
  EXPECT_EQ(grade->item(0, 0)->text(), "11.222.333/0002-62");
  EXPECT_EQ(grade->item(0, 3)->text(), "1.234,56");
  EXPECT_EQ(grade->item(0, 5)->text(), "1.234,56");
  EXPECT_EQ(Filho<QLabel>(tela, "Periodicidade")->text(), "Mensal");
  EXPECT_EQ(Filho<QComboBox>(tela, "Mes")->currentText(), QString::fromUtf8("Março"));
  EXPECT_EQ(Filho<QLineEdit>(tela, "Identificacao")->text(), "0002-62");
  EXPECT_EQ(Filho<QLabel>(tela, "Prefixo")->text(), "11.222.333/");
  EXPECT_EQ(navegacao.count(), 1);  // the first row became the current debit
  EXPECT_EQ(amb.estado.correntes.debito.cnpjEstabelecimento, "000262");

  Filho<QPushButton>(tela, "Incluir")->click();
  Processa();
  EXPECT_EQ(edicao.count(), 1);
  EXPECT_TRUE(tela.editing());
  EXPECT_FALSE(grade->isEnabled());
  EXPECT_FALSE(Filho<QPushButton>(tela, "Excluir")->isEnabled());
  EXPECT_TRUE(Filho<QPushButton>(tela, "Ok")->isEnabled());
  auto* identificacao = Filho<QLineEdit>(tela, "Identificacao");
  EXPECT_TRUE(identificacao->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), identificacao);
  EXPECT_EQ(Filho<QComboBox>(tela, "Receita")->currentIndex(), -1);

  QTest::keyClicks(identificacao, "000263");
  Filho<QComboBox>(tela, "Receita")->setFocus(Qt::TabFocusReason);
  Processa();
  EXPECT_EQ(amb.codigos(), std::vector<std::string>{"001280"});
  EXPECT_EQ(Digitos(identificacao), "");  // the last accepted value: none
  EXPECT_EQ(QApplication::focusWidget(), identificacao);

  Filho<QPushButton>(tela, "Cancelar")->click();
  Processa();
  EXPECT_EQ(edicao.count(), 2);
  EXPECT_FALSE(tela.editing());
  EXPECT_EQ(identificacao->text(), "0002-62");
}

TEST_F(TelasDebitos, RetListOpensTheIncorporationOnlyForItsCodes) {
  amb.criaDeclaracao("201403");
  TelaListaDebitos tela(amb.db(), amb.mensagens, amb.estado, "10");
  MostraAtiva(tela);
  Processa();
  EXPECT_EQ(Filho<QLabel>(tela, "Titulo")->text(),
            QString::fromUtf8("Informações do Débito - Regime Especial de Tributação/Pagamento Unificado de Tributos"));
  EXPECT_EQ(QApplication::focusWidget(), Filho<QPushButton>(tela, "Incluir"));
  EXPECT_FALSE(Filho<QPushButton>(tela, "Excluir")->isEnabled());

  Filho<QPushButton>(tela, "Incluir")->click();
  auto* receita = Filho<QComboBox>(tela, "Receita");
  auto* identificacao = Filho<QLineEdit>(tela, "Identificacao");
  EXPECT_FALSE(identificacao->isEnabled());
  receita->setCurrentIndex(receita->findData("409501"));
  emit receita->activated(receita->currentIndex());
  EXPECT_TRUE(identificacao->isEnabled());
  EXPECT_FALSE(Filho<QComboBox>(tela, "Ano")->isEnabled());
  EXPECT_EQ(Filho<QComboBox>(tela, "Ano")->currentText(), "2014");
  EXPECT_EQ(Filho<QComboBox>(tela, "Mes")->currentText(), QString::fromUtf8("Março"));
}

TEST_F(TelasDebitos, ValueScreenOfIrpjShowsItsGuidanceAndBoxes) {
  amb.criaDeclaracao("201403");
  amb.estado.correntes.debito.id =
      amb.debito({{"In_Grupo_Tributo", "01"}, {"Co_Receita", "236201"}, {"In_Periodicidade", "M"}});
  TelaValorDebito tela(amb.db(), amb.mensagens, amb.estado);
  MostraAtiva(tela);
  Processa();
  EXPECT_EQ(Filho<QLabel>(tela, "Titulo")->text(), QString::fromUtf8("Débito Apurado - IRPJ"));
  EXPECT_EQ(Filho<QLabel>(tela, "Orientacao")->text(),
            QString::fromUtf8(" Total do Imposto apurado mensalmente, antes de efetuadas as compensações"));
  EXPECT_TRUE(Filho<QCheckBox>(tela, "BalancoReducao")->isVisible());
  EXPECT_FALSE(Filho<QCheckBox>(tela, "SaldoEmQuotas")->isVisible());

  Filho<QCheckBox>(tela, "BalancoReducao")->click();
  EXPECT_TRUE(amb.db().first("SELECT * FROM DEBITO")->flag("In_Balanço_Redução"));

  auto* valor = Filho<QLineEdit>(tela, "Valor");
  valor->setFocus(Qt::TabFocusReason);
  valor->selectAll();
  QTest::keyClicks(valor, "12a.5");  // the letter is dropped, "." becomes ","
  EXPECT_EQ(valor->text(), "12,5");
  tela.commitPendingEdit();
  EXPECT_EQ(valor->text(), "12,50");
  EXPECT_EQ(amb.db().first("SELECT * FROM DEBITO")->money("Va_Debito"), Money::FromCents(1250));
}

TEST_F(TelasDebitos, AnIrpjDebitFromTheKeyboardThenItsValue) {
  amb.criaDeclaracao("201403");
  {
    TelaListaDebitos tela(amb.db(), amb.mensagens, amb.estado, "01");
    QSignalSpy edicao(&tela, &TelaDados::edicaoMudou);
    MostraAtiva(tela);
    Processa();
    ASSERT_EQ(QApplication::focusWidget(), Filho<QPushButton>(tela, "Incluir"));

    teste::AtalhoAlt(Qt::Key_I);
    auto* receita = Filho<QComboBox>(tela, "Receita");
    ASSERT_EQ(QApplication::focusWidget(), receita);
    QTest::keyClicks(receita, "2362-01");
    EXPECT_EQ(receita->currentData().toString(), "236201");
    EXPECT_EQ(Filho<QLabel>(tela, "Periodicidade")->text(), "Mensal");
    QTest::keyClick(receita, Qt::Key_Return);
    Processa();
    ASSERT_EQ(QApplication::focusWidget(), Filho<QPushButton>(tela, "Ok"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Processa();

    EXPECT_TRUE(ui.caixas.empty());
    EXPECT_EQ(amb.contaDebitos(), 1);
    EXPECT_EQ(Filho<QTableWidget>(tela, "Debitos")->rowCount(), 1);
    EXPECT_EQ(edicao.count(), 2);
    EXPECT_EQ(QApplication::focusWidget(), Filho<QTableWidget>(tela, "Debitos"));
  }
  ASSERT_NE(amb.estado.correntes.debito.id, 0);
  TelaValorDebito valor(amb.db(), amb.mensagens, amb.estado);
  MostraAtiva(valor);
  valor.setFocus();
  Processa();
  auto* campo = Filho<QLineEdit>(valor, "Valor");
  ASSERT_EQ(QApplication::focusWidget(), campo);
  campo->selectAll();
  QTest::keyClicks(campo, "1234,56");
  QTest::keyClick(campo, Qt::Key_Return);
  Processa();
  EXPECT_NE(QApplication::focusWidget(), campo);
  EXPECT_EQ(campo->text(), "1.234,56");
  EXPECT_EQ(amb.db().first("SELECT * FROM DEBITO")->money("Va_Debito"), Money::FromCents(123456));
}

// The IRPJ list including the debit of code 2362-01, OK not pressed yet.
void IncluiIrpj(TelaListaDebitos& tela) {
  MostraAtiva(tela);
  Processa();
  Filho<QPushButton>(tela, "Incluir")->click();
  Processa();
  auto* receita = Filho<QComboBox>(tela, "Receita");
  ASSERT_EQ(QApplication::focusWidget(), receita);
  QTest::keyClicks(receita, "2362-01");
  ASSERT_EQ(receita->currentData().toString(), "236201");
}

TEST_F(TelasDebitos, AWriteTheDatabaseRefusesLeavesTheDebitBeingEntered) {
  amb.criaDeclaracao("201403");
  TelaListaDebitos tela(amb.db(), amb.mensagens, amb.estado, "01");
  ASSERT_NO_FATAL_FAILURE(IncluiIrpj(tela));
  {
    const teste::GravacaoRecusada recusa(amb.db(), "DEBITO");
    Filho<QPushButton>(tela, "Ok")->click();
    Processa();
  }
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].estilo, estilo::kCritical);
  EXPECT_NE(ui.caixas[0].texto.find("banco de dados"), std::string::npos) << ui.caixas[0].texto;
  EXPECT_EQ(amb.contaDebitos(), 0);
  EXPECT_TRUE(tela.editing());
  EXPECT_EQ(Filho<QComboBox>(tela, "Receita")->currentData().toString(), "236201");
  EXPECT_TRUE(Filho<QPushButton>(tela, "Ok")->isEnabled());

  Filho<QPushButton>(tela, "Ok")->click();
  Processa();
  EXPECT_EQ(ui.caixas.size(), 1u);
  EXPECT_FALSE(tela.editing());
  EXPECT_EQ(amb.contaDebitos(), 1);
  EXPECT_EQ(Filho<QTableWidget>(tela, "Debitos")->rowCount(), 1);
}

TEST_F(TelasDebitos, EscInAnOpenDropDownClosesOnlyTheList) {
  amb.criaDeclaracao("201403");
  TelaListaDebitos tela(amb.db(), amb.mensagens, amb.estado, "01");
  ASSERT_NO_FATAL_FAILURE(IncluiIrpj(tela));
  auto* receita = Filho<QComboBox>(tela, "Receita");
  receita->showPopup();
  QTRY_VERIFY(QApplication::activePopupWidget());
  auto* popup = QApplication::activePopupWidget();
  QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
  QTRY_VERIFY(!QApplication::activePopupWidget());
  EXPECT_TRUE(tela.editing());
  EXPECT_EQ(receita->currentData().toString(), "236201");

  // With the list closed, Esc cancels the debit.
  QTest::keyClick(receita, Qt::Key_Escape);
  Processa();
  EXPECT_FALSE(tela.editing());
}

// A previous-quarter debit from the keyboard, then its quotas: the period is
// fixed, the quota number is chosen, and the tree is told each time.
TEST_F(TelasDebitos, APreviousQuarterDebitAndItsQuotasFromTheKeyboard) {
  amb.criaDeclaracao("201406");
  {
    TelaListaDebitos tela(amb.db(), amb.mensagens, amb.estado, "01", "2");
    QSignalSpy navegacao(&tela, &TelaDados::navegacaoMudou);
    MostraAtiva(tela);
    Processa();
    teste::AtalhoAlt(Qt::Key_I);
    auto* receita = Filho<QComboBox>(tela, "Receita");
    ASSERT_EQ(QApplication::focusWidget(), receita);
    QTest::keyClicks(receita, "0220-01");
    EXPECT_EQ(Filho<QComboBox>(tela, "Ano")->currentText(), "2014");
    EXPECT_EQ(Filho<QComboBox>(tela, "Mes")->currentText(), QString::fromUtf8("1º Trimestre"));
    EXPECT_FALSE(Filho<QComboBox>(tela, "Mes")->isEnabled());
    QTest::keyClick(receita, Qt::Key_Return);
    Processa();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Processa();
    EXPECT_TRUE(ui.caixas.empty());
    auto* grade = Filho<QTableWidget>(tela, "Debitos");
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 1)->text(), QString::fromUtf8("2014/ 1º Trimestre"));
    EXPECT_GE(navegacao.count(), 1);
    EXPECT_EQ(tela.helpContext(), topico::kPastaTrimestreAnterior);
  }
  TelaListaQuotas quotas(amb.db(), amb.mensagens, amb.estado);
  QSignalSpy navegacao(&quotas, &TelaDados::navegacaoMudou);
  MostraAtiva(quotas);
  Processa();
  EXPECT_EQ(Filho<QLabel>(quotas, "Periodo")->text(), QString::fromUtf8("2014 - 1º Trimestre"));
  ASSERT_EQ(QApplication::focusWidget(), Filho<QPushButton>(quotas, "Incluir"));
  teste::AtalhoAlt(Qt::Key_I);
  Processa();
  auto* numero = Filho<QComboBox>(quotas, "Numero");
  ASSERT_EQ(QApplication::focusWidget(), numero);
  QTest::keyClicks(numero, "2");
  QTest::keyClick(numero, Qt::Key_Return);
  Processa();
  Filho<QPushButton>(quotas, "Ok")->click();
  Processa();
  EXPECT_TRUE(ui.caixas.empty());
  auto* grade = Filho<QTableWidget>(quotas, "Quotas");
  ASSERT_EQ(grade->rowCount(), 1);
  EXPECT_EQ(grade->item(0, 0)->text(), QString::fromUtf8("2ª Quota"));
  EXPECT_EQ(grade->item(0, 1)->text(), "0,00");
  EXPECT_EQ(amb.estado.correntes.quota.numero, "2");
  EXPECT_GE(navegacao.count(), 1);
}

}  // namespace
}  // namespace korv

