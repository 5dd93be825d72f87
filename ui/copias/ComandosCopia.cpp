#include "ui/copias/ComandosCopia.h"

#include <memory>

#include "core/inicio/Inicializacao.h"
#include "ui/comum/UserEvent.h"
#include "ui/copias/TelaGravarCopia.h"
#include "ui/copias/TelaRestaurarCopia.h"

namespace korv {

void GravaCopiasSeguranca(Programa& programa, QWidget* pai, const std::function<void(int contexto)>& ajuda) {
  std::unique_ptr<TelaGravarCopia> tela;
  if (!RunReportingFailure(programa.mensagens.ui(), [&] {
        tela = std::make_unique<TelaGravarCopia>(
            AmbienteCopia{programa.db, programa.mensagens, VolumesMontados(), programa.estado.diretorioPrograma,
                          EspacoLivreDaPasta,
                          [&programa](const std::filesystem::path& destino, const std::vector<std::int64_t>& ids,
                                      AcompanhamentoCopia& acompanhamento) {
                            GravaCopias(programa.db, programa.mensagens, destino, ids, acompanhamento);
                          }},
            pai);
      }))
    return;
  if (ajuda) QObject::connect(tela.get(), &TelaGravarCopia::ajuda, tela.get(), ajuda);
  tela->exec();
}

void RestauraCopiasSeguranca(Programa& programa, QWidget* pai, const std::function<void(int contexto)>& ajuda) {
  std::unique_ptr<TelaRestaurarCopia> tela;
  try {
    tela = std::make_unique<TelaRestaurarCopia>(
        AmbienteRestauracao{programa.db, programa.mensagens, programa.estado.correntes, VolumesDaMaquina(),
                            programa.estado.diretorioPrograma,
                            [&programa](const std::vector<std::filesystem::path>& arquivos,
                                        AcompanhamentoRestauracao& acompanhamento) {
                              return RestauraCopias(programa.db, programa.mensagens, arquivos, acompanhamento);
                            }},
        pai);
  } catch (const ErroListaCopias& e) {
    programa.mensagens.MostraTexto(e.what(), estilo::kCritical, kTituloRestauraCopia);
    return;
  } catch (...) {
    ReportFailure(programa.mensagens.ui());
    return;
  }
  if (ajuda) QObject::connect(tela.get(), &TelaRestaurarCopia::ajuda, tela.get(), ajuda);
  tela->exec();
}

}  // namespace korv
