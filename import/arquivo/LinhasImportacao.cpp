/*
 * Splits a byte stream into lines through a 64 KiB block buffer. enche refills the block, proxima
 * scans the block for LF, and guarda appends at most kTamanhoMaximoRegistro bytes while still
 * counting the line's whole length. A CR that ends a block is held back until the next block shows
 * whether an LF follows it.
 */
#include "import/arquivo/LinhasImportacao.h"

#include <algorithm>
#include <cstring>

namespace korv {

bool LinhasImportacao::enche() {
  entrada_.read(bloco_.data(), static_cast<std::streamsize>(bloco_.size()));
  // bad() means a hard read failure, which throws. A short read at end of file is normal and only
  // leaves fewer bytes.
  if (entrada_.bad()) throw std::ios_base::failure("falha de leitura");
  inicio_ = 0;
  fim_ = static_cast<std::size_t>(entrada_.gcount());
  return fim_ > 0;
}

void LinhasImportacao::guarda(LinhaImportacao& linha, const char* inicio, std::size_t n) {
  if (linha.bytes.size() < kTamanhoMaximoRegistro)
    linha.bytes.append(inicio, std::min(n, kTamanhoMaximoRegistro - linha.bytes.size()));
  linha.tamanho += n;
}

bool LinhasImportacao::proxima(LinhaImportacao& linha) {
  linha.bytes.clear();
  linha.tamanho = 0;
  bool lido = false;
  // A CR is part of the line unless an LF follows it, maybe in the next block.
  bool crPendente = false;
  for (;;) {
    if (inicio_ == fim_ && !enche()) {
      // At end of file, a held CR has no LF after it, so it belongs to the last line.
      if (crPendente) guarda(linha, "\r", 1);
      return lido;
    }
    lido = true;
    const char* base = bloco_.data() + inicio_;
    const std::size_t disponivel = fim_ - inicio_;
    const auto* lf = static_cast<const char*>(std::memchr(base, '\n', disponivel));
    const std::size_t n = lf ? static_cast<std::size_t>(lf - base) : disponivel;
    // A held CR is dropped only when the new block begins with the LF; otherwise it is part of the
    // line.
    if (crPendente && !(lf && n == 0)) guarda(linha, "\r", 1);
    crPendente = false;
    if (lf) {
      inicio_ += n + 1;
      guarda(linha, base, n > 0 && base[n - 1] == '\r' ? n - 1 : n);
      return true;
    }
    inicio_ = fim_;
    if (n > 0 && base[n - 1] == '\r') {
      crPendente = true;
      guarda(linha, base, n - 1);
    } else {
      guarda(linha, base, n);
    }
  }
}

}  // namespace korv
