#pragma once
// Whether a declaration's summary can be shown, by the navigation tree's
// own rules: the summary node must exist in its "Resumo" folder (no month
// summary in 2025, no previous-quarter summary where the previous quarter
// does not apply) and no blocking notice may stand in its place (an
// inactive company for the month summary, a Simples Nacional company outside
// March for the previous quarter). Nothing is changed.
#include <optional>
#include <string>

#include "core/db/Database.h"
#include "core/estado/RegistrosCorrentes.h"
#include "core/mensagens/Mensagens.h"

namespace korv {

// The text of the refusal, or nothing when the summary may be shown.
std::optional<std::string> RecusaResumo(const Database& db, const Mensagens& mensagens,
                                        const DeclaracaoCorrente& declaracao, const std::string& tipo);

}  // namespace korv
