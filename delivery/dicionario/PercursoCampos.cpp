/*
 * Walks a ficha's layout lines from a starting line and calls the visitor once for each line whose
 * first format code is not 0, passing the line's index, the line, its code and its table column.
 * The column moves one step for each visited line. Once it passes ultCpoTabela it is no longer
 * set, so later lines keep the last column assigned.
 */
#include "delivery/dicionario/PercursoCampos.h"

#include <fmt/format.h>

#include <stdexcept>

#include "delivery/dicionario/FormatoCampo.h"

namespace korv {

namespace {

constexpr int kColunaValoresQuota = 10;

// Returns the index of the first line with that ordem, or linhas.size() when no line has it, in
// which case the walk visits nothing.
std::size_t LinhaDeOrdem(const FichaLayout& ficha, int ordem) {
  std::size_t i = 0;
  while (i < ficha.linhas.size() && ficha.linhas[i].ordem != ordem) ++i;
  return i;
}

}  // namespace

void PercorreCampos(const FichaLayout& ficha, std::size_t colunas,
                    const std::function<void(const CampoPercorrido&)>& visita) {
  if (ficha.ultCpoTabela >= static_cast<int>(colunas))
    throw std::out_of_range(
        fmt::format("ficha {}: coluna {} fora da tabela {}", ficha.numero, ficha.ultCpoTabela, ficha.tabela));
  const bool quota = ficha.numero == "30";
  int cursor = quota ? kColunaValoresQuota : ficha.priCpoTabela;
  CampoPercorrido campo;
  // A quota ficha ("30") starts two orders before its last layout field and reads from column 10;
  // any other ficha starts at its first layout field and first table column.
  for (campo.indice = LinhaDeOrdem(ficha, quota ? ficha.ultCpoLayout - 2 : ficha.priCpoLayout);
       campo.indice < ficha.linhas.size(); ++campo.indice) {
    campo.linha = &ficha.linhas[campo.indice];
    campo.codigo = CodigoFormato(campo.linha->formatos[0]);
    if (campo.codigo == 0) continue;
    if (cursor <= ficha.ultCpoTabela) campo.coluna = cursor;
    ++cursor;
    visita(campo);
  }
}

}  // namespace korv
