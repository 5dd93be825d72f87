#include "import/leitura/LerDeclaracao.h"

#include "import/arquivo/ExameArquivo.h"

namespace korv {

ResultadoImportacao Ler_Declaracao(Database&, Mensagens& mensagens, const std::filesystem::path& arquivo,
                                   AcompanhamentoImportacao& acompanhamento) {
  ResultadoImportacao resultado;
  const auto exame = ExaminaArquivo(arquivo);
  if (!exame.aceito()) {
    MostraRecusa(mensagens, exame, arquivo);
    return resultado;
  }
  acompanhamento.estimativa(exame.registros);
  mensagens.MostraMensagem("990045", estilo::kCritical);
  resultado.desfecho = ResultadoImportacao::Desfecho::Descartada;
  return resultado;
}

}  // namespace korv
