/*
 * Supplies the printer list, the chosen default, and a canvas that prints on a system printer. The
 * list comes from Qt's printer info with the PDF name appended, unless tests set one with
 * DefineListaImpressoras. ImpressoraPadrao reads the choice from the settings file.
 * GravaImpressoraPadrao writes it by rewriting the ini through a temporary file. CanvasImpressora
 * records pages and replays them onto a QPrinter only when finish is called.
 */
#include "ui/impressao/Impressoras.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/estado/EstadoPrograma.h"
#include "core/platform/Settings.h"
#include "printing/motor/RecordingCanvas.h"
#include "ui/impressao/CanvasQt.h"

namespace korv {

namespace {

constexpr const char* kSecao = "Impressao";
constexpr const char* kChave = "Impressora";

ListaImpressoras& ListaDefinida() {
  static ListaImpressoras lista;
  return lista;
}

std::vector<std::string> ImpressorasDoSistema() {
  std::vector<std::string> nomes;
  for (const auto& nome : QPrinterInfo::availablePrinterNames()) nomes.push_back(nome.toStdString());
  // The PDF name is appended after the system's printers, so this list is never empty and the PDF
  // name comes last.
  nomes.push_back(kImpressoraPdf);
  return nomes;
}

std::string PadraoDoSistema() {
  const auto lista = ListaDefinida();
  // While a test list is set, the system default is ignored, so the default falls back to the
  // saved choice or the list's first name.
  return lista ? std::string() : QPrinterInfo::defaultPrinterName().toStdString();
}

// Sets one key of an ini file, keeping every other line as it was.
void GravaValor(const std::filesystem::path& arquivo, const std::string& secao, const std::string& chave,
                const std::string& valor) {
  // A missing file reads as no lines, so the section and key are created from scratch.
  std::vector<std::string> linhas;
  {
    std::ifstream in(arquivo);
    for (std::string linha; std::getline(in, linha);) linhas.push_back(linha);
  }
  // Drops a trailing \r and surrounding spaces or tabs, so CRLF files and indented lines still
  // match; "  Impressora = X\r" becomes "Impressora = X".
  const auto apara = [](std::string s) {
    if (!s.empty() && s.back() == '\r') s.pop_back();
    const auto i = s.find_first_not_of(" \t");
    const auto f = s.find_last_not_of(" \t");
    return i == std::string::npos ? std::string() : s.substr(i, f - i + 1);
  };
  const std::string cabecalho = "[" + secao + "]";
  const std::string nova = chave + "=" + valor;
  auto secaoIni = std::find_if(linhas.begin(), linhas.end(), [&](const auto& l) { return apara(l) == cabecalho; });
  if (secaoIni == linhas.end()) {
    // A blank line separates the new section from a non-blank last line.
    if (!linhas.empty() && !apara(linhas.back()).empty()) linhas.push_back("");
    linhas.push_back(cabecalho);
    linhas.push_back(nova);
  } else {
    // The section ends at the next line starting with "[" or at the end of the file.
    auto fim = std::find_if(secaoIni + 1, linhas.end(), [&](const auto& l) { return apara(l).starts_with("["); });
    // Only keys inside this section match; spacing around the key is ignored, so "Impressora =X"
    // matches.
    auto existente = std::find_if(secaoIni + 1, fim, [&](const auto& l) {
      const auto t = apara(l);
      const auto eq = t.find('=');
      return eq != std::string::npos && apara(t.substr(0, eq)) == chave;
    });
    // An existing key's line is replaced whole; a missing key is inserted at the end of the
    // section, just before the next header.
    if (existente != fim)
      *existente = nova;
    else
      linhas.insert(fim, nova);
  }
  // The lines are written to a sibling ".novo" file and renamed over the original, so a failed
  // write leaves the old settings file as it was.
  const auto temporario = std::filesystem::path(arquivo).concat(".novo");
  {
    std::ofstream out(temporario, std::ios::trunc);
    for (const auto& l : linhas) out << l << '\n';
    out.flush();
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(temporario, ec);
      throw std::runtime_error("Não foi possível gravar o arquivo de configuração " + arquivo.string() + ".");
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporario, arquivo, ec);
  if (ec) {
    std::filesystem::remove(temporario, ec);
    throw std::runtime_error("Não foi possível gravar o arquivo de configuração " + arquivo.string() + ".");
  }
}

class SaidaImpressora : public SaidaImpressao {
 public:
  explicit SaidaImpressora(const std::string& nome)
      : impressora_(QPrinterInfo::printerInfo(QString::fromStdString(nome)), QPrinter::HighResolution), nome_(nome) {
    // A4 portrait with margins of 18 pt at the sides and 21.6 pt at top and bottom, which is 0.25
    // in and 0.3 in.
    impressora_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(18, 21.6, 18, 21.6), QPageLayout::Point));
    impressora_.setDocName(QStringLiteral("KORV Mensal 3.8"));
  }
  QPagedPaintDevice& dispositivo() override { return impressora_; }
  std::string nome() const override { return nome_; }
  void conclui(bool) override {}
  void abandona() noexcept override { impressora_.abort(); }

