#pragma once
// Paints a recorded page in units of 1/7200 inch (FontesQt.h), with the
// origin at the top-left corner of the printable area. Runs go top to bottom,
// left to right, each drawn once as text, so that a PDF reads in order.
#include <QPainter>

#include "printing/motor/RecordingCanvas.h"
#include "ui/impressao/FontesQt.h"

namespace korv {

void PintaPagina(QPainter& pintor, const RecordedPage& pagina, const QtFontMetrics& metricas);

}  // namespace korv
