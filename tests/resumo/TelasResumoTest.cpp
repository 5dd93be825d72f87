// The summary screens over their logic: what they show, and that a summary
// that cannot be written shows one box and what is stored.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTableWidget>

#include "tests/debitos/AmbienteDebitos.h"
#include "tests/support/GravacaoRecusada.h"
#include "tests/support/TelaQt.h"
#include "ui/resumo/TelaResumo.h"

namespace korv {
namespace {

using teste::Filho;
using teste::V;

// The Qt application is created once for the suite, before any screen is built.
class TelasResumo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { teste::CriaAplicacao(); }

  // A cell with no item shows as "?", so a missing item is told apart from an empty text.
  QStringList linha(QTableWidget* grade, int r) {
    QStringList textos;
    for (int c = 0; c < grade->columnCount(); ++c) textos << (grade->item(r, c) ? grade->item(r, c)->text() : "?");
    return textos;
  }

  teste::FakeUserInterface ui;
  teste::AmbienteDebitos amb{ui};
};

// Group 01 debits 100,00 + 300,00 = 400,00. The first debit's credit is 1,50 over, which gives the
// "*", and the second debit goes to quotas as 300,00. There are 13 groups plus a Total row, and
// Total sums the columns: 400,00 + 1.234,56 = 1.634,56. A NULL quotas cell shows empty here, not
// "-".
TEST_F(TelasResumo, MonthShowsEveryGroupTotalsAndTheFooterOfAMark) {
  amb.criaDeclaracao("201903");
  amb.debito({{"In_Grupo_Tributo", "01"}, {"Va_Debito", V("100,00")}, {"Va_Pagamentos_DARF", V("101,50")}});
  amb.debito({{"In_Grupo_Tributo", "01"}, {"Va_Debito", V("300,00")}, {"In_saldo_quotas", true}});
  amb.debito({{"In_Grupo_Tributo", "02"}, {"Va_Debito", V("1.234,56")}});
  TelaResumo tela(amb.db(), amb.mensagens, amb.estado, kResumoMes);
  teste::MostraAtiva(tela, teste::kAreaDeTrabalho);

  EXPECT_EQ(Filho<QLabel>(tela, "Titulo")->text(), QString::fromUtf8("Resumo dos Débitos/Créditos"));
  auto* grade = Filho<QTableWidget>(tela, "Resumo");
  ASSERT_EQ(grade->rowCount(), 14);
  EXPECT_EQ(grade->horizontalHeaderItem(4)->text(), "Saldo a Pagar em Quotas");
  EXPECT_EQ(linha(grade, 0), (QStringList{"IRPJ", "400,00", "101,50", "0,00", "300,00", "*"}));
  EXPECT_EQ(linha(grade, 1), (QStringList{"IRRF", "1.234,56", "0,00", "1.234,56", "", ""}));
  EXPECT_EQ(linha(grade, 13), (QStringList{"Total", "1.634,56", "101,50", "1.234,56", "300,00", ""}));
  auto* rodape = Filho<QLabel>(tela, "Rodape");
  EXPECT_TRUE(rodape->isVisible());
  EXPECT_EQ(rodape->text(), QString::fromUtf8("( * ) Há um ou mais débitos cuja soma dos créditos vinculados excede "
                                              "o valor do \n        débito. Acione a verificação de pendências para "
                                              "identificá-los."));
  // No column of the grid has its text cut off.
  EXPECT_TRUE(teste::ColunasCortadas(*grade).empty());
}

// Only IRPJ, CSLL and Total are shown, with one column fewer than the month screen. CSLL's 10,00 +
// 20,00 stays under its 90,00 debit, so there is no mark and no footer.
TEST_F(TelasResumo, PreviousQuarterShowsIrpjAndCsllWithoutFooter) {
  amb.criaDeclaracao("201903");
  const auto debito = amb.debito({{"In_Tipo", "2"}, {"In_Grupo_Tributo", "05"}, {"Va_Debito", V("90,00")},
                                  {"Va_Pagamentos_DARF", V("10,00")}});
  teste::Insere(amb.db(), "QUOTA", {{"Id_Debito", debito}, {"Nu_Quota", 1}, {"Va_Pagamentos_DARF", V("20,00")}});
  TelaResumo tela(amb.db(), amb.mensagens, amb.estado, kResumoTrimestreAnterior);
  teste::MostraAtiva(tela, teste::kAreaDeTrabalho);

  EXPECT_EQ(Filho<QLabel>(tela, "Titulo")->text(),
            QString::fromUtf8("Resumo dos Débitos/Créditos do Trimestre Anterior"));
  auto* grade = Filho<QTableWidget>(tela, "Resumo");
  ASSERT_EQ(grade->rowCount(), 3);
  EXPECT_EQ(grade->horizontalHeaderItem(3)->text(), QString::fromUtf8("Créditos Vinculados às Quotas"));
  EXPECT_EQ(linha(grade, 0), (QStringList{"IRPJ", "0,00", "0,00", "0,00", ""}));
  EXPECT_EQ(linha(grade, 1), (QStringList{"CSLL", "90,00", "10,00", "20,00", ""}));
  EXPECT_EQ(linha(grade, 2), (QStringList{"Total", "90,00", "10,00", "20,00", ""}));
  EXPECT_FALSE(Filho<QLabel>(tela, "Rodape")->isVisible());
}

// The refusal lasts for the whole test, so building the screen fails to write. The grid then shows
// the stored 7,00, not 7,00 + 8,00.
TEST_F(TelasResumo, ASummaryThatCannotBeWrittenShowsOneBoxAndWhatIsStored) {
  amb.criaDeclaracao("201903");
  amb.debito({{"In_Grupo_Tributo", "02"}, {"Va_Debito", V("7,00")}});
  MontaResumo(amb.db(), amb.id, kResumoMes);
  amb.debito({{"In_Grupo_Tributo", "02"}, {"Va_Debito", V("8,00")}});
  const teste::GravacaoRecusada recusa(amb.db(), "WResumo");
  TelaResumo tela(amb.db(), amb.mensagens, amb.estado, kResumoMes);
  teste::MostraAtiva(tela, teste::kAreaDeTrabalho);

  // Reading the size marks the box as seen, so the fake's destructor does not report it.
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_NE(ui.caixas[0].texto.find("banco de dados"), std::string::npos) << ui.caixas[0].texto;
  auto* grade = Filho<QTableWidget>(tela, "Resumo");
  ASSERT_EQ(grade->rowCount(), 14);
  EXPECT_EQ(grade->item(1, 1)->text(), "7,00");
}

}  // namespace
}  // namespace korv
