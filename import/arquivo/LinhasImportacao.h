#pragma once
// The lines of an import file as bytes (Windows-1252, never decoded): CR LF
// or LF end a line, and a CR before the LF is not part of it. A line keeps
// at most kTamanhoMaximoRegistro bytes, so a huge or binary file is read in
// bounded memory; its real length is still known, for the length checks.
#include <cstddef>
#include <fstream>
#include <string>

namespace korv {

inline constexpr std::size_t kTamanhoMaximoRegistro = 1500;

struct LinhaImportacao {
  std::string bytes;        // the first kTamanhoMaximoRegistro bytes
  std::size_t tamanho = 0;  // the whole line's length, without its end
};

class LinhasImportacao {
 public:
  explicit LinhasImportacao(std::istream& entrada) : entrada_(entrada) {}

  // False at the end of the file; a failing read throws std::ios_base::failure.
  bool proxima(LinhaImportacao& linha);

 private:
  std::istream& entrada_;
};

}  // namespace korv
