// Reports drawn through the Qt canvas into PDF files, read back with poppler's tools.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "printing/motor/Impressora.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/SemPermissao.h"
#include "tests/support/TelaQt.h"
#include "ui/impressao/CanvasQt.h"

namespace korv {
namespace {

// The timeout of 30000 ms is 30 seconds. EXPECT rather than ASSERT lets the caller go on with
// whatever output was produced, and a non-zero exit prints the program's stderr.
std::string Roda(const QString& programa, const QStringList& argumentos) {
  QProcess processo;
  processo.start(programa, argumentos);
  EXPECT_TRUE(processo.waitForFinished(30000)) << programa.toStdString();
  EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
  return processo.readAllStandardOutput().toStdString();
}

// Splits on '\n' and strips trailing spaces from each line. A final piece with no closing newline
// is not returned.
std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::string linha;
  for (const char c : texto) {
    if (c == '\n') {
      while (!linha.empty() && linha.back() == ' ') linha.pop_back();
      linhas.push_back(linha);
      linha.clear();
    } else {
      linha += c;
    }
  }
  return linhas;
}

// The text lines as pdftotext lays them out (or, `modo` "-raw", in the order
// the file holds them), blank ones dropped.
std::vector<std::string> TextoPdf(const std::filesystem::path& pdf, const QString& modo = "-layout") {
  std::vector<std::string> linhas;
  // The "-" argument sends pdftotext's text to stdout, where Roda collects it.
  for (auto& l : Linhas(Roda("pdftotext", {modo, QString::fromStdString(pdf.string()), "-"}))) {
    // pdftotext starts each new page with a form feed. Stripping it keeps a page's first line
    // comparable and stops a bare form feed from counting as a line.
    if (!l.empty() && l.front() == '\f') l.erase(0, 1);
    if (!l.empty()) linhas.push_back(l);
  }
  return linhas;
}

struct Palavra {
  double xMin, yMin, xMax, yMax;
  std::string texto;
};

// pdftotext -bbox writes HTML with one <word> element per word and its box in PDF points. The word
// text is captured as it appears in that HTML.
std::vector<Palavra> Palavras(const std::filesystem::path& pdf) {
  const auto html = QString::fromStdString(Roda("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"}));
  static const QRegularExpression palavra(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<Palavra> palavras;
  for (auto it = palavra.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    palavras.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                        m.captured(4).toDouble(), m.captured(5).toStdString()});
  }
  return palavras;
}

class CanvasPdfQt : public ::testing::Test {
 protected:
  // Runs once for the whole suite, before its first test.
  static void SetUpTestSuite() { teste::CriaAplicacao(); }

  // termina is called after the composer so that the file is complete before the test reads pdf_.
  void Imprime(const std::function<void(Impressora&)>& compoe) {
    auto canvas = AbreCanvasPdf(pdf_);
    Impressora impressora(*canvas, ui_);
    compoe(impressora);
    impressora.termina();
  }

  // Each test builds its own fixture, so pdf_ is the same path inside the folder PastaTemporaria
  // returns.
  std::filesystem::path pasta_ = teste::PastaTemporaria("canvas-pdf-qt");
  std::filesystem::path pdf_ = pasta_ / "relatorio.pdf";
  teste::FakeUserInterface ui_;
};

TEST_F(CanvasPdfQt, LinesReadInOrderWithAccentsAndRealBoldFaces) {
  Imprime([](Impressora& i) {
    // Drawn out of reading order on purpose: the right-aligned page number first.
    i.fonte("Courier New", 11, true);
    i.posiciona(0, 2);
    i.AjustaDireita("Página 1", 3);
    i.posiciona(7, 2);
    i.escreve("RELAÇÃO DE PENDÊNCIAS");
    i.posiciona(7, 4);
    i.fonte("Courier New", 10, false);
    i.escreve("ERRO = ");
    i.negrito(true);
    i.escreve("IMPEDE ");
    i.negrito(false);
    i.imprime("a importação da declaração.");
    i.posiciona(7, 6);
    i.fonte("Times New Roman", 12, false);
    i.imprime("Atenção: às vezes ção");
    i.fonte("Arial", 12, true);
    i.posiciona(7, 8);
    i.imprime("Situação Normal");
  });

  const auto linhas = TextoPdf(pdf_);
  // On failure, the whole layout output is printed so every line can be seen.
  ASSERT_EQ(linhas.size(), 4u) << Roda("pdftotext", {"-layout", QString::fromStdString(pdf_.string()), "-"});
  EXPECT_TRUE(QString::fromStdString(linhas[0]).contains(
      QRegularExpression(QString::fromUtf8("^\\s*RELAÇÃO DE PENDÊNCIAS\\s+Página 1$"))))
      << linhas[0];
  EXPECT_NE(linhas[1].find("ERRO = IMPEDE a importação da declaração."), std::string::npos) << linhas[1];
  EXPECT_NE(linhas[2].find("Atenção: às vezes ção"), std::string::npos) << linhas[2];
  EXPECT_NE(linhas[3].find("Situação Normal"), std::string::npos) << linhas[3];
  // "-raw" follows the order in which the text is stored in the file. The page number was drawn
  // first, yet it must come after the title.
  EXPECT_EQ(TextoPdf(pdf_, "-raw").front(), "RELAÇÃO DE PENDÊNCIAS Página 1") << "runs held in reading order";

  const auto fontes = Roda("pdffonts", {QString::fromStdString(pdf_.string())});
  // The trailing space picks out the regular face, so that "LiberationMono" is not matched inside
  // "LiberationMono-Bold".
  for (const char* face : {"LiberationMono ", "LiberationMono-Bold", "LiberationSerif ", "LiberationSans-Bold"})
    EXPECT_NE(fontes.find(face), std::string::npos) << face << '\n' << fontes;
  // Every face embedded, with its Unicode map, and none drawn as outlines.
  for (const auto& linha : Linhas(fontes)) {
    if (linha.find("Liberation") == std::string::npos) continue;
    std::vector<std::string> colunas;
    std::stringstream campos(linha);
    for (std::string c; campos >> c;) colunas.push_back(c);
    ASSERT_GE(colunas.size(), 6u) << linha;
    // In pdffonts output, name and type may contain spaces, so columns are counted from the end:
    // the last two are the object number and generation, then uni, sub and emb. That makes emb the
    // fifth from the end and uni the third.
    EXPECT_EQ(colunas[colunas.size() - 5], "yes") << "embutida: " << linha;
    EXPECT_EQ(colunas[colunas.size() - 3], "yes") << "mapa Unicode: " << linha;
  }
  EXPECT_EQ(fontes.find("Type 3"), std::string::npos) << fontes;
}

