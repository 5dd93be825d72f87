// The print window, the preview, the printers' list and the default printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"
#include "printing/motor/Impressora.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/DeclaracaoLimpa.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/TelaQt.h"
#include "ui/impressao/ComandosImpressao.h"
#include "ui/impressao/ConfigurarImpressao.h"
#include "ui/impressao/DialogoImpressao.h"
#include "ui/impressao/ExecutaImpressao.h"
#include "ui/impressao/Impressoras.h"
#include "ui/impressao/VisualizarImpressao.h"

namespace korv {
namespace {

// Three pages, each line naming its page.
void TresPaginas(Impressora& i) {
  // A new page opens only before pages 2 and 3, so the report has exactly three pages. The tests
  // count these as "Página 1 de 3" and as three chunks of PDF text, each holding its own page's
  // line.
  for (int p = 1; p <= 3; ++p) {
    if (p > 1) i.novaPagina();
    i.posiciona(7, 2);
    i.imprime("Conteúdo da página " + std::to_string(p));
  }
}

// Runs `acao` on the modal window once it is up.
template <class Janela>
void QuandoAbrir(std::function<void(Janela&)> acao) {
  // The zero-delay timer fires after the caller enters the window's modal loop. Until a modal
  // window of type Janela is active, the lambda schedules itself again with no limit. The action
  // is copied into each retry, but anything it captures by reference must still be alive when it
  // runs.
  QTimer::singleShot(0, [acao] {
    auto* janela = qobject_cast<Janela*>(QApplication::activeModalWidget());
    if (!janela) {
      QuandoAbrir<Janela>(acao);
      return;
    }
    acao(*janela);
  });
}

// Creates one application for the whole suite. Each test gets a fresh database, an interface that
// records message boxes, and its own temporary folder. SetUp installs "Laser" ahead of the PDF
// printer, which the preview's selection and the fallback default both rely on. TearDown restores
// empty hooks so no replacement reaches the next test.
class ImpressaoQt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { teste::CriaAplicacao(); }
  void SetUp() override {
    DefineListaImpressoras([] { return std::vector<std::string>{"Laser", kImpressoraPdf}; });
  }
  void TearDown() override {
    DefineListaImpressoras({});
    DefinePerguntaArquivoPdf({});
  }

