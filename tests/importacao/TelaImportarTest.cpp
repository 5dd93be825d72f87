// The import screen as the user drives it: the keyboard, the controls off
// while the reading works, the pendency list after it, and a failure that
// leaves the screen usable.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <memory>

#include "core/estado/OperacaoDeclaracao.h"
#include "import/pendencias/GravaPendenciaImportacao.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/TelaQt.h"
#include "ui/importacao/TelaImportar.h"
#include "ui/importacao/TelaRelacaoPendenciasImportacao.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using Desfecho = ResultadoImportacao::Desfecho;

// The constructor builds the origin folder with abc.dec and KORVMENSAL.TXT, plus a subfolder alfa
// holding dentro.dec.
class TelaImportarTest : public ::testing::Test {
 protected:
  // Creates the Qt application once for the suite, before any widget is made.
  static void SetUpTestSuite() { teste::CriaAplicacao(); }
  TelaImportarTest() {
    fs::create_directory(raiz);
    fs::create_directory(raiz / "alfa");
    for (const char* nome : {"abc.dec", "KORVMENSAL.TXT"}) std::ofstream(raiz / nome) << "x";
    std::ofstream(raiz / "alfa" / "dentro.dec") << "x";
  }
  std::unique_ptr<TelaImportar> abre() {
    // The importer records each path it is given and then runs corpo, which a test replaces to
    // script what happens during a reading.
    const ImportadorDeclaracao importador = [this](const fs::path& arquivo, AcompanhamentoImportacao& a) {
      lidos.push_back(arquivo);
      return corpo(a);
    };
    // One volume rooted at the origin folder, which is also the starting folder, and year "2025"
    // for the name filter.
    auto tela = std::make_unique<TelaImportar>(AmbienteImportacao{ambiente.db(), ambiente.ui, ambiente.estado.correntes,
                                                                  {Volume{raiz, "ext4"}}, raiz, "2025", importador});
    teste::Ativa(*tela, {720, 520});
    return tela;
  }
  QPushButton* botao(QWidget& tela, const char* nome) { return teste::Filho<QPushButton>(tela, nome); }
  std::int64_t novaDeclaracao() {
    return teste::Insere(ambiente.db(), "DECLARACAO", {{"Nu_CNPJ", teste::kCnpjDeclarante}, {"In_mofg", "202403"}});
  }
  void pendencia() {
    GravaPendenciaImportacao(ambiente.db(), ambiente.mensagens).grava({.sequencia = 3, .codigo = "900040"});
  }

  teste::AmbienteTeste ambiente;
  // Declared after ambiente, so the folder path is built from an existing test database folder.
  const fs::path raiz = ambiente.banco.pasta() / "origem";
  std::vector<fs::path> lidos;
  // By default a reading ends as Mantida, which leaves the screen open.
  std::function<ResultadoImportacao(AcompanhamentoImportacao&)> corpo = [](AcompanhamentoImportacao&) {
    ResultadoImportacao r;
    r.desfecho = Desfecho::Mantida;
    return r;
  };
};

TEST_F(TelaImportarTest, MostraAOrigemNaPastaDoPrograma) {
  auto tela = abre();
  EXPECT_EQ(tela->windowTitle(), QString::fromUtf8("Importar Declaração"));
  EXPECT_EQ(teste::Filho<QLabel>(*tela, "Titulo")->text(), QString::fromUtf8("Selecionar a origem dos dados."));
  EXPECT_EQ(teste::Filho<QLabel>(*tela, "Pasta")->text(), QString::fromStdString(raiz.string()));
  auto* arquivos = teste::Filho<QListWidget>(*tela, "Arquivos");
  // Only the two files of the origin folder are listed; the subfolder alfa is not among them.
  ASSERT_EQ(arquivos->count(), 2);
  EXPECT_EQ(arquivos->item(0)->text(), "abc.dec");
  EXPECT_FALSE(teste::Filho<QGroupBox>(*tela, "Painel")->isVisible());
  // Ok stays off until a file name is chosen.
  EXPECT_FALSE(botao(*tela, "Ok")->isEnabled());
  for (const char* rotulo : {"&Unidade Origem:", "&Diretório Origem:", "&Nome do Arquivo"}) {
    const auto rotulos = tela->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(rotulos.begin(), rotulos.end(),
                            [&](QLabel* l) { return l->text() == QString::fromUtf8(rotulo); }))
        << rotulo;
  }
}

