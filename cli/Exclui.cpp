/*
 * Deletes declarations for the exclui verb. Duplicates are dropped and every id is checked first;
 * only when all exist does a single ExcluiDeclaracoes call remove them, each then reported as
 * deleted.
 */
#include "cli/Exclui.h"

#include <algorithm>
#include <ostream>

#include "cli/PastaPrograma.h"
#include "declarations/declaracao/Declaracoes.h"
#include "cli/CodigosSaida.h"
#include "core/inicio/AberturaPasta.h"

namespace korv {

int Exclui(const std::filesystem::path& pasta, const std::vector<std::int64_t>& ids, std::ostream& saida,
           std::ostream& erros) {
  auto aberta = AbrePastaPrograma(pasta);
  std::vector<std::int64_t> unicos;
  for (const auto id : ids)
    if (std::find(unicos.begin(), unicos.end(), id) == unicos.end()) unicos.push_back(id);
  // Every unknown id is reported before the refusal, so one run lists them all.
  bool faltam = false;
  for (const auto id : unicos) {
    if (LeDeclaracao(aberta.db, id)) continue;
    erros << "korv exclui: não existe a declaração " << id << ".\n";
    faltam = true;
  }
  if (faltam) {
    erros << "korv exclui: nenhuma declaração foi excluída.\n";
    return kSaidaRecusada;
  }
  ExcluiDeclaracoes(aberta.db, unicos);
  for (const auto id : unicos) saida << id << "\texcluída\n";
  return 0;
}

}  // namespace korv
