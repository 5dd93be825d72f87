/*
 * Loads the declaration and asks RecusaResumo whether its summary may be shown. If so, it builds
 * the QuadroResumo for the month, or for the previous quarter, and prints it. A missing
 * declaration or a refusal goes to standard error, flattened to one line, and gives a refusal exit
 * code.
 */
#include "cli/Resumo.h"

#include <ostream>

#include "cli/CodigosSaida.h"
#include "cli/InterfaceLote.h"
#include "core/inicio/AberturaPasta.h"
#include "declarations/declaracao/Declaracoes.h"
#include "debits/resumo/AcessoResumo.h"
#include "debits/resumo/MontaResumo.h"
#include "debits/resumo/QuadroResumo.h"

namespace korv {

namespace {

// Line layout: group, name, the values in the table's column order, and a last column that holds
// "*" for a marked line and is empty otherwise.
void Imprime(std::ostream& saida, const std::string& grupo, const std::string& nome,
             const std::vector<std::string>& valores, const std::string& marca) {
  saida << grupo << '\t' << nome;
  for (const auto& v : valores) saida << '\t' << v;
  saida << '\t' << marca << '\n';
}

}  // namespace

int Resumo(const std::filesystem::path& pasta, std::int64_t id, bool trimestre, std::ostream& saida,
           std::ostream& erros) {
  auto aberta = AbrePastaPrograma(pasta);
  const auto linha = LeDeclaracao(aberta.db, id);
  if (!linha) {
    erros << "korv resumo: não existe a declaração " << id << ".\n";
    return kSaidaRecusada;
  }
  DeclaracaoCorrente declaracao;
  declaracao.carrega(*linha);
  const std::string tipo = trimestre ? kResumoTrimestreAnterior : kResumoMes;
  InterfaceLote ui(erros);
  const Mensagens mensagens(aberta.db, ui);
  if (const auto recusa = RecusaResumo(aberta.db, mensagens, declaracao, tipo)) {
    erros << "korv resumo: " << UmaLinha(*recusa) << '\n';
    return kSaidaRecusada;
  }

  QuadroResumo quadro(aberta.db, id, tipo);
  quadro.monta();
  quadro.carrega();
  for (const auto& l : quadro.linhas()) Imprime(saida, l.grupo, l.nome, quadro.valores(l), l.marcado ? "*" : "");
  Imprime(saida, "TOTAL", "", quadro.totais(), "");
  // The footer is written only when some line was marked, and on standard error, so standard
  // output holds only the table.
  if (quadro.marcado()) erros << UmaLinha(QuadroResumo::Rodape()) << '\n';
  return 0;
}

}  // namespace korv
