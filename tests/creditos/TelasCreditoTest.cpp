// The payment and deduction views over a test database: they mirror the
// frame, a payment is entered from the keyboard alone, and a database that
// refuses the write leaves the screen working.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "tests/creditos/AmbienteCreditos.h"
#include "tests/support/GravacaoRecusada.h"
#include "tests/support/TelaQt.h"
#include "ui/creditos/TelaDeducao.h"
#include "ui/creditos/TelaPagamento.h"

namespace korv {
namespace {

using Codigos = std::vector<std::string>;
using teste::V;

using teste::Filho;
using teste::NomeDoFoco;
using teste::Processa;

QWidget* Foco() { return QApplication::focusWidget(); }

class TelasCredito : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { teste::CriaAplicacao(); }
  TelasCredito() { amb.criaDeclaracao("201403"); }

  void mostra(QWidget& tela) {
    teste::MostraAtiva(tela, {1000, 650});
    Processa();
  }
  // Types into the focused field, then Enter.
  static void Digita(const QString& texto) {
    QTest::keyClicks(Foco(), texto);
    Tecla(Qt::Key_Return);
  }
  static void Tecla(Qt::Key tecla) {
    QTest::keyClick(Foco(), tecla);
    Processa();
  }

  // From the Include button to the value typed in, OK not pressed yet.
  static void DigitaPagamento() {
    ASSERT_EQ(NomeDoFoco(), "Incluir");
    Tecla(Qt::Key_Return);  // Enter on a button presses it
    ASSERT_EQ(NomeDoFoco(), "Periodo");
    Digita("31032014");
    ASSERT_EQ(NomeDoFoco(), "Cnpj");
    Tecla(Qt::Key_Return);  // the declarant's CNPJ stays
    ASSERT_EQ(NomeDoFoco(), "Receita");
    Tecla(Qt::Key_Return);  // the debit's code stays
    Digita("30042014");
    ASSERT_EQ(NomeDoFoco(), "Referencia");
    Tecla(Qt::Key_Return);
    ASSERT_EQ(NomeDoFoco(), "Principal");
    Digita("1234,56");
    Digita("10");
    Digita("2,5");
    ASSERT_EQ(NomeDoFoco(), "Valor");
    QTest::keyClicks(Foco(), "1234,56");
  }

