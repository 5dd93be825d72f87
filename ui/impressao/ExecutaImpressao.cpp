/*
 * Chooses how a report is produced and runs it inside a DialogoImpressao. ExecutaImpressao first
 * checks that a printer exists. It then goes to the preview, to a PDF file, or to a system printer
 * named by the default printer. Each route wraps its canvas in CanvasQueCede and composes the
 * report through an Impressora handed to the dialog with acompanha. The PDF and printer routes
 * show an ErroImpressao and turn it into false. The file question can be replaced through
 * DefinePerguntaArquivoPdf.
 */
#include "ui/impressao/ExecutaImpressao.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QStandardPaths>

#include "core/inicio/Inicializacao.h"
#include "core/mensagens/Mensagens.h"
#include "printing/motor/DocumentoPdf.h"
#include "printing/motor/Impressora.h"
#include "ui/impressao/CanvasQt.h"
#include "ui/impressao/Impressoras.h"
#include "ui/impressao/VisualizarImpressao.h"

namespace korv {

namespace {

constexpr const char* kTituloErro = "Atenção!";
// Events are processed at most once per 50 ms of drawing, not on every call.
constexpr qint64 kIntervaloCedeMs = 50;

// Holds a reference to the caller's composition, so it must not outlive the ExecutaImpressao call.
struct Impressao {
  TipoImpressao tipo;
  const ComposicaoRelatorio& compoe;
};

// A function-local static, so a question set by DefinePerguntaArquivoPdf lasts for the whole
// program; while it is empty, the file dialog is used.
PerguntaArquivoPdf& PerguntaDefinida() {
  static PerguntaArquivoPdf pergunta;
  return pergunta;
}

// Hands the window its events every few milliseconds while a report draws,
// so that "&Cancelar" is heard whatever routines the report uses.
class CanvasQueCede : public Canvas {
 public:
  explicit CanvasQueCede(std::unique_ptr<Canvas> destino) : destino_(std::move(destino)) { relogio_.start(); }
  double pageWidth() const override { return destino_->pageWidth(); }
  double pageHeight() const override { return destino_->pageHeight(); }
  const FontMetrics& metrics() const override { return destino_->metrics(); }
  void setFont(const Font& font) override { destino_->setFont(font); }
  const Font& font() const override { return destino_->font(); }
  void drawText(double column, double line, std::string_view text) override {
    // Only text and new pages yield; rules, fonts and finishing pass straight through.
    cede();
    destino_->drawText(column, line, text);
  }
  void drawRule(double line, double fromColumn, double toColumn, double width) override {
    destino_->drawRule(line, fromColumn, toColumn, width);
  }
  void newPage() override {
    cede();
    destino_->newPage();
  }
  void finish() override { destino_->finish(); }
  void abort() override { destino_->abort(); }

 private:
  void cede() {
    // Example: calls 20 ms and 40 ms after the last yield do nothing; the one at 55 ms processes
    // events and restarts the clock.
    if (relogio_.elapsed() < kIntervaloCedeMs) return;
    DialogoImpressao::cede();
    relogio_.restart();
  }

