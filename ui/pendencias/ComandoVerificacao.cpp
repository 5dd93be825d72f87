#include "ui/pendencias/ComandoVerificacao.h"

#include "core/inicio/Inicializacao.h"
#include "ui/comum/UserEvent.h"
#include "ui/pendencias/JanelaVerificacao.h"
#include "ui/pendencias/TelaRelacaoPendencias.h"
#include "verification/pendencias/DesfechoVerificacao.h"

namespace korv {

std::optional<ResultadoVerificacao> ExecutaVerificacao(Programa& programa, QWidget* pai) {
  const auto id = programa.estado.correntes.declaracao.id;
  JanelaVerificacao janela(
      [&](ProgressoVerificacao& progresso) {
        return VerificaPendencias(programa.db, programa.mensagens, id, progresso);
      },
      pai);
  janela.exec();
  std::optional<ResultadoVerificacao> resultado;
  RunReportingFailure(programa.mensagens.ui(), [&] { resultado = janela.resultado(); });
  return resultado;
}

void VerificaDeclaracaoCorrente(Programa& programa, QWidget* pai) {
  const auto resultado = ExecutaVerificacao(programa, pai);
  if (!resultado || ConcluiVerificacao(programa.mensagens, *resultado) != DesfechoVerificacao::Relacao) return;
  RunReportingFailure(programa.mensagens.ui(), [&] {
    const RelacaoPendencias relacao(programa.db, programa.estado.correntes.declaracao.id);
    TelaRelacaoPendencias tela(relacao, programa.mensagens.ui(), pai);
    tela.exec();
  });
}

}  // namespace korv
