#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/declaracao/AmbienteDeclaracoes.h"
#include "tests/support/GravacaoRecusada.h"
#include "tests/support/TelaQt.h"
#include "ui/declaracao/TabelaDeclaracoes.h"
#include "ui/declaracao/TelaAbrirDeclaracao.h"
#include "ui/declaracao/TelaConfirmaExclusao.h"
#include "ui/declaracao/TelaExcluirDeclaracao.h"
#include "ui/declaracao/TelaNovaDeclaracao.h"

namespace korv {
namespace {

// One application for the whole run, gone before the process ends.
class AmbienteQt : public ::testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char nome_[6] = "teste";
  char* argv_[2] = {nome_, nullptr};
  std::unique_ptr<QApplication> app_;
};
[[maybe_unused]] auto* const kAmbienteQt = ::testing::AddGlobalTestEnvironment(new AmbienteQt);

template <typename W>
W* Campo(QWidget& tela, const QString& texto = {}) {
  for (auto* w : tela.findChildren<W*>()) {
    if (texto.isEmpty()) return w;
    if constexpr (std::is_base_of_v<QAbstractButton, W>)
      if (w->text() == texto) return w;
  }
  return nullptr;
}

void Mostra(QWidget& tela) {
  tela.show();
  QApplication::setActiveWindow(&tela);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
}

TEST(TelaNovaDeclaracao, KeyboardEntryCreatesTheDeclaration) {
  teste::Ambiente a;
  TelaNovaDeclaracao tela(a.db(), a.mensagens, a.correntes);
  Mostra(tela);
  auto* cnpj = tela.findChildren<QLineEdit*>().at(0);
  auto* ok = Campo<QPushButton>(tela, "&OK");
  auto* situacao = Campo<QCheckBox>(tela);
  ASSERT_TRUE(cnpj && ok && situacao);
  EXPECT_EQ(cnpj->inputMask(), "99.999.999/9999-99;_");
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_FALSE(situacao->isEnabled());

  cnpj->setFocus();
  QTest::keyClicks(cnpj, "11222333000180");
  QTest::keyClick(cnpj, Qt::Key_Return);
  ASSERT_EQ(a.ui.caixas.size(), 1u);
  EXPECT_EQ(a.ui.caixas[0].texto, "O CNPJ informado é inválido.");
  EXPECT_EQ(QApplication::focusWidget(), cnpj);
  EXPECT_EQ(tela.logica().cnpj(), "");

  QTest::keyClicks(cnpj, "11222333000181");  // typed again right away into the emptied field
  QTest::keyClick(cnpj, Qt::Key_Return);
  EXPECT_EQ(tela.logica().cnpj(), "11222333000181");
  auto* mes = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(mes, nullptr);
  mes->clearEditText();
  QTest::keyClicks(mes, QString::fromUtf8("Fevereiro"));
  QTest::keyClick(mes, Qt::Key_Return);
  EXPECT_EQ(tela.logica().mes(), "02");
  auto* ano = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(ano, nullptr);
  QTest::keyClicks(ano, "2016");
  EXPECT_EQ(tela.logica().ano(), "2016");
  EXPECT_TRUE(situacao->isEnabled());
  EXPECT_TRUE(ok->isEnabled());

  Campo<QPushButton>(tela, "&OK")->click();
  EXPECT_EQ(tela.result(), QDialog::Accepted);
  EXPECT_EQ(a.correntes.declaracao.mofg, "201602");
  EXPECT_EQ(a.correntes.declaracao.periodoFinal, "2902");
}

TEST(TelaNovaDeclaracao, TheEventDateTakesTheDayOfTheChosenMonth) {
  teste::Ambiente a;
  TelaNovaDeclaracao tela(a.db(), a.mensagens, a.correntes);
  Mostra(tela);
  auto campos = tela.findChildren<QLineEdit*>();
  auto* cnpj = campos.at(0);
  cnpj->setFocus();
  QTest::keyClicks(cnpj, "11222333000181");
  QTest::keyClick(cnpj, Qt::Key_Return);
  auto combos = tela.findChildren<QComboBox*>();
  auto* mes = combos.at(0);
  auto* ano = combos.at(1);
  auto* evento = combos.at(2);
  QTest::keyClicks(mes, QString::fromUtf8("Fevereiro"));
  QTest::keyClick(mes, Qt::Key_Return);
  QTest::keyClicks(ano, "2016");
  auto* situacao = Campo<QCheckBox>(tela);
  situacao->click();
  ASSERT_TRUE(tela.logica().situacaoEspecial());
  ASSERT_EQ(a.ui.caixas.size(), 1u);
  EXPECT_EQ(a.ui.caixas[0].estilo, 64);

  QLineEdit* dia = nullptr;
  for (auto* c : tela.findChildren<QLineEdit*>())
    if (c != cnpj && c->isEnabled() && c->maxLength() == 2) dia = c;
  ASSERT_NE(dia, nullptr);
  EXPECT_TRUE(evento->isEnabled());
  dia->setFocus();
  QTest::keyClicks(dia, "30");
  QTest::keyClick(dia, Qt::Key_Return);
  ASSERT_EQ(a.ui.caixas.size(), 2u);
  EXPECT_EQ(a.ui.caixas[1].texto, "A data do evento é inválida.");
  EXPECT_EQ(QApplication::focusWidget(), dia);
  EXPECT_EQ(dia->text(), "");

  QTest::keyClicks(dia, "29");
  QTest::keyClick(dia, Qt::Key_Return);
  EXPECT_EQ(tela.logica().dataEvento(), "29022016");
  EXPECT_EQ(QApplication::focusWidget(), evento);
  QTest::keyClick(evento, Qt::Key_Down);
  EXPECT_EQ(tela.logica().evento(), "1");
  QTest::keyClick(evento, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Campo<QPushButton>(tela, "&OK"));
}

TEST(TelaNovaDeclaracao, EscapeGoesToCancelWithoutCheckingTheField) {
  teste::Ambiente a;
  TelaNovaDeclaracao tela(a.db(), a.mensagens, a.correntes);
  Mostra(tela);
  auto* cnpj = tela.findChildren<QLineEdit*>().at(0);
  cnpj->setFocus();
  QTest::keyClicks(cnpj, "123");
  QTest::keyClick(cnpj, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), Campo<QPushButton>(tela, "&Cancelar"));
  EXPECT_TRUE(a.ui.caixas.empty());
  EXPECT_TRUE(tela.isVisible());
}

