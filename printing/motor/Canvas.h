#pragma once
// The surface reports print on, measured in character cells: a column is
// 1/12 inch, a line 1/6 inch, and positions may be fractions of either. The
// program paints it on a printer or a PDF file; tests and the preview record it.
#include <stdexcept>
#include <string>
#include <string_view>

namespace korv {

struct Font {
  std::string name = "Courier New";  // as reports name it: "Courier New", "Times New Roman", "Arial"
  double size = 10;                  // points
  bool bold = false;
  bool operator==(const Font&) const = default;
};

// The printable area of an A4 page with margins of 1/4 inch at the sides and
// 3/10 inch at the top and bottom, in cells and lines.
inline constexpr double kA4PageWidth = (8.27 - 0.5) * 12;
inline constexpr double kA4PageHeight = (11.69 - 0.6) * 6;

// Widths and heights of text in a font, in cells and lines.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual double textWidth(const Font& font, std::string_view text) const = 0;
  virtual double lineHeight(const Font& font) const = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual double pageWidth() const = 0;   // cells
  virtual double pageHeight() const = 0;  // lines
  virtual const FontMetrics& metrics() const = 0;
  virtual void setFont(const Font& font) = 0;
  virtual const Font& font() const = 0;
  // UTF-8 text in the current font with the top-left corner of its first cell
  // at (column, line). Never holds control characters.
  virtual void drawText(double column, double line, std::string_view text) = 0;
  // A horizontal rule `width` printer units thick at `line`, between two columns.
  virtual void drawRule(double line, double fromColumn, double toColumn, double width) = 0;
  virtual void newPage() = 0;
  // Completes the document, or abandons it leaving nothing behind.
  virtual void finish() = 0;
  virtual void abort() = 0;
};

// A failure of the printer or of the file printed to; 482 is the printer's own.
class ErroImpressao : public std::runtime_error {
 public:
  ErroImpressao(int numero, const std::string& descricao) : std::runtime_error(descricao), numero_(numero) {}
  int numero() const { return numero_; }

 private:
  int numero_;
};
inline constexpr int kErroImpressora = 482;

}  // namespace korv
