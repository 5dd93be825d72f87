/*
 * Runs one import. It empties the current records, drops the leftover temporary rows, clears ERRO
 * and calls the importer. When the outcome is imported or replaced, it loads that declaration as
 * current. Pendencies are flagged whenever ERRO holds rows, whatever the outcome.
 */
#include "import/fluxo/ImportaArquivo.h"

#include "declarations/declaracao/Declaracoes.h"
#include "import/troca/TrocaDeclaracao.h"

namespace korv {

DesfechoImportacao ImportaArquivo(Database& db, RegistrosCorrentes& correntes, const ImportadorDeclaracao& importador,
                                  const std::filesystem::path& arquivo, AcompanhamentoImportacao& acompanhamento) {
  correntes.esvazia();
  ApagaTemporariasRestantes(db);
  db.execute("DELETE FROM ERRO");
  DesfechoImportacao desfecho{importador(arquivo, acompanhamento)};
  if (desfecho.emVigor() && desfecho.resultado.idDeclaracao) {
    // If the declaration row cannot be read back, nothing becomes current.
    if (const auto row = LeDeclaracao(db, *desfecho.resultado.idDeclaracao)) correntes.declaracao.carrega(*row);
  }
  const auto erros = db.first("SELECT COUNT(*) AS n FROM ERRO");
  desfecho.mostraPendencias = erros && erros->integer("n") > 0;
  return desfecho;
}

}  // namespace korv