// Dialogs of fixed fields cannot be resized, so a window manager gives them
// no resize handle along their bottom.
TEST(DialogosDeCampos, CannotBeResized) {
  teste::Ambiente a;
  teste::InsereDeclaracao(a.db());
  TelaNovaDeclaracao nova(a.db(), a.mensagens, a.correntes);
  ConfirmaExclusao exclusao(a.db(), a.correntes, {ListaDeclaracoes(a.db()).itens()});
  TelaConfirmaExclusao confirmacao(exclusao, a.ui);
  for (QDialog* tela : std::initializer_list<QDialog*>{&nova, &confirmacao}) {
    SCOPED_TRACE(tela->windowTitle().toStdString());
    Mostra(*tela);
    EXPECT_EQ(tela->minimumSize(), tela->maximumSize());
    EXPECT_EQ(tela->size(), tela->sizeHint());
    tela->hide();
  }
}

TEST(TelaAbrirDeclaracao, ReordersByHeadingAndOpensTheRowOnEnter) {
  teste::Ambiente a;
  const auto zeta = teste::InsereDeclaracao(a.db(), {{"No_Nome_Empresarial", "ZETA"}});
  const auto alfa = teste::InsereDeclaracao(a.db(), {{"Nu_CNPJ", "33444555000181"}, {"No_Nome_Empresarial", "ALFA"}});
  TelaAbrirDeclaracao tela(a.db(), a.correntes);
  Mostra(tela);
  auto* tabela = tela.tabela();
  ASSERT_EQ(tabela->rowCount(), 2);
  EXPECT_EQ(tabela->model()->headerData(2, Qt::Horizontal).toString(), "Nome Empresarial");
  EXPECT_EQ(tabela->model()->index(0, 0).data().toString(), "11.222.333/0001-81");
  EXPECT_EQ(tabela->model()->index(0, 1).data().toString(), "AGO 2019");
  EXPECT_EQ(tabela->model()->index(0, 5).data().toString(), "Original");

  tabela->horizontalHeader()->sectionClicked(2);
  EXPECT_EQ(tabela->model()->index(0, 2).data().toString(), "ALFA");
  tabela->horizontalHeader()->sectionClicked(1);  // does nothing
  EXPECT_EQ(tabela->model()->index(0, 2).data().toString(), "ALFA");

  tabela->setFocus();
  tabela->selectRow(1);
  QTest::keyClick(tabela, Qt::Key_Return);
  EXPECT_EQ(tela.result(), QDialog::Accepted);
  EXPECT_EQ(a.correntes.declaracao.id, zeta);
  EXPECT_NE(a.correntes.declaracao.id, alfa);
}