// The longest pages the reports lay out stay inside the printable area.
TEST_F(CanvasPdfQt, TheReportsExtremesStayInsideThePrintableArea) {
  // The first page has 77 lines at 9 points, each "linha n" followed by 83 'x'. After a page break
  // come 60 bold 10-point lines of 7 blanks and 85 'W'.
  Imprime([](Impressora& i) {
    i.fonte("Courier New", 9, false);
    for (int n = 1; n <= 77; ++n) i.imprime("linha " + std::to_string(n) + std::string(83, 'x'));
    i.novaPagina();
    i.fonte("Courier New", 10, true);
    for (int n = 0; n < 60; ++n) i.imprime("       " + std::string(85, 'W'));
  });

  constexpr double kLargura = 595.28, kAltura = 841.89, kMargemX = 18, kMargemY = 21.6;
  const auto palavras = Palavras(pdf_);
  ASSERT_FALSE(palavras.empty());
  for (const auto& p : palavras) {
    // The 0.01 tolerance absorbs rounding in the coordinates pdftotext prints.
    EXPECT_GE(p.xMin, kMargemX - 0.01) << p.texto;
    EXPECT_LE(p.xMax, kLargura - kMargemX + 0.01) << p.texto;
    EXPECT_GE(p.yMin, kMargemY - 0.01) << p.texto;
    EXPECT_LE(p.yMax, kAltura - kMargemY + 0.01) << p.texto;
  }
  const auto texto = Roda("pdftotext", {"-layout", QString::fromStdString(pdf_.string()), "-"});
  // The 77th line must appear whole, so the last line of the fuller page was neither cut off nor
  // dropped.
  EXPECT_NE(texto.find("linha 77" + std::string(83, 'x')), std::string::npos);
}

TEST_F(CanvasPdfQt, AbortLeavesNoFile) {
  auto canvas = AbreCanvasPdf(pdf_);
  canvas->drawText(0, 0, "rascunho");
  canvas->newPage();
  canvas->drawText(0, 0, "rascunho");
  // After abort, finish leaves no file, even though two pages had been drawn.
  canvas->abort();
  canvas->finish();
  EXPECT_FALSE(std::filesystem::exists(pdf_));
}

TEST_F(CanvasPdfQt, FileFailuresBecomePrintErrorsWithTheirNumbers) {
  struct Caso {
    const char* nome;
    std::function<std::string()> tenta;
    int numero;
    const char* motivo;
  };
  // The path is captured by copy, because the returned closure runs later, inside the case loop.
  const auto tentaAbrir = [](std::filesystem::path arquivo) {
    return [arquivo] {
      try {
        AbreCanvasPdf(arquivo)->finish();
        return std::string("sem erro");
      } catch (const ErroImpressao& e) {
        // The error number and message are joined into one string, so each case is checked with a
        // single comparison.
        return std::to_string(e.numero()) + " " + e.what();
      }
    };
  };
  const auto somenteLeitura = pasta_ / "somente-leitura";
  std::filesystem::create_directory(somenteLeitura);
  // The folder gets read and execute bits but no write bit, so a file cannot be created inside it.
  std::filesystem::permissions(somenteLeitura, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                   std::filesystem::perms::others_read |
                                                   std::filesystem::perms::others_exec);
  const std::vector<Caso> casos = {
      {"pasta inexistente", tentaAbrir(pasta_ / "nao-existe" / "a.pdf"), 76, "a pasta não existe."},
      {"sem permissão", [&] { return teste::RodaSemPermissao(tentaAbrir(somenteLeitura / "a.pdf")); }, 70,
       "permissão negada."},
      // The device takes the file's opening and refuses every byte.
      {"disco cheio", tentaAbrir("/dev/full"), 61, "disco cheio."},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    EXPECT_EQ(caso.tenta(), std::to_string(caso.numero) + " " + caso.motivo);
  }
  // The "disco cheio" case must not have removed /dev/full.
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  // The refused attempt left no partial file behind.
  EXPECT_TRUE(std::filesystem::is_empty(somenteLeitura));
}

}  // namespace
}  // namespace korv
