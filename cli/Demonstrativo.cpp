/*
 * Prints the balance statements for the demonstrativo verb. After confirming the declaration
 * exists, it lists its debits in type, group, code and id order and loads each one. It then writes
 * a header line followed by every statement that DemonstrativosDoDebito builds for that debit.
 */
#include "cli/Demonstrativo.h"

#include <ostream>

#include "cli/CodigosSaida.h"
#include "cli/InterfaceLote.h"
#include "core/inicio/AberturaPasta.h"
#include "debits/demonstrativos/DemonstrativosDebito.h"
#include "declarations/declaracao/Declaracoes.h"

namespace korv {

int Demonstrativos(const std::filesystem::path& pasta, std::int64_t idDeclaracao, std::ostream& saida,
                   std::ostream& erros) {
  const auto aberta = AbrePastaPrograma(pasta);
  if (!LeDeclaracao(aberta.db, idDeclaracao)) {
    erros << "korv demonstrativo: não existe a declaração " << idDeclaracao << ".\n";
    return kSaidaRecusada;
  }
  InterfaceLote ui(erros);
  const Mensagens mensagens(aberta.db, ui);
  const auto debitos = aberta.db.query(
      "SELECT Id_Debito FROM DEBITO WHERE Id_Declaracao = ? ORDER BY In_Tipo, In_Grupo_Tributo, Co_Receita, Id_Debito",
      {idDeclaracao});
  for (const auto& linha : debitos) {
    const auto debito = LeDebitoDemonstrativo(aberta.db, linha.integer("Id_Debito"));
    // A debit that LeDebitoDemonstrativo does not load is skipped with no output and no error.
    if (!debito) continue;
    saida << "debito\t" << debito->integer("Id_Debito");
    // Columns are trimmed so padded values do not reach the tab-separated output.
    for (const char* coluna : {"In_Tipo", "In_Grupo_Tributo", "Co_Receita", "No_Pa"})
      saida << '\t' << debito->trimmed(coluna);
    saida << '\n';
    for (const auto& demonstrativo : DemonstrativosDoDebito(aberta.db, mensagens, *debito)) {
      saida << demonstrativo.titulo << '\n';
      for (const auto& l : demonstrativo.linhas) saida << l.rotulo << '\t' << l.valor << '\n';
      for (const auto& texto : demonstrativo.textos) saida << "texto\t" << texto << '\n';
    }
  }
  return 0;
}

}  // namespace korv
