#pragma once
// The logic of the screen "Gravar Declaração para Entrega à ZAV": the list
// of stored declarations, the marks in the order the user set them (the
// order they are written in), "Todas", "Ok", and the open declaration that
// skips the list.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/db/Database.h"
#include "core/estado/RegistrosCorrentes.h"
#include "declarations/declaracao/ListaDeclaracoes.h"

namespace korv {

inline constexpr const char* kTituloGravacao = "Gravar Declaração para Entrega à ZAV";
inline constexpr const char* kPromptGravacao = "Selecionar as declarações a serem gravadas:";

class SelecaoGravacao {
 public:
  static const std::array<std::string, 6>& titulos();

  SelecaoGravacao(Database& db, const RegistrosCorrentes& correntes);

  const ListaDeclaracoes& lista() const { return lista_; }
  // A click on a heading: CNPJ and company name re-order; marks stay.
  bool clicaTitulo(int coluna);

  // A declaration is open: it alone is written, without the list.
  bool pulaLista() const { return aberta_ != 0; }

  bool marcada(std::size_t linha) const;
  void marca(std::size_t linha, bool marcada);
  // Marks every row (after those already marked), or unmarks all when all are.
  void todas();
  bool okHabilitado() const { return !marcadas_.empty(); }

  // The declarations to write, in the order they were marked.
  const std::vector<std::int64_t>& marcadas() const { return marcadas_; }
  // "Ok": the declarations to write; the marks are cleared.
  std::vector<std::int64_t> ok();

  // The screen closes: the pendencies of the verifications go (throws
  // ErroBanco when the database refuses).
  void fecha();

 private:
  Database& db_;
  std::int64_t aberta_;
  ListaDeclaracoes lista_;
  std::vector<std::int64_t> marcadas_;
};

}  // namespace korv
