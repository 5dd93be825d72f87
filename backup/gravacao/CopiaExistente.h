#pragma once
// An earlier copy of the same declaration in a company's folder, recognised
// by the values of its "01" line rather than by its name.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "backup/arquivo/FormatoCopia.h"

namespace korv {

struct ChaveCopia {
  std::string cnpj;
  std::string mofg;
  std::string situacao;
  std::string dataEvento;
  bool retificadora = false;
};

// The first ".dbk" file (any case; in name order) of `pasta` whose "01" line
// carries the same CNPJ, month, special situation and event date, and the
// same type when its type reads "0" or "1". A file that cannot be read or
// decoded is no match; a missing folder has none.
std::optional<std::filesystem::path> CopiaExistente(const std::filesystem::path& pasta,
                                                    const std::vector<ColunaCopia>& colunasDeclaracao,
                                                    const ChaveCopia& chave);

}  // namespace korv
