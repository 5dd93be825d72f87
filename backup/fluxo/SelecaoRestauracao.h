#pragma once
// The logic of the screen "Restaurar Cópia de Segurança": the origin
// folder and its copies, marked in the order the user set them.
#include <cstddef>
#include <filesystem>
#include <vector>

#include "core/platform/EscolhaPasta.h"
#include "backup/fluxo/ListaCopias.h"

namespace korv {

inline constexpr const char* kTituloRestauraCopia = "Restaurar Cópia de Segurança";

class SelecaoRestauracao {
 public:
  // Throws ErroListaCopias when the declaration table cannot be read.
  SelecaoRestauracao(const Database& db, std::vector<Volume> volumes, const std::filesystem::path& pasta);

  EscolhaPasta& origem() { return origem_; }
  // The copies of the folder shown, read again; marks go.
  void releCopias();
  const std::vector<ItemCopia>& copias() const { return copias_; }

  bool marcada(std::size_t linha) const;
  void marca(std::size_t linha, bool marcada);
  // Marks every row, or none when all are.
  void todas();
  // "Ok": the marked copies in the order marked (the marks go), or the copy
  // of `linhaCorrente` when none is marked.
  std::vector<ItemCopia> ok(int linhaCorrente);

 private:
  ListaCopias lista_;
  EscolhaPasta origem_;
  std::vector<ItemCopia> copias_;
  std::vector<std::size_t> marcadas_;
};

}  // namespace korv
