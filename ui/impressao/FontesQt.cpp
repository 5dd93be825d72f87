/*
 * Turns the report engine's Font into a QFont sized in 1/7200-inch units and answers the engine's
 * width and line-height questions from Qt's metrics, keeping one QFont and QFontMetricsF per
 * distinct font.
 */
#include "ui/impressao/FontesQt.h"

#include <cmath>

namespace korv {

QString FamiliaFonte(const std::string& nome) {
  if (nome == "Courier New") return QStringLiteral("Liberation Mono");
  if (nome == "Times New Roman") return QStringLiteral("Liberation Serif");
  if (nome == "Arial") return QStringLiteral("Liberation Sans");
  return QString::fromStdString(nome);
}

QFont FonteQt(const Font& fonte) {
  QFont f(FamiliaFonte(fonte.name));
  // Points to units: 12 pt × 7200 / 72 = 1200 pixels.
  f.setPixelSize(static_cast<int>(std::lround(fonte.size * kUnidadesPorPolegada / 72)));
  f.setBold(fonte.bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

const QtFontMetrics::Medidas& QtFontMetrics::medidas(const Font& font) const {
  // Fonts with the same name, size and bold share one entry; nothing here ever removes entries.
  const auto chave = std::make_tuple(font.name, font.size, font.bold);
  auto it = cache_.find(chave);
  if (it == cache_.end()) {
    const auto f = FonteQt(font);
    it = cache_.emplace(chave, Medidas{f, QFontMetricsF(f)}).first;
  }
  return it->second;
}

double QtFontMetrics::textWidth(const Font& font, std::string_view text) const {
  // Width in report columns of 600 units: an advance of 1200 units is 2 columns.
  return medidas(font).medidas.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) /
         kUnidadesPorColuna;
}

double QtFontMetrics::lineHeight(const Font& font) const {
  // Line spacing divided by 1200 units per line gives report lines.
  return medidas(font).medidas.lineSpacing() / kUnidadesPorLinha;
}

// Stays in units rather than lines, because PintaPagina adds it to a y position already in units.
double QtFontMetrics::ascent(const Font& font) const { return medidas(font).medidas.ascent(); }

const QFont& QtFontMetrics::fonte(const Font& font) const { return medidas(font).fonte; }

}  // namespace korv
