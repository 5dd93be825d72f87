/*
 * Keeps the write selection. Marks are declaration ids rather than rows, held in the order they
 * were set, so re-sorting the list by a heading leaves them in place. The declaration already open
 * (a non-zero id in the current records) is marked from the start. ok hands the marks over and
 * empties them, and fecha deletes every ERRO row.
 */
#include "delivery/fluxo/SelecaoGravacao.h"

#include <algorithm>
#include <utility>

namespace korv {

const std::array<std::string, 6>& SelecaoGravacao::titulos() {
  static const std::array<std::string, 6> titulos = {"CNPJ",     "Mês/ano",        "Nome Empresarial",
                                                     "Situação", "Data do Evento", "Tipo"};
  return titulos;
}

SelecaoGravacao::SelecaoGravacao(Database& db, const RegistrosCorrentes& correntes)
    : db_(db), aberta_(correntes.declaracao.id), lista_(db) {
  if (aberta_ != 0) marcadas_.push_back(aberta_);
}

bool SelecaoGravacao::clicaTitulo(int coluna) { return lista_.clicaTitulo(coluna); }

bool SelecaoGravacao::marcada(std::size_t linha) const {
  if (linha >= lista_.itens().size()) return false;
  return std::find(marcadas_.begin(), marcadas_.end(), lista_.itens()[linha].id) != marcadas_.end();
}

void SelecaoGravacao::marca(std::size_t linha, bool marcada) {
  if (linha >= lista_.itens().size() || marcada == this->marcada(linha)) return;
  const auto id = lista_.itens()[linha].id;
  if (marcada) marcadas_.push_back(id);
  else std::erase(marcadas_, id);
}

void SelecaoGravacao::todas() {
  const auto n = lista_.itens().size();
  // With 3 rows all marked this clears them; with 2 marked, marca skips those two and appends the
  // third.
  if (marcadas_.size() == n) {
    marcadas_.clear();
    return;
  }
  for (std::size_t linha = 0; linha < n; ++linha) marca(linha, true);
}

std::vector<std::int64_t> SelecaoGravacao::ok() { return std::exchange(marcadas_, {}); }

void SelecaoGravacao::fecha() { db_.execute("DELETE FROM ERRO"); }

}  // namespace korv
