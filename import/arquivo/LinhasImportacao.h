#pragma once
// The lines of an import file as bytes (Windows-1252, never decoded): CR LF
// or LF end a line, and a CR before the LF is not part of it. A line keeps
// at most kTamanhoMaximoRegistro bytes, so a huge or binary file is read in
// bounded memory; its real length is still known, for the length checks.
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace korv {

inline constexpr std::size_t kTamanhoMaximoRegistro = 1500;

struct LinhaImportacao {
  std::string bytes;        // the first kTamanhoMaximoRegistro bytes
  std::size_t tamanho = 0;  // the whole line's length, without its end
};

class LinhasImportacao {
 public:
  explicit LinhasImportacao(std::istream& entrada) : entrada_(entrada), bloco_(kTamanhoBloco) {}

  // False at the end of the file; a failing read throws std::ios_base::failure.
  bool proxima(LinhaImportacao& linha);

 private:
  static constexpr std::size_t kTamanhoBloco = 1 << 16;
  // False at the end of the file.
  bool enche();
  void guarda(LinhaImportacao& linha, const char* inicio, std::size_t n);

  std::istream& entrada_;
  std::vector<char> bloco_;
  std::size_t inicio_ = 0;
  std::size_t fim_ = 0;
};

}  // namespace korv
