/*
 * Runs the import screen for the program: binds Ler_Declaracao to the program's database and
 * messages as the importer, builds TelaImportar from the program's state and this machine's
 * volumes, and returns whether the screen was accepted.
 */
#include "ui/importacao/ImportaDeclaracao.h"

#include "core/inicio/Inicializacao.h"
#include "ui/importacao/TelaImportar.h"

namespace korv {

bool ImportaDeclaracao(Programa& programa, QWidget* pai, const std::function<void(int contexto)>& ajuda) {
  ImportadorDeclaracao importador = [&programa](const std::filesystem::path& arquivo,
                                                AcompanhamentoImportacao& acompanhamento) {
    return Ler_Declaracao(programa.db, programa.mensagens, arquivo, acompanhamento);
  };
  TelaImportar tela({programa.db, programa.mensagens.ui(), programa.estado.correntes, VolumesDaMaquina(),
                     programa.estado.diretorioPrograma, programa.estado.anoExercicio, std::move(importador)},
                    pai);
  // The help signal is connected only when a callback is given.
  if (ajuda) QObject::connect(&tela, &TelaImportar::ajuda, &tela, ajuda);
  return tela.exec() == QDialog::Accepted;
}

}  // namespace korv
