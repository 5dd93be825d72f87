/*
 * Writes the delivery file through a temporary (atomico_) that is committed onto the destination
 * only at the end. Lines get CRLF and are buffered, then flushed with pwrite at the running offset
 * gravados_. abre seeds the buffer with reserva_ spaces, so gravaInicio can later write a line
 * over them at offset 0. Each system step goes through tenta, which repeats it while the failure
 * callback agrees. The calls go in this order: abre, acrescenta, then optionally gravaInicio, then
 * conclui.
 */
#include "delivery/gravacao/ArquivoEntrega.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/platform/ErrorNumbers.h"

namespace korv {

namespace {

constexpr std::size_t kBuffer = 256 * 1024;

}  // namespace

ArquivoEntrega::ArquivoEntrega(const std::filesystem::path &destino, std::size_t reservaInicio, Falha falha)
    : destino_(destino), atomico_(destino), reserva_(reservaInicio), falha_(std::move(falha)) {
  // The extra room is needed because acrescenta appends before it checks the size, so one line can
  // push the buffer past kBuffer.
  buffer_.reserve(kBuffer + 4096);
}

ArquivoEntrega::~ArquivoEntrega() {
  if (fd_ >= 0) ::close(fd_);
}

int ArquivoEntrega::Numero(int erro) const {
  return NumeroErro(std::error_code(erro, std::generic_category()), atomico_.temporaryPath());
}

// Runs the step until it succeeds (0) or the user gives up on its errno.
bool ArquivoEntrega::tenta(const std::function<int()> &passo) {
  for (;;) {
    const int erro = passo();
    if (erro == 0) return true;
    // The errno is mapped against the temporary's path, while the message names the destination.
    if (!falha_(Numero(erro), destino_.string())) return false;
  }
}

bool ArquivoEntrega::abre() {
  if (!tenta([&] {
        fd_ = ::open(atomico_.temporaryPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return fd_ < 0 ? errno : 0;
      }))
    return false;
  buffer_.assign(reserva_, ' ');
  return true;
}

bool ArquivoEntrega::gravaEm(std::string_view bytes, long deslocamento) {
  std::size_t feito = 0;
  return tenta([&] {
    while (feito < bytes.size()) {
      // feito survives retries, so a retry after a partial write resumes where it stopped instead
      // of writing again from the start.
      const auto n = ::pwrite(fd_, bytes.data() + feito, bytes.size() - feito, deslocamento + static_cast<long>(feito));
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      feito += static_cast<std::size_t>(n);
    }
    return 0;
  });
}

bool ArquivoEntrega::descarrega() {
  if (!gravaEm(buffer_, gravados_)) return false;
  gravados_ += static_cast<long>(buffer_.size());
  buffer_.clear();
  return true;
}

bool ArquivoEntrega::acrescenta(std::string_view linha) {
  buffer_.append(linha);
  buffer_.append("\r\n");
  return buffer_.size() < kBuffer || descarrega();
}

bool ArquivoEntrega::gravaInicio(std::string_view linha) {
  // The buffer is flushed first; flushing it after would write the reserved spaces over the line
  // just placed at offset 0.
  if (!descarrega()) return false;
  std::string bytes(linha);
  bytes += "\r\n";
  return gravaEm(bytes, 0);
}

bool ArquivoEntrega::conclui() {
  if (!descarrega()) return false;
  if (!tenta([&] { return ::fsync(fd_) < 0 ? errno : 0; })) return false;
  const int fd = fd_;
  // fd_ is cleared before close, so a failed close is not retried and the destructor does not
  // close the descriptor again.
  fd_ = -1;
  if (::close(fd) < 0) {
    falha_(Numero(errno), destino_.string());
    return false;
  }
  if (!tenta([&] {
        try {
          atomico_.commit();
          return 0;
        } catch (const std::filesystem::filesystem_error &e) {
          return e.code().value();
        }
      }))
    return false;
  // The rename is durable only once the folder is synced; a folder that
  // cannot be synced (some network file systems) still holds the whole file.
  if (const int pasta = ::open(destino_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); pasta >= 0) {
    ::fsync(pasta);
    ::close(pasta);
  }
  return true;
}

}  // namespace korv
