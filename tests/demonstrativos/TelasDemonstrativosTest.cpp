// The statement screens over their logic.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/demonstrativos/AmbienteDemonstrativos.h"
#include "tests/support/GravacaoRecusada.h"
#include "tests/support/TelaQt.h"
#include "ui/demonstrativos/TelaDemonstrativo.h"
#include "ui/demonstrativos/TelaDemonstrativoQuotas.h"

namespace korv {
namespace {

using teste::Filho;
using teste::V;

// The caption and amount shown on each row, "caption: amount".
std::vector<std::string> Linhas(QWidget& tela) {
  std::vector<std::string> linhas;
  // Rows are numbered from 0 and read until the first missing Rotulo label, so a gap in the
  // numbering ends the list. A row without a Valor label is an editable field and reads "[campo]".
  for (int i = 0;; ++i) {
    auto* rotulo = tela.findChild<QLabel*>(QStringLiteral("Rotulo%1").arg(i));
    if (!rotulo) return linhas;
    auto* valor = tela.findChild<QLabel*>(QStringLiteral("Valor%1").arg(i));
    linhas.push_back(rotulo->text().toStdString() + " " + (valor ? valor->text().toStdString() : "[campo]"));
  }
}

class TelasDemonstrativos : public ::testing::Test {
 protected:
  // The Qt application is made once for the suite, before any screen is built.
  static void SetUpTestSuite() { teste::CriaAplicacao(); }
  teste::AmbienteDemonstrativos amb;
};

TEST_F(TelasDemonstrativos, TheMonthStatementShowsItsLinesAndTexts) {
  const auto id = amb.criaDebito(teste::DebitoDoMes("09", "874101"));
  amb.altera({{"Va_Debito", V("1.000,00")}, {"Va_Deducao_Com_DARF", V("100,00")}});
  amb.credito("PAGAMENTO_COM_DARF", "Va_Pago_Debito", id, "0,00");
  TelaDemonstrativo tela(amb.db(), amb.mensagens, amb.estado, TipoDemonstrativo::SaldoAPagar);
  teste::MostraAtiva(tela, teste::kAreaDeTrabalho);
  EXPECT_EQ(Filho<QLabel>(tela, "Titulo")->text(), QString::fromUtf8("Demonstrativo do Saldo a Pagar do Débito"));
  // The month statement counts the 100,00 deduction among the linked credits, so 1.000,00 less
  // 100,00 leaves 900,00. The zero payment row marks Pagamento.
  EXPECT_EQ(Linhas(tela), (std::vector<std::string>{
                              "Débito Apurado: 1.000,00", "(*) Pagamento: 0,00", "Compensações: 0,00",
                              "Outras Compensações: 0,00", "Dedução com DARF: 100,00", "Parcelamento: 0,00",
                              "Suspensão: 0,00", "Créditos Vinculados ao Débito: 100,00",
                              "Saldo a Pagar do Débito: 900,00"}));
  // The texts share one label: the mark text 002640 comes first and the balance text follows after
  // a blank line.
  EXPECT_EQ(Filho<QLabel>(tela, "Textos")->text().toStdString(),
            amb.mensagens.MontaMensagem("002640") + "\n\n" + amb.mensagens.MontaMensagem("001960", {"900,00"}));
}

TEST_F(TelasDemonstrativos, ThePreviousQuarterBalanceShowsNoTextWithoutZeroRows) {
  amb.criaDebitoTrimestre();
  amb.altera({{"Va_Debito", V("500,00")}});
  TelaDemonstrativo tela(amb.db(), amb.mensagens, amb.estado, TipoDemonstrativo::SaldoDebito);
  teste::MostraAtiva(tela, teste::kAreaDeTrabalho);
  EXPECT_EQ(Filho<QLabel>(tela, "Titulo")->text(), QString::fromUtf8("Demonstrativo do Saldo do Débito"));
  EXPECT_EQ(Linhas(tela).back(), "Saldo do Débito: 500,00");
  // With no zero-value rows and no text, the Textos label is hidden, not just empty.
  EXPECT_FALSE(Filho<QLabel>(tela, "Textos")->isVisible());
}

TEST_F(TelasDemonstrativos, TheQuantityIsTypedAskedStoredAndShown) {
  amb.criaDebitoTrimestre();
  amb.altera({{"Va_Debito", V("2.900,00")}});
  TelaDemonstrativoQuotas tela(amb.db(), amb.mensagens, amb.estado);
  teste::MostraAtiva(tela, teste::kAreaDeTrabalho);
  tela.setFocus();
  teste::Processa();
  auto* campo = Filho<QLineEdit>(tela, "Quantidade");
  // After the screen takes focus and pending events run, focus lands in the quantity field.
  ASSERT_EQ(QApplication::focusWidget(), campo);
  EXPECT_EQ(campo->text(), "0");

  campo->selectAll();
  // The letter is dropped as it is typed, so only "3" reaches the field.
  QTest::keyClicks(campo, "x3");  // the letter is dropped
  EXPECT_EQ(campo->text(), "3");
  // commitPendingEdit stores the quantity, and the last row and the text follow at once. 2.900,00
  // over 3 gives 966,66, under 1.000,00, so text 002270 shows.
  ASSERT_TRUE(tela.commitPendingEdit());
  EXPECT_EQ(amb.debito().text("Nu_Qtd_Quotas"), "3");
  EXPECT_EQ(Linhas(tela).back(), "Valor da Quota: 966,66");
  EXPECT_EQ(Filho<QLabel>(tela, "Textos")->text().toStdString(), amb.mensagens.MontaMensagem("002270"));

  amb.ui.respostas = {resposta::kNo};
  campo->selectAll();
  // Typing 2 gives 1.450,00 a quota, which asks. The scripted No puts "3" back and nothing is
  // written.
  QTest::keyClicks(campo, "2");
  ASSERT_TRUE(tela.commitPendingEdit());
  ASSERT_EQ(amb.ui.caixas.size(), 1u);
  EXPECT_EQ(campo->text(), "3");
  EXPECT_EQ(amb.debito().text("Nu_Qtd_Quotas"), "3");
  // Closing the screen does not ask again.
  tela.close();
  EXPECT_EQ(amb.ui.caixas.size(), 1u);
}

TEST_F(TelasDemonstrativos, AFailedWriteShowsOneBoxAndTheStoredQuantity) {
  amb.criaDebitoTrimestre();
  amb.altera({{"Va_Debito", V("2.900,00")}, {"Nu_Qtd_Quotas", "3"}});
  TelaDemonstrativoQuotas tela(amb.db(), amb.mensagens, amb.estado);
  teste::MostraAtiva(tela, teste::kAreaDeTrabalho);
  tela.setFocus();
  teste::Processa();
  auto* campo = Filho<QLineEdit>(tela, "Quantidade");
  {
    // With writes to DEBITO refused, the screen returns false from the commit instead of letting
    // ErroBanco escape.
    teste::GravacaoRecusada recusa(amb.db(), "DEBITO");
    campo->selectAll();
    QTest::keyClicks(campo, "4");
    EXPECT_FALSE(tela.commitPendingEdit());
  }
  // One box reports the failure. The field and the last row go back to the stored 3 quotas.
  ASSERT_EQ(amb.ui.caixas.size(), 1u);
  EXPECT_NE(amb.ui.caixas[0].texto.find("disco cheio"), std::string::npos) << amb.ui.caixas[0].texto;
  EXPECT_EQ(campo->text(), "3");
  EXPECT_EQ(Linhas(tela).back(), "Valor da Quota: 966,66");
}

}  // namespace
}  // namespace korv