TEST_F(TelaImportarTest, PeloTecladoDoNomeAoOk) {
  auto tela = abre();
  teste::Processa();
  EXPECT_EQ(teste::NomeDoFoco(), "Nome");
  // Enter on Nome while Ok is disabled must not reach the importer.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(lidos.empty()) << "Enter does nothing while Ok is off";

  std::vector<QString> ordem;
  // Seven presses of Tab walk the whole tab order and return to the start.
  for (int i = 0; i < 7; ++i) {
    ordem.push_back(teste::NomeDoFoco());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(ordem, (std::vector<QString>{"Nome", "Arquivos", "Unidade", "Pastas", "Ok", "Cancelar", "Ajuda"}));
  EXPECT_EQ(teste::Filho<QLineEdit>(*tela, "Nome")->text(), "abc.dec") << "the list takes its first file with the focus";

  // Enter on a folder opens it; on a file, it imports.
  teste::Filho<QListWidget>(*tela, "Pastas")->setFocus();
  // Row 1 of Pastas is the subfolder alfa, as the next assertion on the folder confirms.
  teste::Filho<QListWidget>(*tela, "Pastas")->setCurrentRow(1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(tela->logica().pasta(), raiz / "alfa");
  EXPECT_TRUE(lidos.empty());
  teste::Filho<QListWidget>(*tela, "Arquivos")->setFocus();
  // Down moves to the first file of alfa, which fills Nome and turns Ok on.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(teste::Filho<QLineEdit>(*tela, "Nome")->text(), "dentro.dec");
  EXPECT_TRUE(botao(*tela, "Ok")->isEnabled());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(lidos, std::vector<fs::path>{raiz / "alfa" / "dentro.dec"});
  EXPECT_EQ(teste::NomeDoFoco(), "Arquivos") << "the focus comes back after the reading";

  // A typed name is taken in the folder shown.
  auto* nome = teste::Filho<QLineEdit>(*tela, "Nome");
  nome->setFocus();
  nome->clear();
  QTest::keyClicks(nome, "outro.txt");
  // A typed name not in the list is still joined to the folder shown and handed to the importer.
  QTest::keyClick(nome, Qt::Key_Return);
  EXPECT_EQ(lidos.back(), raiz / "alfa" / "outro.txt");
  EXPECT_TRUE(tela->isVisible()) << "nothing was put in place";

  // Escape rejects the dialog. The two readings so far are the only ones made.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(tela->isVisible());
  EXPECT_EQ(tela->result(), QDialog::Rejected);
  EXPECT_EQ(lidos.size(), 2u);
}

TEST_F(TelaImportarTest, DuranteALeituraTudoFicaDesligadoEOPainelAparece) {
  auto tela = abre();
  std::vector<std::string> ligados;
  QString estimativa;
  bool painelVisivel = false;
  // Runs while the reading is in progress. It records every enabled button, edit, list and combo
  // box, and tries to stop or close the screen from inside the reading.
  corpo = [&](AcompanhamentoImportacao& a) {
    a.estimativa(10);
    a.lidos(4);
    for (auto* w : tela->findChildren<QWidget*>())
      if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w) ||
           qobject_cast<QComboBox*>(w)) &&
          w->isEnabled())
        ligados.push_back(w->objectName().toStdString());
    estimativa = teste::Filho<QLabel>(*tela, "Estimativa")->text();
    painelVisivel = teste::Filho<QGroupBox>(*tela, "Painel")->isVisible();
    // Neither Escape nor close stops the reading, and cancelada stays false.
    QTest::keyClick(tela.get(), Qt::Key_Escape);
    tela->close();
    EXPECT_FALSE(a.cancelada());
    ResultadoImportacao r;
    r.desfecho = Desfecho::Descartada;
    return r;
  };
  teste::Filho<QListWidget>(*tela, "Arquivos")->setCurrentRow(0);
  botao(*tela, "Ok")->click();

  // No control was enabled during the reading.
  EXPECT_EQ(ligados, std::vector<std::string>{});
  EXPECT_EQ(estimativa, "Qtd. Estimada de Registros: 10");
  EXPECT_TRUE(painelVisivel);
  EXPECT_TRUE(tela->isVisible()) << "neither Esc nor closing stops a reading";
  // After a Descartada outcome the panel hides again and Ok and Cancelar are back on.
  EXPECT_FALSE(teste::Filho<QGroupBox>(*tela, "Painel")->isVisible());
  EXPECT_TRUE(botao(*tela, "Ok")->isEnabled());
  EXPECT_TRUE(botao(*tela, "Cancelar")->isEnabled());
}

