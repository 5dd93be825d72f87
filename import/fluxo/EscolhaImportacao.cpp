/*
 * Holds the import screen's chosen or typed name on top of an EscolhaPasta. The EscolhaPasta
 * filters files with NomeImportavel bound to the fiscal year and supplies the folder and the file
 * list.
 */
#include "import/fluxo/EscolhaImportacao.h"

#include <algorithm>

#include "core/base/Utf8.h"
#include "import/arquivo/NomeImportavel.h"

namespace korv {

namespace fs = std::filesystem;

EscolhaImportacao::EscolhaImportacao(std::vector<Volume> volumes, const fs::path& pasta, std::string exercicio)
    : origem_(std::move(volumes), pasta,
              [exercicio = std::move(exercicio)](const std::string& nome) { return NomeImportavel(nome, exercicio); }) {
}

void EscolhaImportacao::escolheArquivo(std::size_t indice) {
  // An index past the end of the list leaves the current name unchanged.
  if (indice < arquivos().size()) nome_ = arquivos()[indice];
}

std::size_t EscolhaImportacao::arquivoEscolhido() const {
  // A typed name that is not in the list yields arquivos().size(), so no row is marked.
  return static_cast<std::size_t>(std::find(arquivos().begin(), arquivos().end(), nome_) - arquivos().begin());
}

bool EscolhaImportacao::okHabilitado() const { return !Trim(nome_).empty(); }

// Trimming happens only here, so nome() keeps the spaces as typed. Joining with an absolute name
// gives that name, not a path under the folder.
fs::path EscolhaImportacao::arquivo() const { return pasta() / fs::path(Trim(nome_)); }

}  // namespace korv
