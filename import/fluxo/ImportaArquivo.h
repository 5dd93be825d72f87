#pragma once
// One import as the screen's "Ok" and korv run it: the temporary rows a
// crash left go, ERRO is emptied, the importer reads the file, and the
// declaration it put in place becomes the current one. No other stays
// current, so one a replacement deleted never does.
#include <filesystem>

#include "core/db/Database.h"
#include "core/estado/RegistrosCorrentes.h"
#include "import/leitura/LerDeclaracao.h"

namespace korv {

struct DesfechoImportacao {
  ResultadoImportacao resultado;
  // ERRO holds rows: the list of the import's pendencies follows.
  bool mostraPendencias = false;
  // A declaration was imported or replaced and is now current.
  bool emVigor() const {
    return resultado.desfecho == ResultadoImportacao::Desfecho::Importada ||
           resultado.desfecho == ResultadoImportacao::Desfecho::Substituida;
  }
};

// Throws ErroBanco when the database fails outside the importer's care.
DesfechoImportacao ImportaArquivo(Database& db, RegistrosCorrentes& correntes, const ImportadorDeclaracao& importador,
                                  const std::filesystem::path& arquivo, AcompanhamentoImportacao& acompanhamento);

}  // namespace korv