// The list opens over the rows the import left; the screen closes only when
// a declaration is in place, which is then current.
TEST_F(TelaImportarTest, AsPendenciasAbremALista) {
  // The same flow is checked once for an outcome that discards the declaration and once for one
  // that puts it in place.
  for (const auto desfecho : {Desfecho::Descartada, Desfecho::Importada}) {
    SCOPED_TRACE(static_cast<int>(desfecho));
    std::int64_t nova = 0;
    corpo = [&](AcompanhamentoImportacao&) {
      pendencia();
      pendencia();
      ResultadoImportacao r;
      r.desfecho = desfecho;
      r.identidade = {teste::kCnpjDeclarante, "202403", "0", ""};
      if (desfecho == Desfecho::Importada) r.idDeclaracao = nova = novaDeclaracao();
      return r;
    };
    auto tela = abre();
    int linhas = -1;
    QTimer vigia;
    // The pendency list is modal, so the Ok click does not return while it is open. A 10 ms timer
    // finds the list, counts its rows and closes it.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      if (auto* lista = qobject_cast<TelaRelacaoPendenciasImportacao*>(QApplication::activeModalWidget())) {
        linhas = teste::Filho<QTableWidget>(*lista, "Pendencias")->rowCount();
        lista->close();
      }
    });
    vigia.start(10);
    teste::Filho<QListWidget>(*tela, "Arquivos")->setCurrentRow(0);
    botao(*tela, "Ok")->click();
    vigia.stop();
    EXPECT_EQ(linhas, 2);
    // Closing the list emptied ERRO.
    EXPECT_EQ(ambiente.db().first("SELECT COUNT(*) AS n FROM ERRO")->integer("n"), 0);
    EXPECT_EQ(tela->isVisible(), desfecho != Desfecho::Importada);
    // For Descartada, nova stays 0, which is expected as the current declaration id.
    EXPECT_EQ(ambiente.estado.correntes.declaracao.id, nova);
  }
}

TEST_F(TelaImportarTest, UmaFalhaMostraUmaCaixaEATelaContinua) {
  auto tela = abre();
  // A database error thrown from inside the reading.
  corpo = [](AcompanhamentoImportacao&) -> ResultadoImportacao { throw ErroBanco(13, "disco cheio"); };
  teste::Filho<QListWidget>(*tela, "Arquivos")->setCurrentRow(1);
  botao(*tela, "Ok")->click();
  // The failure reaches the user as exactly one box whose text contains the error message.
  ASSERT_EQ(ambiente.ui.caixas.size(), 1u);
  EXPECT_NE(ambiente.ui.caixas[0].texto.find("disco cheio"), std::string::npos) << ambiente.ui.caixas[0].texto;
  EXPECT_TRUE(tela->isVisible());
  EXPECT_TRUE(botao(*tela, "Ok")->isEnabled());
  // Row 1 of Arquivos chose KORVMENSAL.TXT, and the name survives the failure, so the user can
  // retry.
  EXPECT_EQ(teste::Filho<QLineEdit>(*tela, "Nome")->text(), "KORVMENSAL.TXT");
}

TEST_F(TelaImportarTest, AjudaPedeOTopicoDaImportacao) {
  auto tela = abre();
  QSignalSpy pedidos(tela.get(), &TelaImportar::ajuda);
  // Alt+A emits ajuda once, with topic 7 as its argument.
  teste::AtalhoAlt(Qt::Key_A);
  ASSERT_EQ(pedidos.count(), 1);
  EXPECT_EQ(pedidos[0][0].toInt(), 7);
}

}  // namespace
}  // namespace korv
