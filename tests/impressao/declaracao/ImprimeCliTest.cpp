/*
 * Tests the command-line printing entry points Imprime and ListaDebitosImpressao against a test
 * database. The fixture seeds a HEADER row, the program folder's accounts and one clean
 * declaration. It injects through `abre` a canvas factory whose canvas writes its pages as plain
 * text when finished, so each test reads the output file as text. The `imprime` helper runs
 * Imprime with in-memory output and error streams and returns the exit code with both streams.
 * Tests check the written order, the debit selection, refusals that leave no file, and a factory
 * that throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/Imprime.h"
#include "core/estado/EstadoPrograma.h"
#include "tests/impressao/declaracao/DeclaracaoImpressa.h"
#include "tests/support/PastaPrograma.h"

namespace korv::teste {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// A "PDF" that is its pages' text, written when the document is finished.
class CanvasArquivo : public RecordingCanvas {
 public:
  // Writes one byte as soon as the canvas is opened, so the file exists before any page is
  // finished; a test that then finds nothing at the path knows the file was removed or never
  // opened.
  explicit CanvasArquivo(fs::path arquivo) : RecordingCanvas(metricas_), arquivo_(std::move(arquivo)) {
    std::ofstream(arquivo_).put(' ');
  }
  // Truncates the placeholder byte, then writes each page's lines one per text line and ends every
  // page with a form feed, so page breaks can be seen in the text.
  void finish() override {
    std::ofstream saida(arquivo_, std::ios::trunc);
    for (const auto& pagina : pages()) {
      for (const auto& linha : PageText(pagina)) saida << linha << '\n';
      saida << '\f';
    }
  }

 private:
  MonospaceMetrics metricas_;
  fs::path arquivo_;
};

// Reads the whole file into one string; a missing file gives an empty string.
std::string Le(const fs::path& arquivo) {
  std::ifstream entrada(arquivo);
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// Result of one Imprime call: exit code plus everything written to the output and error streams.
struct Saida {
  int codigo;
  std::string saida;
  std::string erros;
};

class ImprimeCliTest : public ::testing::Test {
 protected:
  BancoTeste banco;
  fs::path pdf = PastaTemporaria("imprime") / "decl.pdf";
  // Declaration of the declaring CNPJ for period 201408, used by every test in this fixture.
  std::int64_t declaracao = InsereDeclaracaoLimpa(banco.db(), kCnpjDeclarante, "201408");
  // Default factory: each opened path gets a CanvasArquivo. A test can replace it before calling
  // `imprime`.
  AbrePdf abre = [](const fs::path& arquivo) { return std::make_unique<CanvasArquivo>(arquivo); };

  // Leaves exactly one HEADER row with the version key and exercise year 2025, and creates the
  // accounts, before any test calls Imprime on the folder.
  ImprimeCliTest() {
    banco.db().execute("DELETE FROM HEADER");
    banco.db().execute("INSERT INTO HEADER (Versao, AnoExercicio) VALUES (?, '2025')", {kChaveVersao});
    CriaContas(banco.pasta());
  }
  // An empty `debitos` prints the whole declarations; a vector restricts printing to those debit
  // ids, in the given order.
  Saida imprime(const std::vector<std::int64_t>& ids, std::optional<std::vector<std::int64_t>> debitos = {}) {
    std::ostringstream saida, erros;
    const int codigo = Imprime(banco.pasta(), ids, pdf, debitos, abre, saida, erros);
    return {codigo, saida.str(), erros.str()};
  }
};

TEST_F(ImprimeCliTest, WritesTheDeclarationsAndTellsPathAndPages) {
  const auto outra = InsereDeclaracaoLimpa(banco.db(), "11222333000262", "201408");
  // Ids are passed with `outra` first, so its CNPJ must come first in the text.
  const auto r = imprime({outra, declaracao});
  EXPECT_EQ(r.codigo, 0) << r.erros;
  // On success the output is exactly the absolute path, a tab and the page count (4 here), ending
  // with a newline.
  EXPECT_EQ(r.saida, fs::absolute(pdf).string() + "\t4\n");
  const auto texto = Le(pdf);
  EXPECT_LT(texto.find("11.222.333/0002-62"), texto.find("11.222.333/0001-81"));
  // No temporary file is left beside the result.
  EXPECT_FALSE(fs::exists(pdf.string() + ".tmp"));
}

TEST_F(ImprimeCliTest, ChosenDebitsInTheirOrder) {
  const auto a = InsereDebito(banco.db(), declaracao, "1", "07", "217201");
  const auto b = InsereDebito(banco.db(), declaracao, "1", "07", "585601");
  InsereDebito(banco.db(), declaracao, "1", "01", "236201");
  // Only b and a are chosen, b first; the third debit must not print.
  const auto r = imprime({declaracao}, std::vector<std::int64_t>{b, a});
  ASSERT_EQ(r.codigo, 0) << r.erros;
  const auto texto = Le(pdf);
  EXPECT_LT(texto.find("5856-01"), texto.find("2172-01"));
  EXPECT_THAT(texto, Not(HasSubstr("2362-01")));
}

// Each refusal must exit with 1, explain itself on the error stream, write nothing to the output
// stream and create no file.
TEST_F(ImprimeCliTest, RefusalsWriteNoFile) {
  const auto outra = InsereDeclaracaoLimpa(banco.db(), "11222333000262", "201408");
  const auto alheio = InsereDebito(banco.db(), outra, "1", "07", "217201");
  struct Caso {
    const char* nome;
    std::vector<std::int64_t> ids;
    std::optional<std::vector<std::int64_t>> debitos;
    const char* mensagem;
  };
  // One missing id among valid ones, a debit belonging to another declaration, and a debit list
  // given with two declarations.
  const std::vector<Caso> casos = {
      {"unknown declaration", {declaracao, 999}, std::nullopt, "não existe a declaração 999"},
      {"debit of another declaration", {declaracao}, std::vector<std::int64_t>{alheio}, "não é da declaração"},
      {"debits with several declarations",
       {declaracao, outra},
       std::vector<std::int64_t>{alheio},
       "--debitos vale para uma declaração só"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const auto r = imprime(caso.ids, caso.debitos);
    EXPECT_EQ(r.codigo, 1);
    EXPECT_THAT(r.erros, HasSubstr(caso.mensagem));
    EXPECT_TRUE(r.saida.empty());
    EXPECT_FALSE(fs::exists(pdf));
  }
}

TEST_F(ImprimeCliTest, UnwritableFileIsToldAndLeavesNothing) {
  // The factory fails to open with code 76. The CLI must report that the file was not written and
  // leave no file.
  abre = [](const fs::path&) -> std::unique_ptr<Canvas> { throw ErroImpressao(76, "Caminho não encontrado"); };
  const auto r = imprime({declaracao});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_THAT(r.erros, HasSubstr("não foi gravado"));
  EXPECT_FALSE(fs::exists(pdf));
}

// Listing format is id, receita code split as "2209-01", type (type "2" shows as "Quotas"), period
// name and amount (123456 cents as "1.234,56"), separated by tabs.
TEST_F(ImprimeCliTest, ListsTheDebitsToChooseFrom) {
  const auto d = InsereDebito(banco.db(), declaracao, "2", "01", "220901",
                              {{"No_Pa", "2º Trimestre/2014"}, {"Va_Debito", Money::FromCents(123456)}});
  std::ostringstream saida, erros;
  EXPECT_EQ(ListaDebitosImpressao(banco.pasta(), declaracao, saida, erros), 0);
  EXPECT_EQ(saida.str(), std::to_string(d) + "\t2209-01\tQuotas\t2º Trimestre/2014\t1.234,56\n");
  std::ostringstream nada;
  // An unknown declaration returns 1 and writes nothing to the output.
  EXPECT_EQ(ListaDebitosImpressao(banco.pasta(), 999, nada, erros), 1);
  EXPECT_TRUE(nada.str().empty());
}

}  // namespace
}  // namespace korv::teste
