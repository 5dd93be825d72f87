#pragma once
// The logic of the screen "Abrir Declaração": the list of stored
// declarations; "&Ok" (or a double-click, or Enter, on a row) makes the
// chosen one the current declaration.
#include <cstddef>

#include "declarations/declaracao/ListaDeclaracoes.h"
#include "core/estado/RegistrosCorrentes.h"

namespace korv {

class AbrirDeclaracao {
 public:
  AbrirDeclaracao(const Database& db, RegistrosCorrentes& correntes);

  ListaDeclaracoes& lista() { return lista_; }
  const ListaDeclaracoes& lista() const { return lista_; }

  // Loads the row at `linha` as the current declaration; false (nothing
  // chosen) when there is no such row.
  bool ok(std::size_t linha);
  bool escolhida() const { return escolhida_; }

 private:
  const Database& db_;
  RegistrosCorrentes& correntes_;
  ListaDeclaracoes lista_;
  bool escolhida_ = false;
};

}  // namespace korv
