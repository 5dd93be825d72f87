#include "tests/support/SemPermissao.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace korv::teste {

namespace {
constexpr uid_t kNobody = 65534;
}

std::string RodaSemPermissao(const std::function<std::string()>& corpo) {
  if (::geteuid() != 0) return corpo();
  int tubo[2];
  if (::pipe(tubo) != 0) throw std::runtime_error("pipe");
  const pid_t filho = ::fork();
  if (filho < 0) throw std::runtime_error("fork");
  if (filho == 0) {
    ::close(tubo[0]);
    std::string resultado;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
      resultado = "setuid falhou";
    } else {
      try {
        resultado = corpo();
      } catch (const std::exception& e) {
        resultado = std::string("exceção: ") + e.what();
      }
    }
    for (std::size_t feito = 0; feito < resultado.size();) {
      const auto n = ::write(tubo[1], resultado.data() + feito, resultado.size() - feito);
      if (n <= 0) break;
      feito += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(tubo[1]);
  std::string resultado;
  char bloco[4096];
  for (ssize_t n; (n = ::read(tubo[0], bloco, sizeof bloco)) > 0;) resultado.append(bloco, static_cast<std::size_t>(n));
  ::close(tubo[0]);
  int estado = 0;
  ::waitpid(filho, &estado, 0);
  return resultado;
}

}  // namespace korv::teste
