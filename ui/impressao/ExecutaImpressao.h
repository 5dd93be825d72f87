#pragma once
// How a screen prints a report: the printer check, the window "Impressão"
// while the report is composed, then either the preview "Visualizar
// Impressão" or the default printer directly (the toolbar's print).
#include <filesystem>
#include <functional>
#include <optional>

#include "printing/motor/Canvas.h"
#include "ui/impressao/DialogoImpressao.h"

class QWidget;

namespace korv {

class Impressora;
class Mensagens;
struct Programa;

using ComposicaoRelatorio = std::function<void(Impressora&)>;

// With `previsualiza` the report is composed and shown in the preview;
// otherwise it goes straight to the default printer. Without printers,
// `semImpressora` shows the report's own notice; without one, message
// "990401" with the error icon.
// True when the report was shown or printed; false when there is no printer,
// the user cancelled or the print failed (the failure has been shown).
// Anything else the report throws goes on to the caller.
bool ExecutaImpressao(QWidget* janela, Mensagens& mensagens, const std::filesystem::path& pastaPrograma,
                      TipoImpressao tipo, const ComposicaoRelatorio& compoe, bool previsualiza = true,
                      const std::function<void()>& semImpressora = {});
bool ExecutaImpressao(QWidget* janela, Programa& programa, TipoImpressao tipo, const ComposicaoRelatorio& compoe,
                      bool previsualiza = true, const std::function<void()>& semImpressora = {});

// The destination of a print to the PDF printer, asked with a file dialog;
// tests put their own question here.
using PerguntaArquivoPdf = std::function<std::optional<std::filesystem::path>(QWidget* janela)>;
std::optional<std::filesystem::path> PerguntaArquivo(QWidget* janela);
void DefinePerguntaArquivoPdf(PerguntaArquivoPdf pergunta);

// The printer's error as the print engine tells it: "990482" for the
// printer's own, the description for any other.
void MostraErroImpressao(Mensagens& mensagens, const ErroImpressao& erro);

}  // namespace korv