  teste::BancoTeste banco_;
  teste::FakeUserInterface ui_;
  // It is built from banco_ and ui_, which are declared above it and therefore constructed first.
  Mensagens mensagens_{banco_.db(), ui_};
  // This folder holds both the settings file and the written PDFs, so an empty-folder check also
  // proves no settings file was written.
  std::filesystem::path pasta_ = teste::PastaTemporaria("impressao-qt");
};

// Both pendency kinds share one title. Every kind shows "Imprimindo..." and a Cancel button found
// by the object name "cancelar".
TEST_F(ImpressaoQt, TheWindowIsTitledByKind) {
  const std::vector<std::pair<TipoImpressao, const char*>> casos = {
      {TipoImpressao::Pendencias, "Impressão de Pendências"},
      {TipoImpressao::Recibo, "Impressão do Recibo"},
      {TipoImpressao::PendenciasImportacao, "Impressão de Pendências"},
      {TipoImpressao::Declaracao, "Impressão da declaração"},
  };
  for (const auto& [tipo, titulo] : casos) {
    DialogoImpressao dialogo(
        tipo, [](DialogoImpressao&) {}, nullptr);
    EXPECT_EQ(dialogo.windowTitle().toStdString(), titulo);
    EXPECT_NE(dialogo.findChild<QLabel*>()->text().toStdString().find("Imprimindo..."), std::string::npos);
    EXPECT_EQ(teste::Filho<QPushButton>(dialogo, "cancelar")->text().toStdString(), "&Cancelar");
  }
}

// executa must run the report exactly once while the window is visible. By then acompanha has
// cleared the stale cancel flag. The call must return true, no sooner than 190 ms after the timer
// started, and leave the window hidden.
TEST_F(ImpressaoQt, TheReportRunsOnceAfterTheWindowOpensWithTheCancelFlagCleared) {
  MonospaceMetrics metricas;
  RecordingCanvas canvas(metricas);
  Impressora impressora(canvas, ui_);
  impressora.CancelaImpressao();  // left over from an earlier print
  int execucoes = 0;
  bool visivel = false;
  bool limpa = false;
  QElapsedTimer relogio;
  relogio.start();
  DialogoImpressao dialogo(
      TipoImpressao::Pendencias,
      [&](DialogoImpressao& d) {
        ++execucoes;
        visivel = d.isVisible();
        d.acompanha(impressora);
        limpa = !impressora.cancelada();
      },
      nullptr);
  EXPECT_TRUE(dialogo.executa());
  EXPECT_EQ(execucoes, 1);
  EXPECT_TRUE(visivel);
  EXPECT_TRUE(limpa);
  EXPECT_GE(relogio.elapsed(), 190);
  EXPECT_FALSE(dialogo.isVisible());
}

// There is no preview and the PDF path comes from the hook, so cancelling must leave no file at
// all in the folder.
TEST_F(ImpressaoQt, CancelStopsTheReportAndLeavesNoPdf) {
  DefineListaImpressoras([] { return std::vector<std::string>{kImpressoraPdf}; });
  const auto destino = pasta_ / "cancelado.pdf";
  DefinePerguntaArquivoPdf([destino](QWidget*) { return destino; });
  int linhas = 0;
  const bool impresso = ExecutaImpressao(
      nullptr, mensagens_, pasta_, TipoImpressao::Pendencias,
      [&](Impressora& i) {
        // A report that would never end: it stops only on the flag.
        while (!i.cancelada()) {
          // The click is queued exactly once, at the fiftieth line. The loop never ends by itself,
          // so it stops only if queued events get processed while lines are printing.
          if (++linhas == 50)
            QTimer::singleShot(0, [] {
              auto* dialogo = qobject_cast<DialogoImpressao*>(QApplication::activeModalWidget());
              ASSERT_NE(dialogo, nullptr);
              teste::Filho<QPushButton>(*dialogo, "cancelar")->click();
            });
          i.imprime("linha " + std::to_string(linhas));
          if (i.linha() > 60) i.novaPagina();
        }
      },
      false);
  EXPECT_FALSE(impresso);
  EXPECT_GE(linhas, 50);
  EXPECT_TRUE(std::filesystem::is_empty(pasta_)) << "nada do PDF cancelado fica na pasta";
}

// The toolbar's print: no preview; the default printer being the PDF one, its file.
TEST_F(ImpressaoQt, PrintingDirectlyOnThePdfPrinterWritesTheChosenFile) {
  // Stores the PDF printer as the default, so with the last argument false no preview opens and
  // the hook's file is written directly; pdftotext must be on the path.
  GravaImpressoraPadrao(pasta_, kImpressoraPdf);
  const auto destino = pasta_ / "direto.pdf";
  DefinePerguntaArquivoPdf([destino](QWidget*) { return destino; });
  ASSERT_TRUE(ExecutaImpressao(nullptr, mensagens_, pasta_, TipoImpressao::Declaracao, TresPaginas, false));
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", QString::fromStdString(destino.string()), "-"});
  ASSERT_TRUE(pdftotext.waitForFinished(30000));
  EXPECT_NE(pdftotext.readAllStandardOutput().toStdString().find("Conteúdo da página 3"), std::string::npos);
}

// With no printer the report is never composed. The default call shows one critical box with the
// full text. The call given a callback as its last argument gets that callback called instead.
TEST_F(ImpressaoQt, WithoutPrintersTheReportIsNotComposed) {
  DefineListaImpressoras([] { return std::vector<std::string>{}; });
  bool composto = false;
  const auto compoe = [&](Impressora&) { composto = true; };

  EXPECT_FALSE(ExecutaImpressao(nullptr, mensagens_, pasta_, TipoImpressao::Declaracao, compoe));
  ASSERT_EQ(ui_.caixas.size(), 1u);
  EXPECT_EQ(ui_.caixas[0].texto, "Não há impressora instalada. Instale uma impressora para imprimir.");
  EXPECT_EQ(ui_.caixas[0].estilo, estilo::kCritical);

  bool avisado = false;
  EXPECT_FALSE(
      ExecutaImpressao(nullptr, mensagens_, pasta_, TipoImpressao::Pendencias, compoe, true, [&] { avisado = true; }));
  EXPECT_TRUE(avisado);
  EXPECT_FALSE(composto);
}

TEST_F(ImpressaoQt, PreviewPagesThroughTheComposedReport) {
  std::vector<std::string> vistos;
  // This is armed before ExecutaImpressao, which blocks in the preview's modal loop. The action
  // pages through the report and closes the window so that the call can return.
  QuandoAbrir<VisualizarImpressao>([&vistos](VisualizarImpressao& previa) {
    const auto rotulo = [&previa] { return teste::Filho<QLabel>(previa, "pagina")->text().toStdString(); };
    previa.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&previa));
    vistos.push_back(rotulo());
    teste::Filho<QPushButton>(previa, "proxima")->click();
    vistos.push_back(rotulo());
    // End goes to the last page, where "proxima" must be disabled, so no " >" is added. PageUp
    // steps back one page, and Home goes to the first page, where "anterior" is disabled in the
    // same way.
    QTest::keyClick(&previa, Qt::Key_End);
    vistos.push_back(rotulo() + (teste::Filho<QPushButton>(previa, "proxima")->isEnabled() ? " >" : ""));
    QTest::keyClick(&previa, Qt::Key_PageUp);
    vistos.push_back(rotulo());
    QTest::keyClick(&previa, Qt::Key_Home);
    vistos.push_back(rotulo() + (teste::Filho<QPushButton>(previa, "anterior")->isEnabled() ? " <" : ""));
    auto* folha = previa.findChild<QWidget*>(QStringLiteral("folha"));
    const int largura = folha->width();
    auto* zoom = teste::Filho<QComboBox>(previa, "zoom");
    // Zoom items carry the percentage as data. Choosing 200 must double the sheet's width,
    // allowing 1 pixel of rounding.
    zoom->setCurrentIndex(zoom->findData(200));
    vistos.push_back(std::abs(folha->width() - 2 * largura) <= 1 ? "zoom 200%" : "zoom errado");
    teste::Filho<QPushButton>(previa, "fechar")->click();
  });
  EXPECT_TRUE(ExecutaImpressao(nullptr, mensagens_, pasta_, TipoImpressao::Declaracao, TresPaginas));
  EXPECT_EQ(vistos, (std::vector<std::string>{"Página 1 de 3", "Página 2 de 3", "Página 3 de 3", "Página 2 de 3",
                                              "Página 1 de 3", "zoom 200%"}));
}

