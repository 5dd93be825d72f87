#include "backup/restauracao/FalhaRestauracao.h"

#include "core/platform/ErrorNumbers.h"

namespace korv {

namespace {
constexpr int kCorrompido = 1000;
constexpr int kSemPermissao = 419;
}  // namespace

std::string TextoFalhaCopia(const Mensagens& mensagens, int numero, const std::string& texto,
                            const std::filesystem::path& pasta) {
  switch (numero) {
    case erro::kNomeArquivoInvalido:
    case erro::kArquivoNaoEncontrado:
    case erro::kDispositivoIndisponivel:
    case erro::kDiscoNaoPronto:
    case erro::kCaminhoNaoEncontrado: return mensagens.MontaMensagem("000120", {pasta.string()});
    case erro::kDiscoCheio: return mensagens.MontaMensagem("000270", {pasta.string().substr(0, 2)});
    case 64: return "Erro no nome do arquivo.\r\nInsira um novo disco para continuar.";
    case erro::kPermissaoNegada:
    case erro::kAcessoCaminho:
    case kSemPermissao: return mensagens.MontaMensagem("990075", {pasta.string()});
    case kCorrompido: return "Arquivo corrompido.";
    default: return texto;
  }
}

Seguimento SegueFalhaRestauracao(Mensagens& mensagens, int numero, const std::string& texto, bool ultimo,
                                 bool repete) {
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
