#pragma once
#include "core/base/texto/ParametroInvalido.h"

namespace korv {

// Box style of the ParametroInvalido that `call` throws; -1 when it throws
// nothing.
template <typename F>
int ErrorBoxStyle(F&& call) {
  try {
    call();
  } catch (const ParametroInvalido& e) {
    return e.estilo();
  }
  return -1;
}

}  // namespace korv
