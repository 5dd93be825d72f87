#pragma once
// The whole text of a declaration's backup copy, built in memory so that its
// length is known before anything is written.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "backup/arquivo/FormatoCopia.h"
#include "core/db/Database.h"

namespace korv {

// The header line without CR LF, with `codigo` in positions 29–38.
std::string CabecalhoCopia(std::string_view codigo = "0000000000");

class MontadorCopia {
 public:
  // Reads the copied tables' columns once, for any number of declarations.
  explicit MontadorCopia(const Database& db);

  // The copy of the declaration whose DECLARACAO row (all its columns, in
  // order) is given: header with its integrity code, the record lines, the
  // trailer, every line ended by CR LF. Each table is read once. Throws
  // ErroCopia for a value that cannot be copied, ErroBanco on a read failure.
  std::string monta(const Row& declaracao) const;

  const std::vector<ColunaCopia>& colunas(int tabela) const { return colunas_.at(static_cast<std::size_t>(tabela - 1)); }

 private:
  const Database& db_;
  std::array<std::vector<ColunaCopia>, kTabelasCopia.size()> colunas_;
};

}  // namespace korv
