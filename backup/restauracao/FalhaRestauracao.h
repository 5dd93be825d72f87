#pragma once
// What a restore run does after a failure (its text is TextoFalhaCopia's).
#include <string>

#include "core/mensagens/Mensagens.h"

namespace korv {

enum class Seguimento { Repete, Segue, Para };

// Asks or tells, as the error and the file's place in the run call for: a
// missing disk may be retried (when `repete`), any other failure goes on with
// the next file only when the user wants to and there is one.
Seguimento SegueFalhaRestauracao(Mensagens& mensagens, int numero, const std::string& texto, bool ultimo,
                                 bool repete);

}  // namespace korv
