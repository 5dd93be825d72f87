/*
 * Adapts the callbacks of the copy and restore runs to the progress windows. Each declaration or
 * file started is shown in words, and each copy written refreshes the free-space label.
 * RecarregaCorrente swaps the current declaration for its restored replacement.
 */
#include "backup/fluxo/ProgressoCopias.h"

#include <algorithm>

#include "declarations/declaracao/Declaracoes.h"

namespace korv {

// A declaration that can no longer be read leaves the panel as it was.
void ProgressoCopias::inicia(const DeclaracaoCopiada& declaracao, std::size_t, std::size_t) {
  if (const auto row = LeDeclaracao(db_, declaracao.id))
    painel_.declaracao(DadosDaDeclaracao(db_, ColunasDaDeclaracao(db_, *row), row->trimmed("In_mofg")));
}

void ProgressoCopias::gravada(const CopiaGravada&) {
  painel_.espaco(selecao_.rotuloEspaco(), selecao_.espacoDisponivel());
}

void ProgressoRestauracao::arquivo(const std::filesystem::path& arquivo, const IdentidadeCopia&) {
  // The file is matched by exact path against the listed copies; an unlisted file shows nothing.
  const auto copia = std::find_if(copias_.begin(), copias_.end(),
                                  [&](const ItemCopia& c) { return c.arquivo == arquivo; });
  if (copia != copias_.end()) painel_.declaracao(DadosDaDeclaracao(db_, copia->colunas, copia->identidade.mofg));
}

void RecarregaCorrente(const Database& db, RegistrosCorrentes& correntes,
                       const std::vector<RestauracaoArquivo>& restauradas) {
  const auto substituta = SubstitutaDa(restauradas, correntes.declaracao.id);
  if (!substituta) return;
  correntes.esvazia();
  if (const auto row = LeDeclaracao(db, *substituta)) correntes.declaracao.carrega(*row);
}

}  // namespace korv
