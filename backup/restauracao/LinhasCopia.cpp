/*
 * Turns a byte stream into CR LF lines through a fixed buffer. enche refills the buffer, and
 * proxima scans it for CR or the end character, carrying a partial line across refills. A CR ends
 * a line only when an LF follows it, even when that LF is the first byte of the next block. For
 * example, "AB\r\nCD" yields "AB", then "CD", then false.
 */
#include "backup/restauracao/LinhasCopia.h"

#include "backup/arquivo/FormatoCopia.h"

namespace korv {

bool LinhasCopia::enche() {
  if (entrada_.bad()) throw std::ios_base::failure("falha de leitura");
  // After the last read has hit end of file there is nothing left to refill, so the caller ends
  // the lines.
  if (entrada_.eof()) return false;
  entrada_.read(bloco_.data(), static_cast<std::streamsize>(bloco_.size()));
  if (entrada_.bad()) throw std::ios_base::failure("falha de leitura");
  inicio_ = 0;
  fim_ = static_cast<std::size_t>(entrada_.gcount());
  return fim_ > 0;
}

void LinhasCopia::acrescenta(std::string& linha, const char* inicio, std::size_t n) {
  if (linha.size() + n > kTamanhoMaximo) throw CopiaCorrompida();
  linha.append(inicio, n);
}

bool LinhasCopia::proxima(std::string& linha) {
  linha.clear();
  if (terminou_) return false;
  // An empty stream, or a call after a line that ended exactly at the end of input, gives no line
  // at all.
  if (inicio_ == fim_ && !enche()) {
    terminou_ = true;
    return false;
  }
  for (;;) {
    // Input ending without CR LF or the end character still returns what was gathered, as the last
    // line.
    if (inicio_ == fim_ && !enche()) {
      terminou_ = true;
      return true;
    }
    const char* inicio = bloco_.data() + inicio_;
    const char* fim = bloco_.data() + fim_;
    const char* p = inicio;
    while (p != fim && *p != '\r' && *p != kFimArquivoCopia) ++p;
    acrescenta(linha, inicio, static_cast<std::size_t>(p - inicio));
    inicio_ += static_cast<std::size_t>(p - inicio);
    if (p == fim) continue;
    ++inicio_;
    if (*p == kFimArquivoCopia) {
      terminou_ = true;
      return true;
    }
    // A CR that is the stream's last byte stays in the line, as a lone CR.
    if (inicio_ == fim_ && !enche()) {
      acrescenta(linha, "\r", 1);
      terminou_ = true;
      return true;
    }
    if (bloco_[inicio_] == '\n') {
      ++inicio_;
      return true;
    }
    // A CR not followed by LF is kept as data and the scan goes on within the same line.
    acrescenta(linha, "\r", 1);
  }
}

}  // namespace korv