TEST_F(ImpressaoQt, PreviewSavesEveryPageAsPdf) {
  // Composes straight onto a recording canvas without a dialog. termina closes the last page
  // before pages() hands all three pages to the preview.
  MonospaceMetrics metricas;
  RecordingCanvas gravacao(metricas);
  Impressora impressora(gravacao, ui_);
  TresPaginas(impressora);
  impressora.termina();
  VisualizarImpressao previa(gravacao.pages(), mensagens_, pasta_, nullptr);
  EXPECT_EQ(teste::Filho<QComboBox>(previa, "impressora")->currentText().toStdString(), "Laser");

  const auto pdf = pasta_ / "previa.pdf";
  ASSERT_TRUE(previa.salvaPdf(pdf));
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
  ASSERT_TRUE(pdftotext.waitForFinished(30000));
  const auto texto = pdftotext.readAllStandardOutput().toStdString();
  std::vector<std::string> paginas;
  std::stringstream entrada(texto);
  // pdftotext ends each page with a form feed. Splitting on it gives one chunk per page plus a
  // trailing chunk of spaces or newlines, which is skipped.
  for (std::string pagina; std::getline(entrada, pagina, '\f');)
    if (pagina.find_first_not_of(" \n") != std::string::npos) paginas.push_back(pagina);
  ASSERT_EQ(paginas.size(), 3u) << texto;
  for (int p = 0; p < 3; ++p)
    EXPECT_NE(paginas[p].find("Conteúdo da página " + std::to_string(p + 1)), std::string::npos) << paginas[p];

  // A folder that is not there: the engine's description, and no file.
  EXPECT_FALSE(previa.salvaPdf(pasta_ / "falta" / "x.pdf"));
  // The failed save shows exactly one box, titled "Atenção!", with the engine's reason, and the
  // missing folder is not created.
  ASSERT_EQ(ui_.caixas.size(), 1u);
  EXPECT_NE(ui_.caixas[0].texto.find("a pasta não existe"), std::string::npos) << ui_.caixas[0].texto;
  EXPECT_EQ(ui_.caixas[0].titulo, "Atenção!");
  EXPECT_FALSE(std::filesystem::exists(pasta_ / "falta"));
}

