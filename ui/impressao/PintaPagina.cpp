/*
 * Draws one RecordedPage on a QPainter, all rules first and then the text runs in reading order,
 * converting the page's lines and columns to 1/7200-inch units.
 */
#include "ui/impressao/PintaPagina.h"

#include <QPen>
#include <algorithm>
#include <numeric>
#include <vector>

namespace korv {

namespace {

// A rule's width is in printer dots; a 600-dot-per-inch printer sets the scale.
constexpr double kUnidadesPorPonto = kUnidadesPorPolegada / 600;

}  // namespace

void PintaPagina(QPainter& pintor, const RecordedPage& pagina, const QtFontMetrics& metricas) {
  for (const auto& regua : pagina.rules) {
    // Example: a width of 2 printer dots is 2 × 12 = 24 units.
    QPen caneta(Qt::black, regua.width * kUnidadesPorPonto);
    caneta.setCapStyle(Qt::FlatCap);
    pintor.setPen(caneta);
    const double y = regua.line * kUnidadesPorLinha;
    pintor.drawLine(QPointF(regua.fromColumn * kUnidadesPorColuna, y), QPointF(regua.toColumn * kUnidadesPorColuna, y));
  }

  // An index list is sorted so the recorded runs stay as they are; stable_sort keeps runs at the
  // same spot in recorded order.
  std::vector<std::size_t> ordem(pagina.runs.size());
  std::iota(ordem.begin(), ordem.end(), 0);
  std::stable_sort(ordem.begin(), ordem.end(), [&pagina](std::size_t a, std::size_t b) {
    const auto& x = pagina.runs[a];
    const auto& y = pagina.runs[b];
    return x.line != y.line ? x.line < y.line : x.column < y.column;
  });
  pintor.setPen(Qt::black);
  const Font* atual = nullptr;
  for (const auto i : ordem) {
    const auto& run = pagina.runs[i];
    // setFont is called only when the font differs from the previous run's.
    if (!atual || !(*atual == run.font)) {
      pintor.setFont(metricas.fonte(run.font));
      atual = &run.font;
    }
    // A run's position is its top; adding the ascent gives the baseline that drawText expects.
    pintor.drawText(QPointF(run.column * kUnidadesPorColuna, run.line * kUnidadesPorLinha + metricas.ascent(run.font)),
                    QString::fromStdString(run.text));
  }
}

}  // namespace korv
