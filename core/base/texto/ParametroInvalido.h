#pragma once
// Raised by a text helper called with arguments it cannot work with. The
// command that called it ends, and the user sees "Parâmetro Inválido" with
// the box style the helper chose.
#include <stdexcept>

namespace korv {

class ParametroInvalido : public std::invalid_argument {
 public:
  explicit ParametroInvalido(int estilo) : std::invalid_argument("Parâmetro Inválido"), estilo_(estilo) {}
  int estilo() const { return estilo_; }

 private:
  int estilo_;
};

}  // namespace korv
