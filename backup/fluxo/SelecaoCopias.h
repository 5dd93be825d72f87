#pragma once
// The logic of the screen "Gravar Cópia de Segurança": the destination
// folder, the free space there, and the stored declarations marked in the
// order the user set them (the marking of the delivery screen's list).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/platform/EscolhaPasta.h"
#include "core/db/Database.h"
#include "delivery/fluxo/SelecaoGravacao.h"

namespace korv {

inline constexpr const char* kTituloGravaCopia = "Gravar Cópia de Segurança";

// Free bytes where a folder lives.
using EspacoLivre = std::function<std::uint64_t(const std::filesystem::path& pasta)>;
std::uint64_t EspacoLivreDaPasta(const std::filesystem::path& pasta);

class SelecaoCopias {
 public:
  // Throws ErroBanco when the list cannot be read.
  SelecaoCopias(Database& db, std::vector<Volume> volumes, const std::filesystem::path& pasta, EspacoLivre espaco);

  const ListaDeclaracoes& lista() const { return marcas_.lista(); }
  bool clicaTitulo(int coluna) { return marcas_.clicaTitulo(coluna); }
  bool marcada(std::size_t linha) const { return marcas_.marcada(linha); }
  void marca(std::size_t linha, bool marcada) { marcas_.marca(linha, marcada); }
  void todas() { marcas_.todas(); }

  // "Ok": the marked declarations in the order marked (the marks go), or,
  // with none marked, the declaration of `linhaCorrente`; empty when there
  // is neither.
  std::vector<std::int64_t> ok(int linhaCorrente);

  EscolhaPasta& destino() { return destino_; }
  const EscolhaPasta& destino() const { return destino_; }
  // "Espaço disponível em " and the volume, and the free space's size label.
  std::string rotuloEspaco() const;
  std::string espacoDisponivel() const;

 private:
  SelecaoGravacao marcas_;
  EscolhaPasta destino_;
  EspacoLivre espaco_;
};

}  // namespace korv
