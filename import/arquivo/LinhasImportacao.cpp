#include "import/arquivo/LinhasImportacao.h"

namespace korv {

bool LinhasImportacao::proxima(LinhaImportacao& linha) {
  linha.bytes.clear();
  linha.tamanho = 0;
  bool lido = false;
  bool crPendente = false;
  for (;;) {
    const int c = entrada_.get();
    if (c == std::char_traits<char>::eof()) {
      if (entrada_.bad()) throw std::ios_base::failure("falha de leitura");
      if (crPendente) {
        if (linha.tamanho < kTamanhoMaximoRegistro) linha.bytes.push_back('\r');
        ++linha.tamanho;
      }
      return lido;
    }
    lido = true;
    if (c == '\n') return true;
    if (crPendente) {
      if (linha.tamanho < kTamanhoMaximoRegistro) linha.bytes.push_back('\r');
      ++linha.tamanho;
      crPendente = false;
    }
    if (c == '\r') {
      crPendente = true;
      continue;
    }
    if (linha.tamanho < kTamanhoMaximoRegistro) linha.bytes.push_back(static_cast<char>(c));
    ++linha.tamanho;
  }
}

}  // namespace korv
