/*
 * Opens a backup copy and hands its lines, split by LinhasCopia, to a visitor. Any failure to open
 * or read becomes an ErroArquivoCopia carrying the program's error number for the file and the
 * system's message.
 */
#include "backup/restauracao/LeituraCopia.h"

#include <cerrno>
#include <cstring>

#include "core/platform/ErrorNumbers.h"

namespace korv {

namespace {

[[noreturn]] void Falha(const std::filesystem::path& arquivo) {
  // A failure that left errno at zero is reported as EIO, so the error always carries some code.
  const std::error_code codigo(errno != 0 ? errno : EIO, std::generic_category());
  throw ErroArquivoCopia(NumeroErro(codigo, arquivo), codigo.message());
}

}  // namespace

void PercorreCopia(const std::filesystem::path& arquivo, const std::function<bool(std::string&)>& visita) {
  // errno is cleared first so that a failed open reports its own cause and not one left by an
  // earlier call.
  errno = 0;
  std::ifstream entrada(arquivo, std::ios::binary);
  if (!entrada) Falha(arquivo);
  LinhasCopia linhas(entrada);
  std::string linha;
  try {
    while (linhas.proxima(linha))
      if (!visita(linha)) return;
  } catch (const std::ios_base::failure&) {
    Falha(arquivo);
  }
}

}  // namespace korv
