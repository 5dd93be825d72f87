/*
 * Runs the verification of the current declaration and acts on its outcome. ExecutaVerificacao
 * runs VerificaPendencias in a JanelaVerificacao and turns its result, or a reported failure, into
 * an optional. VerificaDeclaracaoCorrente passes the result to ConcluiVerificacao and opens
 * TelaRelacaoPendencias only when the outcome is Relacao.
 */
#include "ui/pendencias/ComandoVerificacao.h"

#include "core/inicio/Inicializacao.h"
#include "ui/comum/UserEvent.h"
#include "ui/impressao/ComandosImpressao.h"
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
  // resultado() rethrows a failure of the run; once it is reported here, the optional stays empty.
  RunReportingFailure(programa.mensagens.ui(), [&] { resultado = janela.resultado(); });
  return resultado;
}

void VerificaDeclaracaoCorrente(Programa& programa, QWidget* pai) {
  const auto resultado = ExecutaVerificacao(programa, pai);
  if (!resultado || ConcluiVerificacao(programa.mensagens, *resultado) != DesfechoVerificacao::Relacao) return;
  RunReportingFailure(programa.mensagens.ui(), [&] {
    const auto id = programa.estado.correntes.declaracao.id;
    // The list is read from the database for the same declaration id, after the verification has
    // finished.
    const RelacaoPendencias relacao(programa.db, id);
    TelaRelacaoPendencias tela(
        relacao,
        [&programa, id](QWidget* janela) {
          ImprimePendencias(programa.db, programa.mensagens, programa.estado.diretorioPrograma, id, janela);
        },
        pai);
    tela.exec();
  });
}

}  // namespace korv
