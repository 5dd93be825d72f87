/*
 * Holds the choices of the declaration-printing screen: the chosen declaration ids in order of
 * choice, the "complete" flag, and, while that flag is off, the debits of the declaration chosen
 * last with the ids of those marked. Any change to the declaration choice or to the flag goes
 * through carregaDebitos, which reloads the debit list and drops every mark. `ok` turns the state
 * into a SelecaoImpressao only when `okHabilitado` allows it; otherwise it returns a default one.
 */
#include "printing/declaracao/SelecaoDeclaracoes.h"

#include <algorithm>

namespace korv {

namespace {

bool Contem(const std::vector<std::int64_t>& ids, std::int64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Retira(std::vector<std::int64_t>& ids, std::int64_t id) { std::erase(ids, id); }

}  // namespace

// The current declaration is preselected only if the list holds its id, so `corrente` 0 or an id
// that is not listed leaves nothing chosen.
SelecaoDeclaracoes::SelecaoDeclaracoes(const Database& db, std::int64_t corrente) : db_(db), lista_(db) {
  for (const auto& item : lista_.itens())
    if (item.id == corrente) declaracoes_.push_back(corrente);
}

bool SelecaoDeclaracoes::selecionada(std::size_t linha) const {
  return linha < lista_.itens().size() && Contem(declaracoes_, lista_.itens()[linha].id);
}

void SelecaoDeclaracoes::seleciona(std::size_t linha, bool selecionada) {
  if (linha >= lista_.itens().size()) return;
  const auto id = lista_.itens()[linha].id;
  if (!selecionada) {
    Retira(declaracoes_, id);
  } else if (!Contem(declaracoes_, id)) {
    // With the box unticked a new choice replaces the old one: chosen {5}, ticking the row of 9
    // leaves {9}.
    if (!completa_) declaracoes_.clear();
    declaracoes_.push_back(id);
  }
  // The debits are reloaded on an untick too, so removing the only chosen declaration leaves the
  // debit list empty.
  if (!completa_) carregaDebitos();
}

void SelecaoDeclaracoes::marcaCompleta(bool completa) {
  completa_ = completa;
  // Keeps only the last chosen: {3, 7, 5} becomes {5}, whose debits are then loaded; ticking the
  // box instead empties the debits and marks.
  if (!completa_ && declaracoes_.size() > 1) declaracoes_.erase(declaracoes_.begin(), declaracoes_.end() - 1);
  carregaDebitos();
}

void SelecaoDeclaracoes::carregaDebitos() {
  marcados_.clear();
  debitos_.clear();
  // The debits come from back(), the declaration chosen last.
  if (!completa_ && !declaracoes_.empty()) debitos_ = DebitosParaImpressao(db_, declaracoes_.back());
}

bool SelecaoDeclaracoes::debitoMarcado(std::size_t linha) const {
  return linha < debitos_.size() && Contem(marcados_, debitos_[linha].id);
}

void SelecaoDeclaracoes::marcaDebito(std::size_t linha, bool marcado) {
  if (linha >= debitos_.size()) return;
  const auto id = debitos_[linha].id;
  if (!marcado)
    Retira(marcados_, id);
  else if (!Contem(marcados_, id))
    marcados_.push_back(id);
}

void SelecaoDeclaracoes::todas() {
  // marcaDebito skips ids already marked, so earlier marks keep their place and the rest are
  // appended in list order.
  for (std::size_t linha = 0; linha < debitos_.size(); ++linha) marcaDebito(linha, true);
}

bool SelecaoDeclaracoes::okHabilitado() const { return !declaracoes_.empty() && (completa_ || !marcados_.empty()); }

SelecaoImpressao SelecaoDeclaracoes::ok() const {
  if (!okHabilitado()) return {};
  // Marks are dropped from a complete print, even if some were kept.
  return {declaracoes_, completa_, completa_ ? std::vector<std::int64_t>{} : marcados_};
}

}  // namespace korv
