// The list of an import's pendencies on screen: what it shows, printing not
// yet available, and ERRO emptied however the list is closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "import/pendencias/GravaPendenciaImportacao.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/TelaQt.h"
#include "ui/importacao/TelaRelacaoPendenciasImportacao.h"

namespace korv {
namespace {

// Each test gets a fresh AmbienteTeste with two pendencies already recorded, so the list starts
// with two rows and ERRO with two lines.
class TelaPendenciasImportacaoTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, before any widget is built, because Qt widgets need an
  // application object to exist first.
  static void SetUpTestSuite() { teste::CriaAplicacao(); }
  TelaPendenciasImportacaoTest() {
    // Both pendencies go through GravaPendenciaImportacao, using the environment's database and
    // messages, so they reach ERRO in the form the screen reads back.
    GravaPendenciaImportacao grava(ambiente.db(), ambiente.mensagens);
    // A field-level pendency: its campo 7 is shown in the grid as "Campo 07".
    grava.grava({.sequencia = 4, .tipoRegistro = "R10", .campo = 7, .codigo = "900020", .grupo = "01"});
    // This one has no campo and carries two parameters. Its sequence 9 is shown zero-padded to six
    // digits, as "000009", in the first row.
    grava.grava({.sequencia = 9, .tipoRegistro = "R11", .codigo = "900055", .grupo = "01", .parametro1 = "R11",
                 .parametro2 = "R10"});
  }
  // Reads the text of the label child with that object name.
  QString rotulo(QWidget& tela, const char* nome) { return teste::Filho<QLabel>(tela, nome)->text(); }
  // Counts the lines left in ERRO. Closing the screen in any way is expected to bring this to 0,
  // while the print shortcut leaves it at 2.
  int linhasEmErro() { return static_cast<int>(ambiente.db().first("SELECT COUNT(*) AS n FROM ERRO")->integer("n")); }

