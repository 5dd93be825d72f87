#pragma once
// The versions whose copies are restored and the columns each table's lines
// carry in them: copies of older versions lack some flags and write an
// instalment's process number narrower.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "backup/arquivo/FormatoCopia.h"
#include "core/db/Database.h"

namespace korv {

// A: 3.1 and 3.2; B: 3.3; C: 3.4; the later ones are laid out as the current.
enum class GrupoVersao { A, B, C, Atual };

// The version field of a header line (its characters 18–28).
std::string_view VersaoDoCabecalho(std::string_view cabecalho);
// The group of an accepted version; none for any other.
std::optional<GrupoVersao> GrupoDaVersao(std::string_view versao);

class LayoutsCopia {
 public:
  LayoutsCopia(const Database& db, GrupoVersao grupo);
  // Tables by their number in the file, 1 … 14.
  const std::vector<ColunaCopia>& colunas(int tabela) const { return colunas_.at(tabela - 1); }
  // A record line's length, its table number included.
  std::size_t tamanhoLinha(int tabela) const { return tamanhos_.at(tabela - 1); }

 private:
  std::array<std::vector<ColunaCopia>, kTabelasCopia.size()> colunas_;
  std::array<std::size_t, kTabelasCopia.size()> tamanhos_{};
};

}  // namespace korv
