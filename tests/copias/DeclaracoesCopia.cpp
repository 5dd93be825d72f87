/*
 * Stores three declarations for the copy tests, and writes a copy file holding only the header and
 * the DECLARACAO line of one stored declaration.
 */
#include "tests/copias/DeclaracoesCopia.h"

#include <fstream>

#include "backup/arquivo/FormatoCopia.h"

namespace korv::teste {

std::vector<std::int64_t> InsereTresDeclaracoes(AmbienteTeste& ambiente) {
  return {ambiente.insereDeclaracao("202403", "11222333000181", {{"No_Nome_Empresarial", "ZETA LTDA"}}),
          ambiente.insereDeclaracao("202403", "22333444000105", {{"No_Nome_Empresarial", "ALFA SA"}}),
          ambiente.insereDeclaracao("202402", "33444555000111",
                                    {{"No_Nome_Empresarial", "MEIO ME"}, {"In_Retificadora", 1}})};
}

std::filesystem::path EscreveCopia(Database& db, std::int64_t id, const std::filesystem::path& pasta,
                                   const std::string& nome, const std::string& versao) {
  const auto row = db.first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id});
  const auto linha = LinhaCopia(1, ColunasCopia(db.columns("DECLARACAO")), *row);
  const auto arquivo = pasta / nome;
  // The code slot stays ten zeros and no trailer is written. These files serve tests that read
  // only a copy's first two lines.
  std::ofstream(arquivo, std::ios::binary) << "00KORVM38COPSEG01" << versao << "0000000000\r\n" << linha << "\r\n";
  return arquivo;
}

}  // namespace korv::teste
