#pragma once
// The report fonts as Qt draws them, and their real metrics. Everything is
// measured in units of 1/7200 inch, where every point size a report uses is
// a whole number of pixels: no rounding of sizes, no hinting, so widths
// scale exactly from the screen to the printer.
#include <QFont>
#include <QFontMetricsF>
#include <map>
#include <string>
#include <tuple>

#include "printing/motor/Canvas.h"

namespace korv {

inline constexpr double kUnidadesPorPolegada = 7200;
inline constexpr double kUnidadesPorColuna = kUnidadesPorPolegada / 12;
inline constexpr double kUnidadesPorLinha = kUnidadesPorPolegada / 6;

// "Courier New" → Liberation Mono, "Times New Roman" → Liberation Serif,
// "Arial" → Liberation Sans; other names go to the font system as they are.
QString FamiliaFonte(const std::string& nome);

// The font at its size in units, with its own bold face.
QFont FonteQt(const Font& fonte);

class QtFontMetrics : public FontMetrics {
 public:
  double textWidth(const Font& font, std::string_view text) const override;
  double lineHeight(const Font& font) const override;
  // Ascent in units: where the baseline of a run lies below its top.
  double ascent(const Font& font) const;
  const QFont& fonte(const Font& font) const;

 private:
  struct Medidas {
    QFont fonte;
    QFontMetricsF medidas;
  };
  const Medidas& medidas(const Font& font) const;
  mutable std::map<std::tuple<std::string, double, bool>, Medidas> cache_;
};

}  // namespace korv
