/*
 * Builds the rows of the restore grid from a folder. Each regular file whose name passes
 * NomeCopiaListavel is read only for its identity. That identity becomes a declaration row, which
 * NomesDeclaracao turns into the grid's columns. titulos and texto give the eight headings and
 * each cell's text in the same column order.
 */
#include "backup/fluxo/ListaCopias.h"

#include <algorithm>
#include <system_error>

#include "backup/arquivo/NomeCopia.h"
#include "backup/restauracao/LeituraCopia.h"

namespace korv {

namespace fs = std::filesystem;

const std::vector<std::string>& ListaCopias::titulos() {
  static const std::vector<std::string> titulos = {"CNPJ",           "Mês/ano", "Nome Empresarial", "Situação",
                                                   "Data do Evento", "Tipo",    "Arquivo",          "Versão"};
  return titulos;
}

// Columns 0 to 5 come from ColunasDeclaracao and 6 is the bare file name; any other index, 7
// included, gives the copy's version.
std::string ListaCopias::texto(const ItemCopia& item, int coluna) {
  const auto& c = item.colunas;
  switch (coluna) {
    case 0: return c.cnpj;
    case 1: return c.mesAno;
    case 2: return c.nome;
    case 3: return c.situacao;
    case 4: return c.dataEvento;
    case 5: return c.tipo;
    case 6: return item.arquivo.filename().string();
    default: return item.identidade.versao;
  }
}

// Any other exception while building the name lists, or an empty column list for DECLARACAO,
// becomes ErroListaCopias with the same message.
ListaCopias::ListaCopias(const Database& db) try : db_(db), nomes_(db) {
  if (db.columns("DECLARACAO").empty()) throw ErroListaCopias(kErroTabelaDeclaracao);
} catch (const ErroListaCopias&) {
  throw;
} catch (const std::exception&) {
  throw ErroListaCopias(kErroTabelaDeclaracao);
}

std::vector<ItemCopia> ListaCopias::le(const fs::path& pasta) {
  std::vector<fs::path> arquivos;
  std::error_code erro;
  // A folder that cannot be opened, or an error while walking it, ends the walk with the files
  // found so far instead of throwing.
  for (fs::directory_iterator it(pasta, fs::directory_options::skip_permission_denied, erro), fim;
       !erro && it != fim; it.increment(erro)) {
    std::error_code tipo;
    if (it->is_regular_file(tipo) && NomeCopiaListavel(it->path().filename().string())) arquivos.push_back(it->path());
  }
  // All paths share the folder, so sorting them sorts by file name.
  std::sort(arquivos.begin(), arquivos.end());
  // One shared column list serves every Row built here; its order must match the values given
  // below.
  static const auto nomes = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{
      "Nu_CNPJ", "In_mofg", "No_Nome_Empresarial", "In_Situacao_Especial", "Da_Evento", "In_Retificadora"});
  std::vector<ItemCopia> itens;
  for (const auto& arquivo : arquivos) {
    IdentidadeCopia identidade;
    try {
      identidade = LeIdentidadeCopia(db_, arquivo);
    } catch (const CopiaCorrompida&) {
      continue;
    } catch (const ErroArquivoCopia&) {
      continue;
    }
    // The amended flag goes in as the integer 1 or 0.
    const Row row(nomes, {identidade.cnpj, identidade.mofg, identidade.nome, identidade.situacao, identidade.evento,
                          std::int64_t{identidade.retificadora ? 1 : 0}});
    itens.push_back({arquivo, identidade, nomes_.colunas(row)});
  }
  return itens;
}

}  // namespace korv
