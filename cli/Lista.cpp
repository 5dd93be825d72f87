/*
 * Opens the program folder and writes each ListaDeclaracoes item as its id followed by that item's
 * texts, each preceded by a tab; the result is always 0.
 */
#include "cli/Lista.h"

#include <ostream>

#include "cli/PastaPrograma.h"
#include "declarations/declaracao/ListaDeclaracoes.h"
#include "core/inicio/AberturaPasta.h"

namespace korv {

int Lista(const std::filesystem::path& pasta, std::ostream& saida) {
  const auto aberta = AbrePastaPrograma(pasta);
  const ListaDeclaracoes lista(aberta.db);
  for (const auto& item : lista.itens()) {
    saida << item.id;
    for (const auto& texto : ListaDeclaracoes::textos(item)) saida << '\t' << texto;
    saida << '\n';
  }
  return 0;
}

}  // namespace korv