  std::unique_ptr<Canvas> destino_;
  QElapsedTimer relogio_;
};

bool Previsualiza(QWidget* janela, Mensagens& mensagens, const std::filesystem::path& pastaPrograma,
                  const Impressao& impressao) {
  QtFontMetrics metricas;
  auto gravacao = std::make_unique<RecordingCanvas>(metricas);
  // The reference is taken before the move, so the recorded pages stay readable after canvas takes
  // ownership; it is valid while canvas lives.
  auto& paginas = *gravacao;
  CanvasQueCede canvas(std::move(gravacao));
  DialogoImpressao dialogo(
      impressao.tipo,
      [&](DialogoImpressao& d) {
        Impressora impressora(canvas, mensagens);
        d.acompanha(impressora);
        impressao.compoe(impressora);
        // On a cancelled print termina is skipped, so the document is left unfinished.
        if (!impressora.cancelada()) impressora.termina();
      },
      janela);
  // The preview opens only for a complete recording: not after a cancel, and not when the canvas
  // was aborted.
  if (!dialogo.executa() || paginas.aborted()) return false;
  VisualizarImpressao previa(paginas.pages(), mensagens, pastaPrograma, janela);
  previa.exec();
  return true;
}

bool ImprimeEmPdf(QWidget* janela, Mensagens& mensagens, const Impressao& impressao) {
  // The file is asked for before the window opens; declining ends the print with false.
  const auto destino = PerguntaArquivo(janela);
  if (!destino) return false;
  // ImprimePdf opens the file through this factory, which wraps the PDF canvas so that it yields
  // too.
  const AbrePdf abre = [](const std::filesystem::path& arquivo) {
    return std::make_unique<CanvasQueCede>(AbreCanvasPdf(arquivo));
  };
  DialogoImpressao dialogo(
      impressao.tipo,
      [&](DialogoImpressao& d) {
        ImprimePdf(*destino, abre, mensagens, [&](Impressora& impressora) {
          d.acompanha(impressora);
          impressao.compoe(impressora);
        });
      },
      janela);
  try {
    return dialogo.executa();
  } catch (const ErroImpressao& e) {
    // A cancellation reported as kImpressaoCancelada stays silent; any other print error is shown.
    if (e.numero() != kImpressaoCancelada) MostraErroImpressao(mensagens, e);
    return false;
  }
}

bool ImprimeNaImpressora(QWidget* janela, Mensagens& mensagens, const std::string& nome, const Impressao& impressao) {
  CanvasQueCede canvas(AbreCanvasImpressora(nome));
  DialogoImpressao dialogo(
      impressao.tipo,
      [&](DialogoImpressao& d) {
        Impressora impressora(canvas, mensagens);
        d.acompanha(impressora);
        impressao.compoe(impressora);
        if (!impressora.cancelada()) impressora.termina();
      },
      janela);
  try {
    return dialogo.executa();
  } catch (const ErroImpressao& e) {
    // Every print error is shown on this route, including a cancellation, unlike the PDF route.
    MostraErroImpressao(mensagens, e);
    return false;
  }
}

}  // namespace

bool ExecutaImpressao(QWidget* janela, Mensagens& mensagens, const std::filesystem::path& pastaPrograma,
                      TipoImpressao tipo, const ComposicaoRelatorio& compoe, bool previsualiza,
                      const std::function<void()>& semImpressora) {
  // Checked first, so no window opens on a machine without printers.
  if (!ImpressoraInstalada()) {
    if (semImpressora)
      semImpressora();
    else
      mensagens.MostraMensagem("990401", estilo::kCritical, kTituloPrograma);
    return false;
  }
  const Impressao impressao{tipo, compoe};
  // The preview does not look up the default printer here; the user picks the printer inside the
  // preview.
  if (previsualiza) return Previsualiza(janela, mensagens, pastaPrograma, impressao);
  const auto impressora = ImpressoraPadrao(pastaPrograma);
  // kImpressaoPdf is only a name in the printer list, not a system printer, so it takes the file
  // route.
  if (impressora == kImpressoraPdf) return ImprimeEmPdf(janela, mensagens, impressao);
  return ImprimeNaImpressora(janela, mensagens, impressora, impressao);
}

bool ExecutaImpressao(QWidget* janela, Programa& programa, TipoImpressao tipo, const ComposicaoRelatorio& compoe,
                      bool previsualiza, const std::function<void()>& semImpressora) {
  // Same print, with the messages and the program folder taken from the program's state.
  return ExecutaImpressao(janela, programa.mensagens, programa.estado.diretorioPrograma, tipo, compoe, previsualiza,
                          semImpressora);
}

std::optional<std::filesystem::path> PerguntaArquivo(QWidget* janela) {
  // A question set by DefinePerguntaArquivoPdf replaces the dialog completely.
  if (const auto& pergunta = PerguntaDefinida()) return pergunta(janela);
  const auto pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  auto nome = QFileDialog::getSaveFileName(janela, QString::fromUtf8("Salvar como PDF"), pasta,
                                           QString::fromUtf8("Arquivos PDF (*.pdf)"));
  // An empty name means the user closed the dialog without choosing.
  if (nome.isEmpty()) return std::nullopt;
  // Example: "relatorio" becomes "relatorio.pdf", while "A.PDF" is kept as it is.
  if (!nome.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) nome += QStringLiteral(".pdf");
  return std::filesystem::path(nome.toStdString());
}

void DefinePerguntaArquivoPdf(PerguntaArquivoPdf pergunta) { PerguntaDefinida() = std::move(pergunta); }

void MostraErroImpressao(Mensagens& mensagens, const ErroImpressao& erro) {
  // kErroImpressora gets the fixed message; any other error shows its own what() text.
  if (erro.numero() == kErroImpressora)
    mensagens.MostraMensagem("990482", estilo::kCritical, kTituloErro);
  else
    mensagens.MostraTexto(erro.what(), estilo::kCritical, kTituloErro);
}

}  // namespace korv
