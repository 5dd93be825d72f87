#pragma once
// What the command "Verificar Pendências" does once the run is over.
#include "core/mensagens/Mensagens.h"
#include "verification/VerificaPendencias.h"

namespace korv {

inline constexpr const char* kTituloVerificacao = "Verificação de Pendências";
inline constexpr const char* kSemPendencias = "000110";

enum class DesfechoVerificacao {
  Nenhum,         // cancelled, or no declaration: nothing more is shown
  SemPendencias,  // "000110" was shown
  Relacao,        // the pendency list opens
};

// With ERRO rows the list opens; without, "000110" is shown as information.
DesfechoVerificacao ConcluiVerificacao(Mensagens& mensagens, const ResultadoVerificacao& resultado);

}  // namespace korv
