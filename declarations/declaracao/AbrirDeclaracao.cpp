/*
 * Makes a row of the stored-declarations list the current declaration by re-reading its full
 * DECLARACAO row by id.
 */
#include "declarations/declaracao/AbrirDeclaracao.h"

#include "declarations/declaracao/Declaracoes.h"

namespace korv {

AbrirDeclaracao::AbrirDeclaracao(const Database& db, RegistrosCorrentes& correntes)
    : db_(db), correntes_(correntes), lista_(db) {}

bool AbrirDeclaracao::ok(std::size_t linha) {
  if (linha >= lista_.itens().size()) return false;
  const auto row = LeDeclaracao(db_, lista_.itens()[linha].id);
  if (!row) return false;
  // The current records are emptied only after the read succeeds, so a row that no longer reads
  // leaves them as they were.
  correntes_.esvazia();
  correntes_.declaracao.carrega(*row);
  escolhida_ = true;
  return true;
}

}  // namespace korv
