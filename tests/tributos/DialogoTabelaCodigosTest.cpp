#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "tests/support/TelaQt.h"
#include "tests/tributos/TabelaTeste.h"
#include "tests/support/GravacaoRecusada.h"
#include "ui/QtUserInterface.h"
#include "ui/comum/Formulario.h"
#include "ui/tributos/DialogoTabelaCodigos.h"

namespace korv {
namespace {

QPushButton* Botao(QWidget& tela, const char* texto) {
  for (auto* b : tela.findChildren<QPushButton*>())
    if (b->text() == QString::fromUtf8(texto)) return b;
  return nullptr;
}

using teste::CriaAplicacao;

class DialogoTabelaCodigosTest : public ::testing::Test, protected teste::Tabela {
 protected:
  static void SetUpTestSuite() { CriaAplicacao(); }

  std::vector<int> ajudas;
  DialogoTabelaCodigos dialogo{banco.db(), mensagens, teste::CodigosGrupo(), [this](int c) { ajudas.push_back(c); }};

  template <typename T>
  T* Filho(const char* nome) {
    return teste::Filho<T>(dialogo, nome);
  }
  void Abre() {
    dialogo.Abre();
    QApplication::setActiveWindow(&dialogo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
  }
};

TEST_F(DialogoTabelaCodigosTest, ShowsTheGroupsCodesAndBrowsingButtons) {
  Abre();
  EXPECT_EQ(dialogo.windowTitle(), QString::fromUtf8("Manutenção da Tabela de Códigos"));
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].texto, texto("000350"));

  auto* grupos = Filho<QListWidget>("grupos");
  ASSERT_EQ(grupos->count(), 13);
  EXPECT_EQ(grupos->item(12)->text(), "CP");
  EXPECT_EQ(grupos->currentRow(), 0);

  auto* tabela = Filho<QTableWidget>("tabela");
  EXPECT_EQ(tabela->horizontalHeaderItem(2)->text(), QString::fromUtf8("Débito de SCP/INC"));
  ASSERT_EQ(tabela->rowCount(), 5);
  EXPECT_EQ(tabela->item(2, 0)->text(), "0220");
  EXPECT_EQ(tabela->item(2, 1)->text(), "03");
  EXPECT_EQ(tabela->item(2, 2)->text(), "INC");
  EXPECT_EQ(tabela->item(2, 3)->text(), "Anual");
  EXPECT_EQ(Filho<QLabel>("titulo")->text(), QString::fromUtf8("Imposto sobre a Renda da Pessoa Jurídica"));

  // Row 0 is a supplied code whose periodicity may change: no deletion.
  EXPECT_TRUE(Botao(dialogo, "A&lterar")->isEnabled());
  EXPECT_FALSE(Botao(dialogo, "E&xcluir")->isEnabled());
  EXPECT_FALSE(Botao(dialogo, "&Ok")->isVisible());
  EXPECT_FALSE(Filho<QLineEdit>("codigo")->isEnabled());
  EXPECT_EQ(Digitos(Filho<QLineEdit>("codigo")), "0220");
  EXPECT_EQ(Filho<QComboBox>("periodicidade")->currentText(), "Mensal");

  tabela->setCurrentCell(3, 0);  // 2089-01, fixed
  EXPECT_FALSE(Botao(dialogo, "A&lterar")->isEnabled());
  EXPECT_EQ(Digitos(Filho<QLineEdit>("codigo")), "2089");

  grupos->setCurrentRow(12);
  EXPECT_EQ(tabela->rowCount(), 2);
  EXPECT_EQ(Filho<QLabel>("titulo")->text(), QString::fromUtf8("Contribuições Previdenciárias"));