  teste::AmbienteTeste ambiente;
  // Identity shown in the header: the CNPJ is formatted, "202403" is shown as 03/2024, and
  // "20240315" as 15/03/2024 beside the situation.
  const IdentidadeImportacao identidade{teste::kCnpjDeclarante, "202403", "1", "20240315"};
};

TEST_F(TelaPendenciasImportacaoTest, MostraAIdentidadeALegendaEUmaLinhaPorPendencia) {
  // Declared before the screen, so by C++ destruction order it outlives it.
  RelacaoPendenciasImportacao relacao(ambiente.db(), identidade);
  TelaRelacaoPendenciasImportacao tela(relacao, ambiente.ui);
  // Shows and activates the dialog at 1040×640, so visibility and focus can be checked.
  teste::Ativa(tela, {1040, 640});
  EXPECT_EQ(tela.windowTitle(), QString::fromUtf8("Relação de Pendências da Importação"));
  EXPECT_TRUE(tela.isModal());
  EXPECT_EQ(rotulo(tela, "Cnpj"), "11.222.333/0001-81");
  EXPECT_EQ(rotulo(tela, "MesAno"), "03/2024");
  EXPECT_EQ(rotulo(tela, "Situacao"), QString::fromUtf8("Extinção - 15/03/2024"));
  // Both recorded pendencies count as errors and neither as a warning.
  EXPECT_EQ(rotulo(tela, "Erros"), "Erros - 2");
  EXPECT_EQ(rotulo(tela, "Avisos"), "Avisos - 0");
  EXPECT_EQ(rotulo(tela, "LegendaErro"), QString::fromUtf8("ERRO  >>>  IMPEDE a importação da declaração."));
  EXPECT_EQ(rotulo(tela, "LegendaAvisoFim"),
            QString::fromUtf8("inclusive, não se aplicar  à situação da pessoa jurídica declarante."));

  auto* grade = teste::Filho<QTableWidget>(tela, "Pendencias");
  ASSERT_EQ(grade->columnCount(), 5);
  QStringList titulos;
  for (int c = 0; c < 5; ++c) titulos << grade->horizontalHeaderItem(c)->text();
  EXPECT_EQ(titulos, QStringList({"Registro", "Tipo do Registro", QString::fromUtf8("Definição"), "Campo",
                                  QString::fromUtf8("Descrição ")}));
  ASSERT_EQ(grade->rowCount(), 2);
  // The record-level row comes first.
  EXPECT_EQ(grade->item(0, 0)->text(), "000009");
  // Cells span several lines: the record type and its name sit on separate lines, so the row must
  // be at least two lines tall.
  EXPECT_EQ(grade->item(1, 1)->text(), QString::fromUtf8("R10\nDébito\n"));
  EXPECT_EQ(grade->item(1, 2)->text(), "ERRO");
  EXPECT_EQ(grade->item(1, 3)->text(), QString::fromUtf8("Campo 07 \nCódigo de receita"));
  EXPECT_GE(grade->rowHeight(1), 2 * grade->fontMetrics().lineSpacing());
  // The grid is read-only and gets the initial focus.
  EXPECT_EQ(grade->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(QApplication::focusWidget(), grade);
}

TEST_F(TelaPendenciasImportacaoTest, ImprimirAindaNaoEstaDisponivel) {
  RelacaoPendenciasImportacao relacao(ambiente.db(), identidade);
  TelaRelacaoPendenciasImportacao tela(relacao, ambiente.ui);
  teste::Ativa(tela, {1040, 640});
  teste::AtalhoAlt(Qt::Key_I);
  ASSERT_EQ(ambiente.ui.caixas.size(), 1u);
  EXPECT_EQ(ambiente.ui.caixas[0].texto, "\"Imprimir\" ainda não está disponível nesta versão do programa.");
  EXPECT_EQ(ambiente.ui.caixas[0].estilo, estilo::kInformation);
  // The box leaves the screen open and ERRO untouched, still at 2.
  EXPECT_TRUE(tela.isVisible());
  EXPECT_EQ(linhasEmErro(), 2);
}

TEST_F(TelaPendenciasImportacaoTest, FecharDeQualquerModoEsvaziaOErro) {
  // The three ways of closing. Each runs with a fresh pendency and screen, and the SCOPED_TRACE
  // name shows which one failed.
  const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> modos{
      {"Fechar", [](QDialog&) { teste::AtalhoAlt(Qt::Key_F); }},
      {"Esc", [](QDialog& t) { QTest::keyClick(&t, Qt::Key_Escape); }},
      {"caixa de fechar da janela", [](QDialog& t) { t.close(); }},
  };
  for (const auto& [nome, fecha] : modos) {
    SCOPED_TRACE(nome);
    // Records one pendency before each round, because the previous round's close emptied ERRO.
    GravaPendenciaImportacao(ambiente.db(), ambiente.mensagens).grava({.sequencia = 1, .codigo = "900040"});
    RelacaoPendenciasImportacao relacao(ambiente.db(), identidade);
    TelaRelacaoPendenciasImportacao tela(relacao, ambiente.ui);
    teste::Ativa(tela, {1040, 640});
    fecha(tela);
    EXPECT_FALSE(tela.isVisible());
    EXPECT_EQ(linhasEmErro(), 0);
  }
}

TEST_F(TelaPendenciasImportacaoTest, AFuncaoDeAbrirMostraAListaModal) {
  bool modal = false;
  int linhas = 0;
  // MostraPendenciasImportacao blocks while its modal dialog runs. The checks are queued on a zero
  // timer that fires inside the dialog's event loop, record what they see, and close the dialog so
  // the call returns.
  QTimer::singleShot(0, [&] {
    auto* tela = qobject_cast<TelaRelacaoPendenciasImportacao*>(QApplication::activeModalWidget());
    // ASSERT returns only from the lambda, leaving modal false and linhas 0, so the later
    // expectations fail as well.
    ASSERT_NE(tela, nullptr);
    modal = tela->isModal();
    linhas = teste::Filho<QTableWidget>(*tela, "Pendencias")->rowCount();
    tela->close();
  });
  MostraPendenciasImportacao(ambiente.db(), ambiente.ui, identidade, nullptr);
  EXPECT_TRUE(modal);
  EXPECT_EQ(linhas, 2);
  // Closing the dialog opened by the function also empties ERRO.
  EXPECT_EQ(linhasEmErro(), 0);
}

TEST_F(TelaPendenciasImportacaoTest, CabeNaTelaComAsColunasInteiras) {
  RelacaoPendenciasImportacao relacao(ambiente.db(), identidade);
  TelaRelacaoPendenciasImportacao tela(relacao, ambiente.ui);
  // Only shown, not activated: the test measures the size and looks for clipped columns.
  tela.show();
  EXPECT_LE(tela.width(), 1366);
  // The height limit keeps 60 pixels of a 768-pixel screen free.
  EXPECT_LE(tela.height(), 768 - 60);
  auto cortadas = teste::ColunasCortadas(*teste::Filho<QTableWidget>(tela, "Pendencias"));
  // The Descrição column is exempt from the clipping check.
  std::erase(cortadas, std::string("Descrição"));
  // cortadas.front() is evaluated only when the expectation fails, that is, when the list is not
  // empty.
  EXPECT_TRUE(cortadas.empty()) << cortadas.front();
}

}  // namespace
}  // namespace korv
