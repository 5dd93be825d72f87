/*
 * Decides whether a summary may open by building the declaration's navigation folders with empty
 * debit counters. It then looks for the summary node of the requested kind in the "Resumo" folder.
 * A node with no blocking notice allows the summary, a notice yields its text, and an absent node
 * yields a fixed refusal for that kind.
 */
#include "debits/resumo/AcessoResumo.h"

#include "core/navegacao/Navegacao.h"
#include "debits/resumo/MontaResumo.h"

namespace korv {

std::optional<std::string> RecusaResumo(const Database& db, const Mensagens& mensagens,
                                        const DeclaracaoCorrente& declaracao, const std::string& tipo) {
  const bool trimestre = tipo == kResumoTrimestreAnterior;
  const Tela tela = trimestre ? Tela::ResumoTrimestreAnterior : Tela::ResumoMes;
  for (const auto& pasta : MontaPastas(db, declaracao, ContadoresDebito{})) {
    if (pasta.tipo != TipoPasta::Resumo) continue;
    for (const auto& no : pasta.nos) {
      if (no.tela != tela) continue;
      const auto aviso = AvisoBloqueio(no, pasta.tipo, declaracao, DebitoCorrente{});
      // The first matching node decides the answer.
      if (!aviso) return std::nullopt;
      return TextoAviso(db, mensagens, *aviso, declaracao);
    }
  }
  if (trimestre)
    return "Esta declaração não tem débitos do trimestre anterior: eles existem nas declarações de março, junho, "
           "setembro e dezembro e nas de situação especial.";
  return "As declarações de 2025 não têm o resumo dos débitos/créditos do mês.";
}

}  // namespace korv
