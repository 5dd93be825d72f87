/*
 * Picks what follows a finished verification: nothing, the pendency list, or an information
 * message saying there are none.
 */
#include "verification/pendencias/DesfechoVerificacao.h"

namespace korv {

DesfechoVerificacao ConcluiVerificacao(Mensagens& mensagens, const ResultadoVerificacao& resultado) {
  // The run's status is checked before the row count, so an unfinished run never shows the
  // message.
  if (!resultado.verificada()) return DesfechoVerificacao::Nenhum;
  if (resultado.linhas != 0) return DesfechoVerificacao::Relacao;
  mensagens.MostraMensagem(kSemPendencias, estilo::kInformation, kTituloVerificacao);
  return DesfechoVerificacao::SemPendencias;
}

}  // namespace korv
