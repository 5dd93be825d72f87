#pragma once
// The verification of the current declaration as the program runs it: in
// the progress window, then the pendency list or the message that there is
// none.
#include <optional>

#include "verification/VerificaPendencias.h"

class QWidget;

namespace korv {

struct Programa;

// Runs the verification of the current declaration in the progress window.
// Nothing when it could not run: the failure has been shown in a box and
// ERRO is as it was.
std::optional<ResultadoVerificacao> ExecutaVerificacao(Programa& programa, QWidget* pai);

// "Verificar Pendências": with rows the list opens; without, "000110"; a
// cancelled run shows nothing more.
void VerificaDeclaracaoCorrente(Programa& programa, QWidget* pai);

}  // namespace korv
