#pragma once
// The canvas on a Qt paged device: a PDF file or a printer. A page's runs are
// kept until the page ends and then painted in reading order; the device
// streams each page out, so a long report does not grow in memory.
#include <QPainter>
#include <filesystem>
#include <memory>

#include "printing/motor/Canvas.h"
#include "printing/motor/RecordingCanvas.h"
#include "ui/impressao/FontesQt.h"

class QPagedPaintDevice;

namespace korv {

// Where a canvas paints, and how that ends. Each step throws ErroImpressao.
class SaidaImpressao {
 public:
  virtual ~SaidaImpressao() = default;
  virtual QPagedPaintDevice& dispositivo() = 0;
  virtual std::string nome() const = 0;
  // After each page: fails as soon as the output has failed.
  virtual void verifica() {}
  // After the painter ended, well or not.
  virtual void conclui(bool pintorTerminou) = 0;
  // Nothing may remain; never throws.
  virtual void abandona() noexcept = 0;
};

class CanvasQt : public Canvas {
 public:
  explicit CanvasQt(std::unique_ptr<SaidaImpressao> saida);
  ~CanvasQt() override;

  double pageWidth() const override { return largura_; }
  double pageHeight() const override { return altura_; }
  const FontMetrics& metrics() const override { return metricas_; }
  void setFont(const Font& font) override { fonte_ = font; }
  const Font& font() const override { return fonte_; }
  void drawText(double column, double line, std::string_view text) override;
  void drawRule(double line, double fromColumn, double toColumn, double width) override;
  void newPage() override;
  void finish() override;
  void abort() override;

 private:
  void pintaPagina();

  std::unique_ptr<SaidaImpressao> saida_;
  QtFontMetrics metricas_;
  QPainter pintor_;
  double largura_ = 0;
  double altura_ = 0;
  Font fonte_;
  RecordedPage pagina_;
  bool aberto_ = false;
};

// The PDF file opener: A4 with the canvas margins. A file that fails is removed.
std::unique_ptr<Canvas> AbreCanvasPdf(const std::filesystem::path& arquivo);

// A failure on the file, described by its cause in Portuguese (the caller names the file).
ErroImpressao ErroArquivo(int erroSistema, const std::filesystem::path& arquivo);

}  // namespace korv
