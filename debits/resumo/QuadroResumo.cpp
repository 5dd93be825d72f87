/*
 * Serves one summary kind of one declaration. monta rebuilds WResumo through MontaResumo, and
 * carrega reads it back into lines. The other methods derive titles, shown amounts and totals from
 * those lines and the kind. linhas, totais and marcado use only the lines loaded by the last
 * carrega.
 */
#include "debits/resumo/QuadroResumo.h"

#include <algorithm>

#include "debits/resumo/MontaResumo.h"

namespace korv {

QuadroResumo::QuadroResumo(Database& db, std::int64_t idDeclaracao, std::string tipo)
    : db_(db), idDeclaracao_(idDeclaracao), tipo_(std::move(tipo)) {}

void QuadroResumo::monta() { MontaResumo(db_, idDeclaracao_, tipo_); }

void QuadroResumo::carrega() {
  std::vector<LinhaResumo> linhas;
  // The lines are built in a local vector and assigned at the end, so a throw while reading leaves
  // the previous lines in place.
  for (const auto& r : db_.query("SELECT * FROM WResumo ORDER BY In_Grupo")) {
    LinhaResumo linha;
    linha.grupo = r.trimmed("In_Grupo");
    // The previous-quarter screen keeps only the groups that have quotas.
    if (trimestreAnterior() && !GrupoComQuotas(linha.grupo)) continue;
    linha.nome = r.text("Co_Grupo");
    linha.debito = r.money("Va_Debito");
    linha.credito = r.money("Va_Credito");
    linha.saldo = r.money("Va_Saldo");
    // NULL stays nullopt and is shown empty.
    if (!r.isNull("Va_Saldo_em_Quotas")) linha.saldoQuotas = r.money("Va_Saldo_em_Quotas");
    linha.marcado = r.trimmed("Asterix") == "*";
    linhas.push_back(std::move(linha));
  }
  linhas_ = std::move(linhas);
}

bool QuadroResumo::trimestreAnterior() const { return tipo_ == kResumoTrimestreAnterior; }

std::string QuadroResumo::titulo() const {
  return trimestreAnterior() ? "Resumo dos Débitos/Créditos do Trimestre Anterior" : "Resumo dos Débitos/Créditos";
}

std::vector<std::string> QuadroResumo::colunas() const {
  if (trimestreAnterior())
    return {"Débitos Apurados", "Créditos Vinculados aos Débitos", "Créditos Vinculados às Quotas"};
  return {"Débitos Apurados", "Créditos Vinculados", "Saldo a Pagar", "Saldo a Pagar em Quotas"};
}

std::vector<std::optional<Money>> QuadroResumo::montantes(const LinhaResumo& linha) const {
  // The previous-quarter screen shows a missing quota amount as 0; the month screen leaves it
  // empty.
  if (trimestreAnterior()) return {linha.debito, linha.credito, linha.saldoQuotas.value_or(Money{})};
  return {linha.debito, linha.credito, linha.saldo, linha.saldoQuotas};
}

std::vector<std::string> QuadroResumo::valores(const LinhaResumo& linha) const {
  std::vector<std::string> textos;
  for (const auto& m : montantes(linha)) textos.push_back(m ? m->format() : std::string{});
  return textos;
}

std::vector<std::string> QuadroResumo::totais() const {
  // One total per column. Empty amounts are skipped, so a column with no amounts still shows a
  // formatted zero total.
  std::vector<MoneyTotal> somas(colunas().size());
  for (const auto& linha : linhas_) {
    const auto m = montantes(linha);
    for (std::size_t c = 0; c < somas.size(); ++c)
      if (m[c]) somas[c].add(*m[c]);
  }
  std::vector<std::string> textos;
  for (const auto& s : somas) textos.push_back(s.value().format());
  return textos;
}

bool QuadroResumo::marcado() const {
  return std::any_of(linhas_.begin(), linhas_.end(), [](const LinhaResumo& l) { return l.marcado; });
}

const std::string& QuadroResumo::Rodape() {
  static const std::string texto = std::string("( * ) Há um ou mais débitos") +
                                   " cuja soma dos créditos vinculados excede o valor do " + "\n" +
                                   "        débito. Acione a verificação de pendências para identificá-los.";
  return texto;
}

}  // namespace korv
