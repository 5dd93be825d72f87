#pragma once
#include <string>

#include "core/db/Database.h"
#include "core/estado/RegistrosCorrentes.h"
#include "core/navegacao/Navegacao.h"

namespace korv {

// The title of a credit screen: its name, then " - " before each of the
// group's name, the debit's identification when it has one, its code
// "@@@@-@@" and its No_Pa; for a quota " / " + number + "ª Quota" last.
std::string TituloTelaCredito(const Database& db, const std::string& nomeTela, const RegistrosCorrentes& correntes,
                              ContextoCredito contexto);

}  // namespace korv