TEST_F(ImpressaoQt, TheChosenPrinterIsKeptInTheSettingsWhileItIsInstalled) {
  const auto ini = pasta_ / kArquivoConfiguracao;
  {
    std::ofstream out(ini);
    out << "; comentário\n[Acesso]\nUsuario=X\n\n[Impressao]\nImpressora=Antiga\n\n[Internet]\nPagina=p\n";
  }
  EXPECT_EQ(ImpressoraPadrao(pasta_), "Laser") << "a escolhida que saiu da lista dá lugar à primeira";

  // The dialog lists both installed printers. Choosing the PDF one and pressing OK must rewrite
  // only the Impressora value. The comment, blank lines, other sections and their order must stay
  // exactly as they were.
  ConfigurarImpressao dialogo(mensagens_, pasta_, nullptr);
  auto* lista = teste::Filho<QComboBox>(dialogo, "impressora");
  ASSERT_EQ(lista->count(), 2);
  lista->setCurrentText(QString::fromUtf8(kImpressoraPdf));
  teste::Filho<QPushButton>(dialogo, "ok")->click();

  EXPECT_EQ(ImpressoraPadrao(pasta_), kImpressoraPdf);
  std::ifstream in(ini);
  std::stringstream texto;
  texto << in.rdbuf();
  EXPECT_EQ(texto.str(), std::string("; comentário\n[Acesso]\nUsuario=X\n\n[Impressao]\nImpressora=") + kImpressoraPdf +
                             "\n\n[Internet]\nPagina=p\n");
}

TEST_F(ImpressaoQt, ThePendencyListPrintsItsHeaderPageWhenThereIsNoPendency) {
  // The declaration has no pendency, yet the report still prints one header page and shows one box
  // saying so.
  const auto id = teste::InsereDeclaracaoLimpa(banco_.db(), "11222333000181", "202403");
  std::string pagina;
  QuandoAbrir<VisualizarImpressao>([&pagina](VisualizarImpressao& previa) {
    pagina = teste::Filho<QLabel>(previa, "pagina")->text().toStdString();
    teste::Filho<QPushButton>(previa, "fechar")->click();
  });
  ImprimePendencias(banco_.db(), mensagens_, pasta_, id, nullptr);
  EXPECT_EQ(pagina, "Página 1 de 1");
  ASSERT_EQ(ui_.caixas.size(), 1u);
  EXPECT_EQ(ui_.caixas[0].texto, "Não existe Pendência.");
}

TEST_F(ImpressaoQt, ThePendencyListWithoutPrintersSaysSo) {
  DefineListaImpressoras([] { return std::vector<std::string>{}; });
  // No declaration is inserted for id 1, yet the only box is the printer one, with shorter text
  // than ExecutaImpressao shows.
  ImprimePendencias(banco_.db(), mensagens_, pasta_, 1, nullptr);
  ASSERT_EQ(ui_.caixas.size(), 1u);
  EXPECT_EQ(ui_.caixas[0].texto, "Não há impressora instalada.");
}

}  // namespace
}  // namespace korv
