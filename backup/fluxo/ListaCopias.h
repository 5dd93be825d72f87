#pragma once
// The copy files of a folder as the restore screen lists them: each name
// that has the form of a copy, with the values of its header and of its
// "01" line. Only those two lines are read, so a folder of a thousand
// copies lists at once.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backup/arquivo/FormatoCopia.h"
#include "core/consultas/ListasReferencia.h"
#include "core/db/Database.h"

namespace korv {

inline constexpr const char* kErroTabelaDeclaracao = "Erro ao tentar abrir Recordset da Tabela DECLARACAO";

struct ErroListaCopias : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ItemCopia {
  std::filesystem::path arquivo;
  std::string versao;  // positions 18–28 of the header
  std::string cnpj;
  std::string inMofg;
  std::string situacao;  // In_Situacao_Especial
  std::string dataEvento;  // Da_Evento as stored
  bool retificadora = false;
  ColunasDeclaracao colunas;  // as the grid shows them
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
  std::optional<ItemCopia> leArquivo(const std::filesystem::path& arquivo);

  NomesDeclaracao nomes_;
  std::shared_ptr<const std::vector<std::string>> chave_;  // DECLARACAO's first columns, up to In_Retificadora
  std::vector<ColunaCopia> colunas_;
};

}  // namespace korv
