#pragma once
// The lines of a backup copy as bytes (Windows-1252, never decoded): only
// CR LF ends a line, so a lone CR or LF stays in it and a copy whose line
// ends were changed does not read as intact; the character 26 ends the file.
#include <cstddef>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace korv {

// A copy that cannot be what the program wrote ("Arquivo corrompido.").
struct CopiaCorrompida : std::runtime_error {
  CopiaCorrompida() : std::runtime_error("Arquivo corrompido.") {}
};

class LinhasCopia {
 public:
  // No record is this long: a longer line is a corrupted copy, read in bounded memory.
  static constexpr std::size_t kTamanhoMaximo = 1 << 16;

  explicit LinhasCopia(std::istream& entrada) : entrada_(entrada), bloco_(kTamanhoBloco) {}

  // False at the end. Throws CopiaCorrompida for a line over kTamanhoMaximo
  // and std::ios_base::failure when reading fails.
  bool proxima(std::string& linha);

 private:
  static constexpr std::size_t kTamanhoBloco = 1 << 16;
  bool enche();
  void acrescenta(std::string& linha, const char* inicio, std::size_t n);

  std::istream& entrada_;
  std::vector<char> bloco_;
  std::size_t inicio_ = 0;
  std::size_t fim_ = 0;
  bool terminou_ = false;
};

}  // namespace korv
