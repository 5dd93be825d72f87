/*
 * Runs the write flow: builds the write step that copies one declaration to the chosen volume
 * through GravarDisqueteZAV and a writer for its file, packs it with the program's database,
 * messages, current records, folder and mounted volumes, and shows the selection screen modally.
 */
#include "ui/gravacao/GravaDeclaracoes.h"

#include <memory>

#include "core/inicio/Inicializacao.h"
#include "delivery/fluxo/GravarDisqueteZAV.h"
#include "delivery/gravacao/GravaDeclaracao.h"
#include "ui/comum/UserEvent.h"
#include "ui/gravacao/TelaGravarDeclaracao.h"

namespace korv {

void GravaDeclaracoes(Programa& programa, QWidget* pai) {
  const auto pasta = programa.estado.diretorioPrograma;
  // Captures the program by reference and the folder by copy; each call writes the declaration
  // with the given id.
  Gravacao gravacao = [&programa, pasta](std::int64_t id, const UnidadeGravacao& unidade, PainelGravacao& painel) {
    const EscritorDeclaracao escritor = [&programa](std::int64_t idDeclaracao, const std::filesystem::path& arquivo,
                                                    ProgressoGravacao& progresso) {
      return GravaArquivoDeclaracao(programa.db, programa.mensagens, idDeclaracao, arquivo, &progresso);
    };
    return GravarDisqueteZAV(programa.db, programa.mensagens, id, pasta, unidade, painel, escritor);
  };
  AmbienteGravacao ambiente{programa.db, programa.mensagens, programa.estado.correntes, pasta, VolumesMontados(),
                            std::move(gravacao)};
  std::unique_ptr<TelaGravarDeclaracao> tela;
  // A failure while building the screen, such as reading the list, is shown and nothing is opened.
  if (!RunReportingFailure(programa.mensagens.ui(),
                           [&] { tela = std::make_unique<TelaGravarDeclaracao>(std::move(ambiente), pai); }))
    return;
  tela->exec();
}

}  // namespace korv