 private:
  QPrinter impressora_;
  std::string nome_;
};

// Records the document and paints it on the printer when it finishes.
class CanvasImpressora : public RecordingCanvas {
 public:
  explicit CanvasImpressora(std::string nome) : RecordingCanvas(metricas_), nome_(std::move(nome)) {}
  void finish() override {
    // A second finish, or one after abort, sends nothing, so a document is printed at most once.
    if (finished() || aborted()) return;
    RecordingCanvas::finish();
    // The QPrinter is created only here, after recording ends, so an aborted document never opens
    // a print job.
    CanvasQt destino(std::make_unique<SaidaImpressora>(nome_));
    Replay(pages(), destino);
  }

 private:
  QtFontMetrics metricas_;
  std::string nome_;
};

}  // namespace

std::vector<std::string> Impressoras() {
  const auto& lista = ListaDefinida();
  // An empty test function tests false, so the system list is used.
  return lista ? lista() : ImpressorasDoSistema();
}

void DefineListaImpressoras(ListaImpressoras lista) { ListaDefinida() = std::move(lista); }

bool ImpressoraInstalada() { return !Impressoras().empty(); }

std::string ImpressoraPadrao(const std::filesystem::path& pastaPrograma) {
  const auto lista = Impressoras();
  // With no printers there is no default at all.
  if (lista.empty()) return {};
  const auto instalada = [&lista](const std::string& nome) {
    // An empty name never counts as installed.
    return !nome.empty() && std::find(lista.begin(), lista.end(), nome) != lista.end();
  };
  const auto arquivo = pastaPrograma / kArquivoConfiguracao;
  // Without a settings file, the lookup goes straight to the system default.
  if (std::filesystem::exists(arquivo)) {
    const auto escolhida = Settings::Load(arquivo).value(kSecao, kChave, "");
    if (instalada(escolhida)) return escolhida;
  }
  if (const auto sistema = PadraoDoSistema(); instalada(sistema)) return sistema;
  // Example: a saved "X" no longer in the list, with no listed system default, gives the list's
  // first name.
  return lista.front();
}

void GravaImpressoraPadrao(const std::filesystem::path& pastaPrograma, const std::string& nome) {
  std::string valor;
  // Drops control characters below 0x20, such as a newline, so the name stays on one ini line.
  std::copy_if(nome.begin(), nome.end(), std::back_inserter(valor),
               [](char c) { return static_cast<unsigned char>(c) >= 0x20; });
  GravaValor(pastaPrograma / kArquivoConfiguracao, kSecao, kChave, valor);
}

std::unique_ptr<Canvas> AbreCanvasImpressora(const std::string& nome) {
  return std::make_unique<CanvasImpressora>(nome);
}

}  // namespace korv
