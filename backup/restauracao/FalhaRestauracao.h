#pragma once
// A failure while restoring a copy, as the user is told of it, and what the
// run does next.
#include <filesystem>
#include <string>

#include "core/mensagens/Mensagens.h"

namespace korv {

// The text of error `numero` on a file of `pasta`; `texto` is the system's own
// for the numbers that have no message of ours.
std::string TextoFalhaCopia(const Mensagens& mensagens, int numero, const std::string& texto,
                            const std::filesystem::path& pasta);

enum class Seguimento { Repete, Segue, Para };

// Asks or tells, as the error and the file's place in the run call for: a
// missing disk may be retried (when `repete`), any other failure goes on with
// the next file only when the user wants to and there is one.
Seguimento SegueFalhaRestauracao(Mensagens& mensagens, int numero, const std::string& texto, bool ultimo,
                                 bool repete);

}  // namespace korv