  Botao(dialogo, "&Ajuda")->click();
  EXPECT_EQ(ajudas, std::vector<int>{kAjudaTabelaCodigos});
}

TEST_F(DialogoTabelaCodigosTest, IncludesACodeFromTheKeyboard) {
  Abre();
  Botao(dialogo, "&Incluir")->click();
  auto* codigo = Filho<QLineEdit>("codigo");
  EXPECT_TRUE(Botao(dialogo, "&Ok")->isVisible());
  EXPECT_FALSE(Botao(dialogo, "Sai&r")->isVisible());
  EXPECT_FALSE(Filho<QListWidget>("grupos")->isEnabled());
  EXPECT_TRUE(codigo->hasFocus());

  // A refused code: the box, the field emptied, the focus kept.
  QTest::keyClicks(codigo, "0000");
  QTest::keyClick(codigo, Qt::Key_Return);
  ASSERT_EQ(ui.caixas.size(), 2u);
  EXPECT_EQ(ui.caixas[1].texto, texto("000470"));
  EXPECT_EQ(Digitos(codigo), "");
  EXPECT_TRUE(codigo->hasFocus());

  QTest::keyClicks(codigo, "5993");
  QTest::keyClick(codigo, Qt::Key_Return);
  QTest::keyClicks(Filho<QLineEdit>("variacao"), "01");
  QTest::keyClick(Filho<QLineEdit>("variacao"), Qt::Key_Return);
  auto* tipo = Filho<QComboBox>("tipoDebito");
  EXPECT_TRUE(tipo->hasFocus());
  QTest::keyClick(tipo, Qt::Key_Down);  // "Não"
  EXPECT_EQ(ui.caixas.size(), 2u);
  QTest::keyClick(tipo, Qt::Key_Down);  // "SCP"
  EXPECT_EQ(ui.caixas.back().texto, texto("000535"));
  QTest::keyClick(tipo, Qt::Key_Return);
  auto* periodicidade = Filho<QComboBox>("periodicidade");
  QTest::keyClick(periodicidade, Qt::Key_Down);  // "Diário"
  QTest::keyClick(periodicidade, Qt::Key_Down);  // "Mensal"
  QTest::keyClick(periodicidade, Qt::Key_Return);
  auto* denominacao = Filho<QLineEdit>("denominacao");
  EXPECT_TRUE(denominacao->hasFocus());
  // Ok pressed without leaving the name checks it first, and only refocuses.
  QTest::keyClicks(denominacao, "ab");
  Botao(dialogo, "&Ok")->click();
  EXPECT_EQ(ui.caixas.back().texto, texto("000530"));
  EXPECT_EQ(denominacao->text(), "");
  EXPECT_TRUE(denominacao->hasFocus());
  EXPECT_TRUE(Botao(dialogo, "&Ok")->isVisible());

  QTest::keyClicks(denominacao, "Receita do usuario");
  QTest::mouseClick(Botao(dialogo, "&Ok"), Qt::LeftButton);

  EXPECT_EQ(ui.caixas.back().texto, texto("000430"));
  const auto linha = banco.db().first("SELECT * FROM TRIBUTO WHERE Co_Receita = '599301'");
  ASSERT_TRUE(linha);
  EXPECT_EQ(linha->text("In_Debito_SCP"), "1");
  EXPECT_EQ(linha->text("In_Periodicidade"), "M");
  EXPECT_EQ(linha->text("No_Receita"), "Receita do usuario");

  auto* tabela = Filho<QTableWidget>("tabela");
  EXPECT_EQ(tabela->rowCount(), 6);
  EXPECT_EQ(tabela->item(tabela->currentRow(), 0)->text(), "5993");
  EXPECT_TRUE(Botao(dialogo, "E&xcluir")->isEnabled());
  EXPECT_FALSE(codigo->isEnabled());
}

// A delete the database refuses is shown in a box; the dialog stays usable
// and shows what is stored.
TEST_F(DialogoTabelaCodigosTest, ADeleteTheDatabaseRefusesLeavesTheDialogWorking) {
  Abre();
  auto* tabela = Filho<QTableWidget>("tabela");
  tabela->setCurrentCell(2, 0);  // a free code of the user's
  {
    const teste::GravacaoRecusada recusa(banco.db(), "TRIBUTO");
    ui.respostas = {resposta::kYes};
    Botao(dialogo, "E&xcluir")->click();
  }
  ASSERT_EQ(ui.caixas.size(), 3u);
  EXPECT_EQ(ui.caixas[1].texto, texto("000370"));
  EXPECT_NE(ui.caixas[2].texto.find("disco cheio"), std::string::npos);
  EXPECT_EQ(tabela->rowCount(), 5);
  EXPECT_TRUE(banco.db().first("SELECT 1 FROM TRIBUTO WHERE Co_Receita = '022003'"));

  ui.respostas = {resposta::kYes};
  Botao(dialogo, "E&xcluir")->click();
  EXPECT_EQ(ui.caixas.back().texto, texto("000370"));
  EXPECT_EQ(tabela->rowCount(), 4);
  EXPECT_FALSE(banco.db().first("SELECT 1 FROM TRIBUTO WHERE Co_Receita = '022003'"));
}

TEST_F(DialogoTabelaCodigosTest, EscapeLeavesOnlyWhileBrowsing) {
  Abre();
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].texto, texto("000350"));
  Botao(dialogo, "&Incluir")->click();
  QTest::keyClick(&dialogo, Qt::Key_Escape);
  EXPECT_TRUE(dialogo.isVisible());

  Botao(dialogo, "&Cancelar")->click();
  EXPECT_TRUE(Botao(dialogo, "&Incluir")->isVisible());
  QTest::keyClick(&dialogo, Qt::Key_Escape);
  EXPECT_FALSE(dialogo.isVisible());
  EXPECT_TRUE(dialogo.logica().fechada());
  EXPECT_EQ(ui.eventos.back(), "habilita");
}

TEST(DialogoTabelaCodigosComCaixas, ARefusedFieldKeepsTheFocusBehindARealMessageBox) {
  CriaAplicacao();
  teste::BancoTeste banco{teste::PreparaTabela};
  QtUserInterface ui;
  Mensagens mensagens(banco.db(), ui);
  DialogoTabelaCodigos dialogo(banco.db(), mensagens, teste::CodigosGrupo(), {});
  QStringList vistas;
  QTimer fecha;
  QObject::connect(&fecha, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      vistas << box->text();
      box->buttons().first()->click();
    }
  });
  fecha.start(10);
  dialogo.Abre();
  QApplication::setActiveWindow(&dialogo);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));

  Botao(dialogo, "&Incluir")->click();
  auto* codigo = dialogo.findChild<QLineEdit*>("codigo");
  QTest::keyClicks(codigo, "2089");  // a supplied, fixed code
  QTest::keyClick(codigo, Qt::Key_Tab);
  ASSERT_EQ(vistas.size(), 2);
  EXPECT_EQ(vistas[1].toStdString(), mensagens.MontaMensagem("000500"));
  EXPECT_EQ(Digitos(codigo), "");

  // The window system gives the dialog back its focus: on the code.
  QApplication::setActiveWindow(&dialogo);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
  EXPECT_TRUE(codigo->hasFocus());
  EXPECT_EQ(vistas.size(), 2);

  QTest::keyClicks(codigo, "5993");
  EXPECT_EQ(dialogo.logica().valores().codigo, "5993");
}

}  // namespace
}  // namespace korv
