#pragma once
// The run-time error service: file, device and printer failures become
// messages in one place; the answer tells the caller whether to try again
// (resposta::kRetry) or give up.
#include <string>
#include <string_view>

#include "core/mensagens/Mensagens.h"

namespace korv {

// The current folder decides the permission-denied message: the removable
// media (the old diskette drives) keep the plain code.
int TrataErro(Mensagens& mensagens, int numero, std::string_view descricao);
int TrataErro(Mensagens& mensagens, int numero, std::string_view descricao, bool pastaRemovivel);

// The message code of an error number ("990053" for 53).
std::string CodigoMensagemErro(int numero);

}  // namespace korv