// On a 1366x768 display the lists show every column but the name whole: a
// long name is cut, never the columns after it.
TEST(ListasDeDeclaracoes, ShowEveryColumnButTheNameWholeOn1366x768) {
  teste::Ambiente a;
  teste::InsereDeclaracao(a.db(), {{"No_Nome_Empresarial", std::string(150, 'W')},
                                   {"In_Situacao_Especial", "2"},
                                   {"Da_Evento", "15082019"}});
  TelaAbrirDeclaracao abrir(a.db(), a.correntes);
  TelaExcluirDeclaracao excluir(a.db(), a.correntes, a.ui);
  for (QDialog* tela : std::initializer_list<QDialog*>{&abrir, &excluir}) {
    SCOPED_TRACE(tela->windowTitle().toStdString());
    Mostra(*tela);
    tela->resize(tela->size().boundedTo({1366, 768}));
    QApplication::processEvents();
    auto* tabela = tela->findChild<TabelaDeclaracoes*>();
    EXPECT_EQ(teste::ColunasCortadas(*tabela), std::vector<std::string>{"Nome Empresarial"});
    EXPECT_GT(tabela->columnWidth(ListaDeclaracoes::kNome), 200);
    tela->hide();
  }
}

TEST(TelaExcluirDeclaracao, NoThenYesDeletesOnlyTheSecond) {
  teste::Ambiente a;
  const auto primeira = teste::InsereDeclaracao(a.db(), {{"In_mofg", "201909"}});
  const auto segunda = teste::InsereDeclaracao(a.db(), {{"In_mofg", "201908"}});
  TelaExcluirDeclaracao tela(a.db(), a.correntes, a.ui);
  Mostra(tela);
  auto* ok = Campo<QPushButton>(tela, "&Ok");
  EXPECT_FALSE(ok->isEnabled());
  Campo<QPushButton>(tela, "&Todas")->click();
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_EQ(tela.tabela()->selectionModel()->selectedRows().size(), 2);

  QStringList botoes, nomes;
  QTimer::singleShot(0, [&] {
    auto* confirmacao = qobject_cast<TelaConfirmaExclusao*>(QApplication::activeModalWidget());
    ASSERT_NE(confirmacao, nullptr);
    for (auto* b : confirmacao->findChildren<QPushButton*>()) botoes << b->text();
    confirmacao->botao(ConfirmaExclusao::Botao::Nao)->click();
    confirmacao->botao(ConfirmaExclusao::Botao::Sim)->click();
  });
  ok->click();
  EXPECT_EQ(botoes, (QStringList{"&Sim", QString::fromUtf8("&Não"), "&Todas", "&Cancelar"}));
  EXPECT_TRUE(a.db().first("SELECT 1 FROM DECLARACAO WHERE Id_Declaracao = ?", {primeira}));
  EXPECT_FALSE(a.db().first("SELECT 1 FROM DECLARACAO WHERE Id_Declaracao = ?", {segunda}));
  EXPECT_EQ(tela.tabela()->rowCount(), 1);
  EXPECT_TRUE(tela.tabela()->selectionModel()->selectedRows().isEmpty());
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_TRUE(tela.isVisible());
}

TEST(TelaExcluirDeclaracao, ARefusedDeleteLeavesTheConfirmationAnswering) {
  teste::Ambiente a;
  const auto id = teste::InsereDeclaracao(a.db());
  TelaExcluirDeclaracao tela(a.db(), a.correntes, a.ui);
  Mostra(tela);
  Campo<QPushButton>(tela, "&Todas")->click();

  bool respondeu = false;
  QTimer::singleShot(0, [&] {
    auto* confirmacao = qobject_cast<TelaConfirmaExclusao*>(QApplication::activeModalWidget());
    ASSERT_NE(confirmacao, nullptr);
    {
      const teste::GravacaoRecusada recusa(a.db(), "DECLARACAO");
      confirmacao->botao(ConfirmaExclusao::Botao::Sim)->click();
    }
    EXPECT_EQ(a.ui.caixas.size(), 1u);
    for (auto* b : confirmacao->findChildren<QPushButton*>()) EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    confirmacao->botao(ConfirmaExclusao::Botao::Cancelar)->click();
    respondeu = !confirmacao->isVisible();
  });
  Campo<QPushButton>(tela, "&Ok")->click();
  EXPECT_TRUE(respondeu);
  EXPECT_TRUE(a.db().first("SELECT 1 FROM DECLARACAO WHERE Id_Declaracao = ?", {id}));
  EXPECT_EQ(tela.tabela()->rowCount(), 1);
}

}  // namespace
}  // namespace korv
