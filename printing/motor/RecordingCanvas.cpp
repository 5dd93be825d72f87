/*
 * Records each drawText, with the font in force, and each drawRule on its current page. PageText
 * rebuilds a page as lines of text: runs less than 0.05 lines apart form one line, placed at
 * rounded columns, and rules become lines of "-". Replay sends the recorded calls to another
 * canvas. MonospaceMetrics supplies widths in cells and heights in lines.
 */
#include "printing/motor/RecordingCanvas.h"

#include <algorithm>
#include <cmath>

#include "core/base/Utf8.h"

namespace korv {

namespace {

// Liberation Mono: advance 0.6 em, ascent + descent 1.1328 em; a cell is 6
// points wide and a line 12 points high.
constexpr double kAvanco = 0.6;
constexpr double kEntrelinha = 1.1328;
constexpr double kPontosPorCelula = 6;
constexpr double kPontosPorLinha = 12;
// Each run within 0.05 of a group's first run joins that group's text line.
constexpr double kMesmaLinha = 0.05;

// Rounds to the nearest cell and clamps negatives to 0: -0.4 gives 0 and 7.5 gives 8.
std::size_t Coluna(double coluna) { return static_cast<std::size_t>(std::max(0L, std::lround(coluna))); }

// A text line of the page: where it lies and what it shows.
struct LinhaTexto {
  double linha;
  std::u32string texto;
};

std::u32string Regua(const RecordedRule& regra) {
  const auto de = Coluna(regra.fromColumn);
  const auto ate = std::max(de, Coluna(regra.toColumn));
  // From 2 to 5 gives "  ---"; a rule that ends before it starts gives only blanks.
  return std::u32string(de, U' ') + std::u32string(ate - de, U'-');
}

std::u32string Junta(std::vector<const RecordedRun*> runs) {
  // Stable, so runs at the same column keep their drawing order.
  std::ranges::stable_sort(runs, {}, &RecordedRun::column);
  std::u32string texto;
  for (const auto* run : runs) {
    const auto fim = texto.find_last_not_of(U' ');
    // Runs that meet or overlap keep a blank between them.
    const auto minimo = fim == std::u32string::npos ? 0 : fim + 2;
    // Text "abc" and a run at column 2: the last non-blank is at 2, the minimum is 4, so the text
    // is padded to "abc " and the run starts at 4.
    texto.resize(std::max({texto.size(), Coluna(run->column), minimo}), U' ');
    texto += ParaCaracteres(run->text);
  }
  return texto;
}

}  // namespace

double MonospaceMetrics::textWidth(const Font& font, std::string_view text) const {
  // A 10-point font and 5 characters: 5 × 0.6 × 10 / 6 = 5 cells.
  return static_cast<double>(Comprimento(text)) * kAvanco * font.size / kPontosPorCelula;
}

double MonospaceMetrics::lineHeight(const Font& font) const { return font.size * kEntrelinha / kPontosPorLinha; }

RecordingCanvas::RecordingCanvas(const FontMetrics& metrics, double pageWidth, double pageHeight)
    : metrics_(metrics), pageWidth_(pageWidth), pageHeight_(pageHeight) {}

void RecordingCanvas::drawText(double column, double line, std::string_view text) {
  // pages_ starts with one page, so back() is valid before any newPage.
  pages_.back().runs.push_back({column, line, font_, std::string(text)});
}

void RecordingCanvas::drawRule(double line, double fromColumn, double toColumn, double width) {
  pages_.back().rules.push_back({line, fromColumn, toColumn, width});
}

void RecordingCanvas::newPage() { pages_.emplace_back(); }

std::vector<std::string> PageText(const RecordedPage& page) {
  std::vector<const RecordedRun*> runs;
  for (const auto& run : page.runs) runs.push_back(&run);
  // Stable, so runs on the same line keep their drawing order until Junta sorts them by column.
  std::ranges::stable_sort(runs, {}, &RecordedRun::line);

  // Rules go first so that a rule and a text at the same height read rule, then text.
  std::vector<LinhaTexto> linhas;
  for (const auto& regra : page.rules) linhas.push_back({regra.line, Regua(regra)});
  for (std::size_t i = 0; i < runs.size();) {
    std::size_t fim = i + 1;
    while (fim < runs.size() && runs[fim]->line - runs[i]->line < kMesmaLinha) ++fim;
    linhas.push_back({runs[i]->line, Junta({runs.begin() + i, runs.begin() + fim})});
    i = fim;
  }
  std::ranges::stable_sort(linhas, {}, &LinhaTexto::linha);

  std::vector<std::string> texto;
  for (auto& linha : linhas) {
    const auto fim = linha.texto.find_last_not_of(U' ');
    // Trailing blanks go; a rule made only of blanks becomes an empty line.
    linha.texto.erase(fim == std::u32string::npos ? 0 : fim + 1);
    texto.push_back(ParaUtf8(linha.texto));
  }
  return texto;
}

void Replay(const std::vector<RecordedPage>& pages, Canvas& destino) {
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // The first page goes on the destination's current page; newPage is called only between pages.
    if (i > 0) destino.newPage();
    for (const auto& regra : pages[i].rules)
      destino.drawRule(regra.line, regra.fromColumn, regra.toColumn, regra.width);
    for (const auto& run : pages[i].runs) {
      // Sets the font only when it changes from the previous run.
      if (!(destino.font() == run.font)) destino.setFont(run.font);
      destino.drawText(run.column, run.line, run.text);
    }
  }
  destino.finish();
}

}  // namespace korv
