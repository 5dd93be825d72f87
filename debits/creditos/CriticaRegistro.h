#pragma once
// How a credit screen reports its rule family on Ok: the first finding
// that is an error (kind "2" or "3" in CB_MENSAGENS) blocks saving and is
// shown; warnings do not block (the screen told them when their field was
// left).
#include "core/mensagens/Mensagens.h"
#include "core/regras/Achado.h"

namespace korv {

// The error shown (an element of `achados`), or nullptr when none.
const Achado* MostraPrimeiroErro(Mensagens& mensagens, const Achados& achados);

}  // namespace korv
