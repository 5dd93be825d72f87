#pragma once
// Opening and reading a backup copy, with the failures as the program's
// error numbers (core/platform/ErrorNumbers.h) for the messages.
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "backup/restauracao/LinhasCopia.h"

namespace korv {

struct ErroArquivoCopia : std::runtime_error {
  ErroArquivoCopia(int numero, const std::string& texto) : std::runtime_error(texto), numero(numero) {}
  int numero;
};

// Hands each line of the copy to `visita` until it returns false. Throws
// ErroArquivoCopia when the file cannot be opened or read, CopiaCorrompida
// for a line no copy has.
void PercorreCopia(const std::filesystem::path& arquivo, const std::function<bool(std::string&)>& visita);

}  // namespace korv