  teste::AmbienteCreditos amb;
};

TEST_F(TelasCredito, PaymentViewMirrorsBrowsingAndIncluding) {
  const auto id = amb.criaDebito();
  amb.db().execute(
      "INSERT INTO PAGAMENTO_COM_DARF (Id_Debito, Da_Periodo_Apuracao, Nu_CNPJ_DARF, Co_Receita, Da_Vencimento, "
      "Va_Principal, Va_Multa, Va_Pago_Debito) VALUES (?, '31032014', ?, '0220', '30042014', ?, ?, ?)",
      {id, teste::kCnpjDeclarante, V("1.000,00"), V("20,00"), V("1.000,00")});
  TelaPagamento tela(amb.db(), amb.mensagens, amb.estado, ContextoCredito::DebitoMes);
  QSignalSpy edicao(&tela, &TelaDados::edicaoMudou);
  mostra(tela);

  EXPECT_EQ(Filho<QLabel>(tela, "Titulo")->text(), "Pagamento - IRPJ - 0220-01 - 2014 / 1º Trimestre");
  EXPECT_EQ(Filho<QLabel>(tela, "Total")->text(), "Total Pago do Débito:    1.000,00");
  auto* lista = Filho<QTableWidget>(tela, "Lista");
  ASSERT_EQ(lista->rowCount(), 1);
  EXPECT_EQ(lista->item(0, 1)->text(), "11.222.333/0001-81");
  EXPECT_EQ(lista->item(0, 8)->text(), "1.000,00");
  EXPECT_EQ(lista->horizontalHeaderItem(8)->text().simplified(), "Valor Pago do Débito");
  EXPECT_EQ(Filho<QLineEdit>(tela, "Periodo")->displayText(), "31/03/2014");
  EXPECT_EQ(Filho<QLineEdit>(tela, "TotalDarf")->text(), "1.020,00");
  EXPECT_FALSE(Filho<QLineEdit>(tela, "Principal")->isEnabled());
  EXPECT_FALSE(Filho<QPushButton>(tela, "OK")->isVisible());
  EXPECT_FALSE(tela.editing());

  Filho<QPushButton>(tela, "Incluir")->click();
  Processa();
  EXPECT_TRUE(tela.editing());
  EXPECT_EQ(edicao.count(), 1);
  EXPECT_TRUE(Filho<QPushButton>(tela, "OK")->isVisible());
  EXPECT_FALSE(Filho<QPushButton>(tela, "Incluir")->isEnabled());
  EXPECT_FALSE(lista->isEnabled());
  EXPECT_EQ(lista->rowCount(), 2);
  EXPECT_EQ(Filho<QLineEdit>(tela, "Cnpj")->displayText(), "11.222.333/0001-81");
  EXPECT_EQ(Filho<QLineEdit>(tela, "Periodo")->displayText(), "__/__/____");
  EXPECT_EQ(Filho<QLineEdit>(tela, "Receita")->text(), "0220");
  EXPECT_EQ(Filho<QLineEdit>(tela, "TotalDarf")->text(), "0,00");
  EXPECT_EQ(NomeDoFoco(), "Periodo");

  Filho<QPushButton>(tela, "Cancelar")->click();
  Processa();
  EXPECT_FALSE(tela.editing());
  EXPECT_EQ(edicao.count(), 2);
  EXPECT_EQ(lista->rowCount(), 1);
  EXPECT_EQ(Filho<QLineEdit>(tela, "Periodo")->displayText(), "31/03/2014");
}

TEST_F(TelasCredito, DeductionViewLocksTheCodeAndEmptiesAnotherRoot) {
  auto cide = teste::DebitoDoMes("09", "874101");
  cide.estabelecimento = "000181";
  amb.criaDebito(cide);
  TelaDeducao tela(amb.db(), amb.mensagens, amb.estado);
  mostra(tela);
  EXPECT_EQ(Filho<QLabel>(tela, "Total")->text(), "Total Deduzido do Débito:    0,00");
  EXPECT_EQ(tela.helpContext(), TelaMolduraCredito::kAjudaDebitosCreditos);
  ASSERT_EQ(NomeDoFoco(), "Incluir");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(Filho<QLineEdit>(tela, "Receita")->text(), "8741");
  EXPECT_FALSE(Filho<QLineEdit>(tela, "Receita")->isEnabled());
  EXPECT_EQ(Filho<QLineEdit>(tela, "Valor")->objectName(), "Valor");

  auto* cnpj = Filho<QLineEdit>(tela, "Cnpj");
  cnpj->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(cnpj, teste::kCnpjOutraEmpresa);
  Filho<QLineEdit>(tela, "Vencimento")->setFocus(Qt::TabFocusReason);
  Processa();
  EXPECT_EQ(amb.codigos(), Codigos{"001285"});
  EXPECT_EQ(cnpj->displayText(), "__.___.___/____-__");
  EXPECT_EQ(Foco(), cnpj);
}

TEST_F(TelasCredito, EveryColumnOfTheDarfGridsShowsInTheWorkArea) {
  const auto id = amb.criaDebito();
  for (const char* tabela : {"PAGAMENTO_COM_DARF", "DEDUCAO_COM_DARF"})
    amb.db().execute(std::string("INSERT INTO ") + tabela +
                         " (Id_Debito, Da_Periodo_Apuracao, Nu_CNPJ_DARF, Co_Receita, Da_Vencimento, Nu_Referencia, "
                         "Va_Principal, Va_Multa, Va_Juros, " +
                         (tabela[0] == 'P' ? "Va_Pago_Debito" : "Va_Deducao_Debito") +
                         ") VALUES (?, '31032014', ?, '0220', '30042014', '12345678901234567', ?, ?, ?, ?)",
                     {id, teste::kCnpjDeclarante, V("12.345.678,90"), V("2.469.135,78"), V("1.234.567,89"),
                      V("12.345.678,90")});
  TelaPagamento pagamento(amb.db(), amb.mensagens, amb.estado, ContextoCredito::DebitoMes);
  TelaDeducao deducao(amb.db(), amb.mensagens, amb.estado);
  for (QWidget* tela : std::initializer_list<QWidget*>{&pagamento, &deducao}) {
    teste::MostraAtiva(*tela, teste::kAreaDeTrabalho);
    Processa();
    auto* lista = Filho<QTableWidget>(*tela, "Lista");
    ASSERT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(teste::ColunasCortadas(*lista), std::vector<std::string>{}) << tela->windowTitle().toStdString();
    tela->hide();
  }
}

TEST_F(TelasCredito, APaymentEnteredFromTheKeyboardChangesTheTotal) {
  amb.criaDebito();
  TelaPagamento tela(amb.db(), amb.mensagens, amb.estado, ContextoCredito::DebitoMes);
  mostra(tela);
  ASSERT_NO_FATAL_FAILURE(DigitaPagamento());
  EXPECT_EQ(Filho<QLineEdit>(tela, "Principal")->text(), "1.234,56");
  EXPECT_EQ(Filho<QLineEdit>(tela, "TotalDarf")->text(), "1.247,06");
  teste::AtalhoAlt(Qt::Key_O);

  EXPECT_TRUE(amb.ui.caixas.empty()) << amb.ui.caixas.front().texto;
  EXPECT_FALSE(tela.editing());
  EXPECT_EQ(Filho<QLabel>(tela, "Total")->text(), "Total Pago do Débito:    1.234,56");
  EXPECT_EQ(Filho<QTableWidget>(tela, "Lista")->rowCount(), 1);
  EXPECT_EQ(amb.debito().money("Va_Pagamentos_DARF"), V("1.234,56"));
  EXPECT_EQ(NomeDoFoco(), "Lista");
}

TEST_F(TelasCredito, AWriteTheDatabaseRefusesLeavesThePaymentBeingEntered) {
  amb.criaDebito();
  TelaPagamento tela(amb.db(), amb.mensagens, amb.estado, ContextoCredito::DebitoMes);
  mostra(tela);
  ASSERT_NO_FATAL_FAILURE(DigitaPagamento());
  {
    const teste::GravacaoRecusada recusa(amb.db(), "PAGAMENTO_COM_DARF");
    Filho<QPushButton>(tela, "OK")->click();
    Processa();
  }
  ASSERT_EQ(amb.ui.caixas.size(), 1u);
  EXPECT_EQ(amb.ui.caixas[0].estilo, estilo::kCritical);
  EXPECT_NE(amb.ui.caixas[0].texto.find("banco de dados"), std::string::npos) << amb.ui.caixas[0].texto;
  EXPECT_EQ(amb.db().first("SELECT COUNT(*) AS n FROM PAGAMENTO_COM_DARF")->integer("n"), 0);
  EXPECT_EQ(amb.debito().money("Va_Pagamentos_DARF"), Money{});
  EXPECT_TRUE(tela.editing());
  EXPECT_TRUE(Filho<QPushButton>(tela, "OK")->isVisible());
  EXPECT_EQ(Filho<QLineEdit>(tela, "Principal")->text(), "1.234,56");

  Filho<QPushButton>(tela, "OK")->click();
  Processa();
  EXPECT_EQ(amb.ui.caixas.size(), 1u);
  EXPECT_FALSE(tela.editing());
  EXPECT_EQ(Filho<QTableWidget>(tela, "Lista")->rowCount(), 1);
  EXPECT_EQ(amb.debito().money("Va_Pagamentos_DARF"), V("1.234,56"));
}

}  // namespace
}  // namespace korv
