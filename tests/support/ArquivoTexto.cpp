/*
 * Reads a file whole in binary mode, so its CR LF bytes survive, and cuts the text at each CR LF.
 */
#include "tests/support/ArquivoTexto.h"

#include <fstream>
#include <sstream>

namespace korv::teste {

std::string LeArquivo(const std::filesystem::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// "a\r\nb" gives {"a","b"}, a final CR LF adds no empty line, an empty text gives no lines, and a
// lone LF stays inside its line.
std::vector<std::string> LinhasCrLf(const std::string& texto) {
  std::vector<std::string> linhas;
  for (std::size_t inicio = 0; inicio < texto.size();) {
    const auto fim = texto.find("\r\n", inicio);
    linhas.push_back(texto.substr(inicio, fim - inicio));
    if (fim == std::string::npos) break;
    inicio = fim + 2;
  }
  return linhas;
}

}  // namespace korv::teste
