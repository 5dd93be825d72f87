/*
 * Tests ImprimePdf, which composes a report through a callback into a canvas opened by an AbrePdf
 * factory and returns the page count. The canvas is opened on another file in the destination's
 * folder, and only a finished document ends up under the destination name. A composition error, a
 * cancellation, a failing finish or a failing open must each throw ErroImpressao and leave the
 * folder empty. A missing or read-only folder must produce an error naming the destination path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "printing/motor/DocumentoPdf.h"
#include "printing/motor/RecordingCanvas.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/PdfTexto.h"
#include "tests/support/SemPermissao.h"

namespace korv::teste {
namespace {

namespace fs = std::filesystem;

std::string Le(const fs::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::ostringstream texto;
  texto << in.rdbuf();
  return texto.str();
}

// File names directly inside `pasta`, used to prove nothing but the expected file remains.
std::vector<std::string> Arquivos(const fs::path& pasta) {
  std::vector<std::string> nomes;
  for (const auto& entrada : fs::directory_iterator(pasta)) nomes.push_back(entrada.path().filename().string());
  return nomes;
}

// Two pages, the second with its text at column 3, so page breaks and columns show in the text
// output.
void DuasPaginas(Impressora& imp) {
  imp.imprime("primeira");
  imp.novaPagina();
  imp.posiciona(3, 0);
  imp.imprime("segunda");
}

TEST(ImprimePdf, GravaComOutroNomeERenomeiaAoTerminar) {
  const auto pasta = PastaTemporaria("pdf-ok");
  const auto destino = pasta / "relatorio.pdf";
  FakeUserInterface ui;
  fs::path temporario;
  // Records the path the factory was asked to open, so the test can check it differs from the
  // destination.
  const AbrePdf abre = [&temporario](const fs::path& arquivo) {
    temporario = arquivo;
    return AbrePdfTexto()(arquivo);
  };

  // Two pages composed, so 2 is returned.
  EXPECT_EQ(ImprimePdf(destino, abre, ui, DuasPaginas), 2);
  EXPECT_EQ(temporario.parent_path(), pasta);
  EXPECT_NE(temporario.extension(), ".pdf");
  EXPECT_EQ(Le(destino), "primeira\n\f\n   segunda\n");
  // Only the renamed destination remains, with no temporary file left behind.
  EXPECT_EQ(Arquivos(pasta), std::vector<std::string>{"relatorio.pdf"});
}

TEST(ImprimePdf, FalhaOuCancelamentoNaoDeixaArquivo) {
  struct CanvasFimFalho : RecordingCanvas {
    using RecordingCanvas::RecordingCanvas;
    void finish() override { throw ErroImpressao(61, "sem espaço"); }
  };
  // Static, so the capture-less factory lambda below can reach it and it outlives every canvas.
  static const MonospaceMetrics metricas;
  const struct {
    const char* nome;
    AbrePdf abre;
    std::function<void(Impressora&)> compoe;
    int numero;
    // Cases: the composition throws midway, the report is cancelled, finish throws, and the
    // factory throws. The last two must name the destination file in the description.
    const char* trecho;  // of the error's description
  } casos[] = {
      {"o relatório falha", AbrePdfTexto(),
       [](Impressora& i) {
         i.imprime("meio");
         throw ErroImpressao(57, "falhou no meio");
       },
       57, "falhou no meio"},
      {"o relatório é cancelado", AbrePdfTexto(), [](Impressora& i) { i.CancelaImpressao(); }, kImpressaoCancelada,
       "cancelada"},
      {"o arquivo não se completa",
       [](const fs::path&) -> std::unique_ptr<Canvas> { return std::make_unique<CanvasFimFalho>(metricas); },
       DuasPaginas, 61, "relatorio.pdf"},
      {"o arquivo não abre", [](const fs::path&) -> std::unique_ptr<Canvas> { throw ErroImpressao(70, "negado"); },
       DuasPaginas, 70, "relatorio.pdf"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto pasta = PastaTemporaria("pdf-falha");
    FakeUserInterface ui;
    try {
      ImprimePdf(pasta / "relatorio.pdf", c.abre, ui, c.compoe);
      ADD_FAILURE() << "sem erro";
    } catch (const ErroImpressao& e) {
      EXPECT_EQ(e.numero(), c.numero);
      EXPECT_NE(std::string(e.what()).find(c.trecho), std::string::npos) << e.what();
    }
    // Whatever failed, the folder is left empty.
    EXPECT_TRUE(Arquivos(pasta).empty());
  }
}

TEST(ImprimePdf, PastaAusenteOuSemPermissaoNomeiamOCaminho) {
  FakeUserInterface ui;
  // The destination's parent folder does not exist: the error is code 76 and names the full path.
  const auto ausente = PastaTemporaria("pdf-ausente") / "nao-existe" / "r.pdf";
  try {
    ImprimePdf(ausente, AbrePdfTexto(), ui, DuasPaginas);
    ADD_FAILURE() << "sem erro";
  } catch (const ErroImpressao& e) {
    EXPECT_EQ(e.numero(), 76);
    EXPECT_NE(std::string(e.what()).find(ausente.string()), std::string::npos) << e.what();
  }

  const auto protegida = PastaTemporaria("pdf-protegida");
  // Read and execute only, so no file can be created in the folder.
  fs::permissions(protegida, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const auto resultado = RodaSemPermissao([&protegida] {
    FakeUserInterface ui;
    try {
      ImprimePdf(protegida / "r.pdf", AbrePdfTexto(), ui, DuasPaginas);
      return std::string("gravou");
    } catch (const ErroImpressao& e) {
      return std::to_string(e.numero()) + " " + e.what();
    }
  });
  // Restores write permission before checking, so the folder stays removable whatever the results.
  fs::permissions(protegida, fs::perms::owner_all);
  // Expects code 70 at the start of the "number description" string, and the path in the text.
  EXPECT_EQ(resultado.substr(0, 3), "70 ") << resultado;
  EXPECT_NE(resultado.find((protegida / "r.pdf").string()), std::string::npos) << resultado;
  EXPECT_TRUE(Arquivos(protegida).empty());
}

}  // namespace
}  // namespace korv::teste
