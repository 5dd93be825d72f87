#pragma once
// The copy files of a folder as the restore screen lists them: each name
// that has the form of a copy, with the values of its header and of its
// "01" line. Only those two lines are read, so a folder of a thousand
// copies lists at once.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "backup/restauracao/IdentidadeCopia.h"
#include "core/consultas/ListasReferencia.h"
#include "core/db/Database.h"

namespace korv {

inline constexpr const char* kErroTabelaDeclaracao = "Erro ao tentar abrir Recordset da Tabela DECLARACAO";

struct ErroListaCopias : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ItemCopia {
  std::filesystem::path arquivo;
  IdentidadeCopia identidade;  // as the copy holds it
  ColunasDeclaracao colunas;   // as the grid shows it
};

class ListaCopias {
 public:
  static const std::vector<std::string>& titulos();
  static std::string texto(const ItemCopia& item, int coluna);

  // Throws ErroListaCopias (kErroTabelaDeclaracao) when the declaration
  // table cannot be read.
  explicit ListaCopias(const Database& db);

  // The copies of the folder sorted by file name; a file whose two lines
  // cannot be read is left out.
  std::vector<ItemCopia> le(const std::filesystem::path& pasta);

 private:
  const Database& db_;
  NomesDeclaracao nomes_;
};

}  // namespace korv
