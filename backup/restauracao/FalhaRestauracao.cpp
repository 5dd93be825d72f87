/*
 * Decides, after a restore failure, whether to retry the file, go on with the next file, or stop.
 * It asks the user through Mensagens according to the error number and the file's place in the
 * run.
 */
#include "backup/restauracao/FalhaRestauracao.h"

#include "core/platform/ErrorNumbers.h"

namespace korv {

Seguimento SegueFalhaRestauracao(Mensagens& mensagens, int numero, const std::string& texto, bool ultimo,
                                 bool repete) {
  // Only these two numbers offer a retry, and only when repete is set. Otherwise they are handled
  // like any other failure.
  if (repete && (numero == erro::kNomeArquivoInvalido || numero == erro::kDiscoNaoPronto))
    return mensagens.MostraTexto("Coloque um disquete no drive.\r\n\r\n" + texto, estilo::kYesNo + estilo::kQuestion) ==
                   resposta::kYes
               ? Seguimento::Repete
               : Seguimento::Para;
  if (ultimo) {
    mensagens.MostraTexto(texto, estilo::kCritical);
    return Seguimento::Para;
  }
  return mensagens.MostraTexto("Deseja continuar com a recuperação da cópia de segurança?\r\n\r\n" + texto,
                               estilo::kYesNo + estilo::kQuestion) == resposta::kYes
             ? Seguimento::Segue
             : Seguimento::Para;
}

}  // namespace korv
