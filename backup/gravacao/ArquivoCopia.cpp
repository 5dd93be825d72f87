/*
 * Writes a copy file through AtomicFile. The bytes go to its temporary path with POSIX calls and
 * are synced, then commit moves them to the final name. Each failure becomes the program's error
 * number for the path involved.
 */
#include "backup/gravacao/ArquivoCopia.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/db/AtomicFile.h"
#include "core/platform/ErrorNumbers.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

int Numero(int erro, const fs::path& caminho) {
  return NumeroErro(std::error_code(erro, std::generic_category()), caminho);
}

int Grava(int fd, std::string_view conteudo) {
  while (!conteudo.empty()) {
    // write may store fewer bytes than asked or be interrupted; the loop retries on EINTR and
    // resumes after what was written.
    const auto n = ::write(fd, conteudo.data(), conteudo.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    conteudo.remove_prefix(static_cast<std::size_t>(n));
  }
  return ::fsync(fd) < 0 ? errno : 0;
}

}  // namespace

int GravaArquivoCopia(const fs::path& arquivo, std::string_view conteudo) {
  AtomicFile atomico(arquivo);
  const auto& temporario = atomico.temporaryPath();
  const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Numero(errno, temporario);
  int erro = Grava(fd, conteudo);
  // A close error counts only when writing succeeded, so the first failure is the one reported.
  if (::close(fd) < 0 && erro == 0) erro = errno;
  if (erro != 0) return Numero(erro, temporario);
  try {
    atomico.commit();
  } catch (const fs::filesystem_error& e) {
    return NumeroErro(e.code(), arquivo);
  }
  // The rename is durable once the folder is synced; a folder that cannot be
  // synced (some network file systems) still holds the whole file.
  if (const int pasta = ::open(arquivo.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); pasta >= 0) {
    ::fsync(pasta);
    ::close(pasta);
  }
  return 0;
}

}  // namespace korv
