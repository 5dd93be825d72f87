#pragma once
// A canvas that keeps its pages as positioned text runs and rules: for tests,
// which read each page as text, and for the preview, which paints the pages
// it shows and replays them on a printer or a PDF file.
#include <string>
#include <vector>

#include "printing/motor/Canvas.h"

namespace korv {

// A fixed-pitch model: every character is size/10 cells wide and a line is
// the line spacing of a 10-point Liberation Mono scaled to the size.
class MonospaceMetrics : public FontMetrics {
 public:
  double textWidth(const Font& font, std::string_view text) const override;
  double lineHeight(const Font& font) const override;
};

struct RecordedRun {
  double column = 0;
  double line = 0;
  Font font;
  std::string text;
};

struct RecordedRule {
  double line = 0;
  double fromColumn = 0;
  double toColumn = 0;
  double width = 0;
};

struct RecordedPage {
  std::vector<RecordedRun> runs;
  std::vector<RecordedRule> rules;
};

class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(const FontMetrics& metrics, double pageWidth = kA4PageWidth,
                           double pageHeight = kA4PageHeight);
  double pageWidth() const override { return pageWidth_; }
  double pageHeight() const override { return pageHeight_; }
  const FontMetrics& metrics() const override { return metrics_; }
  void setFont(const Font& font) override { font_ = font; }
  const Font& font() const override { return font_; }
  void drawText(double column, double line, std::string_view text) override;
  void drawRule(double line, double fromColumn, double toColumn, double width) override;
  void newPage() override;
  void finish() override { finished_ = true; }
  void abort() override { aborted_ = true; }

  const std::vector<RecordedPage>& pages() const { return pages_; }
  bool finished() const { return finished_; }
  bool aborted() const { return aborted_; }

 private:
  const FontMetrics& metrics_;
  double pageWidth_;
  double pageHeight_;
  Font font_;
  std::vector<RecordedPage> pages_{1};
  bool finished_ = false;
  bool aborted_ = false;
};

// The page as lines of text: runs on the same line joined at their columns
// (rounded), a rule as a line of "-", top to bottom.
std::vector<std::string> PageText(const RecordedPage& page);

// Paints recorded pages on another canvas (printer or PDF), then finishes it.
void Replay(const std::vector<RecordedPage>& pages, Canvas& destino);

}  // namespace korv
