#include "cli/Lista.h"

#include <ostream>

#include "cli/PastaPrograma.h"
#include "declarations/declaracao/ListaDeclaracoes.h"

namespace korv {

int Lista(const std::filesystem::path& pasta, std::ostream& saida, std::ostream& erros) {
  const auto lote = AbrePastaPrograma(pasta, erros);
  if (!lote) return kSaidaPastaRecusada;
  const ListaDeclaracoes lista(lote->db);
  for (const auto& item : lista.itens()) {
    saida << item.id;
    for (const auto& texto : ListaDeclaracoes::textos(item)) saida << '\t' << texto;
    saida << '\n';
  }
  return 0;
}

}  // namespace korv
