/*
 * ExcluirDeclaracao keeps one selection flag per list row, parallel to the list's items, and turns
 * the selected rows into a ConfirmaExclusao. The confirmation walks the selected items by
 * position: sim deletes the current one, nao skips it, and todas deletes it and every later one. A
 * deletion that was stopped, or a step past the last item, closes the confirmation. Afterwards
 * retornaDe adds its deletion count, reloads the list and clears the selection so the flags match
 * the new rows.
 */
#include "declarations/declaracao/ExcluirDeclaracao.h"

#include <algorithm>

namespace korv {

ConfirmaExclusao::ConfirmaExclusao(Database& db, RegistrosCorrentes& correntes,
                                   std::vector<ItemDeclaracao> selecionadas)
    : db_(db), correntes_(correntes), selecionadas_(std::move(selecionadas)), fechada_(selecionadas_.empty()) {}

std::vector<ConfirmaExclusao::Botao> ConfirmaExclusao::botoes() const {
  if (selecionadas_.size() > 1) return {Botao::Sim, Botao::Nao, Botao::Todas, Botao::Cancelar};
  return {Botao::Sim, Botao::Cancelar};
}

void ConfirmaExclusao::sim(const AvancoExclusao& avanco) {
  if (fechada_) return;
  exclui({atual().id}, avanco);
  avanca();
}

void ConfirmaExclusao::nao() {
  if (!fechada_) avanca();
}

void ConfirmaExclusao::todas(const AvancoExclusao& avanco) {
  if (fechada_) return;
  std::vector<std::int64_t> ids;
  // Takes ids from the current position onward: with three selected and the first skipped, ids
  // holds the second and third.
  for (auto i = posicao_; i < selecionadas_.size(); ++i) ids.push_back(selecionadas_[i].id);
  exclui(std::move(ids), avanco);
  fechada_ = true;
}

void ConfirmaExclusao::exclui(std::vector<std::int64_t> ids, const AvancoExclusao& avanco) {
  // A deletion stopped by avanco closes the confirmation and counts nothing.
  if (!ExcluiDeclaracoes(db_, ids, avanco)) {
    fechada_ = true;
    return;
  }
  excluidas_ += static_cast<int>(ids.size());
  // Deleting the open declaration also empties the current records.
  if (std::find(ids.begin(), ids.end(), correntes_.declaracao.id) != ids.end()) FechaDeclaracao(correntes_);
}

void ConfirmaExclusao::avanca() {
  if (fechada_) return;
  if (++posicao_ >= selecionadas_.size()) {
    // Stays on the last item so atual still refers to an element after closing.
    posicao_ = selecionadas_.size() - 1;
    fechada_ = true;
  }
}

ExcluirDeclaracao::ExcluirDeclaracao(Database& db, RegistrosCorrentes& correntes)
    : db_(db), correntes_(correntes), lista_(db), selecao_(lista_.itens().size(), false) {}

void ExcluirDeclaracao::seleciona(std::size_t linha, bool selecionada) {
  if (linha < selecao_.size()) selecao_[linha] = selecionada;
}

void ExcluirDeclaracao::todas() {
  const bool todasSelecionadas = std::all_of(selecao_.begin(), selecao_.end(), [](bool s) { return s; });
  std::fill(selecao_.begin(), selecao_.end(), !todasSelecionadas);
}

bool ExcluirDeclaracao::clicaTitulo(int coluna) {
  // Selection is by row position, so the selected ids are saved before the re-order and mapped
  // back onto the new positions afterwards.
  std::vector<std::int64_t> selecionadas;
  for (std::size_t i = 0; i < selecao_.size(); ++i)
    if (selecao_[i]) selecionadas.push_back(lista_.itens()[i].id);
  if (!lista_.clicaTitulo(coluna)) return false;
  // The flags are resized to the reloaded list before the mapping reads its items.
  limpaSelecao();
  for (std::size_t i = 0; i < selecao_.size(); ++i)
    selecao_[i] = std::find(selecionadas.begin(), selecionadas.end(), lista_.itens()[i].id) != selecionadas.end();
  return true;
}

void ExcluirDeclaracao::limpaSelecao() { selecao_.assign(lista_.itens().size(), false); }

bool ExcluirDeclaracao::okHabilitado() const {
  return std::any_of(selecao_.begin(), selecao_.end(), [](bool s) { return s; });
}

ConfirmaExclusao ExcluirDeclaracao::confirmacao() {
  std::vector<ItemDeclaracao> selecionadas;
  for (std::size_t i = 0; i < selecao_.size(); ++i)
    if (selecao_[i]) selecionadas.push_back(lista_.itens()[i]);
  return ConfirmaExclusao(db_, correntes_, std::move(selecionadas));
}

void ExcluirDeclaracao::retornaDe(const ConfirmaExclusao& confirmacao) {
  excluidas_ += confirmacao.excluidas();
  lista_.recarrega();
  limpaSelecao();
}

}  // namespace korv
