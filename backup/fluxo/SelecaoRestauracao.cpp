/*
 * Keeps the restore screen's choice: the copies listed from the origin folder and the marked rows
 * as indices in click order. The marks are dropped whenever the list is read again, and ok takes
 * them away.
 */
#include "backup/fluxo/SelecaoRestauracao.h"

#include <algorithm>
#include <utility>


namespace korv {

SelecaoRestauracao::SelecaoRestauracao(const Database& db, std::vector<Volume> volumes,
                                       const std::filesystem::path& pasta)
    : lista_(db), origem_(std::move(volumes), pasta) {
  releCopias();
}

void SelecaoRestauracao::releCopias() {
  copias_ = lista_.le(origem_.pasta());
  marcadas_.clear();
}

bool SelecaoRestauracao::marcada(std::size_t linha) const {
  return std::find(marcadas_.begin(), marcadas_.end(), linha) != marcadas_.end();
}

void SelecaoRestauracao::marca(std::size_t linha, bool marcada) {
  // Marking a marked row or unmarking an unmarked one changes nothing, so each index appears at
  // most once.
  if (linha >= copias_.size() || marcada == this->marcada(linha)) return;
  if (marcada) marcadas_.push_back(linha);
  else std::erase(marcadas_, linha);
}

void SelecaoRestauracao::todas() {
  // When every row is marked, this clears them all; otherwise it appends the unmarked rows in row
  // order.
  if (marcadas_.size() == copias_.size()) {
    marcadas_.clear();
    return;
  }
  for (std::size_t linha = 0; linha < copias_.size(); ++linha) marca(linha, true);
}

std::vector<ItemCopia> SelecaoRestauracao::ok(int linhaCorrente) {
  auto linhas = std::exchange(marcadas_, {});
  // With no marks, a linhaCorrente of -1 or past the end gives an empty result.
  if (linhas.empty() && linhaCorrente >= 0 && static_cast<std::size_t>(linhaCorrente) < copias_.size())
    linhas.push_back(static_cast<std::size_t>(linhaCorrente));
  std::vector<ItemCopia> escolhidas;
  for (const auto linha : linhas) escolhidas.push_back(copias_[linha]);
  return escolhidas;
}

}  // namespace korv
