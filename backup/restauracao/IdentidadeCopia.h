#pragma once
// What a backup copy says of itself in its header and its declaration line:
// enough to list it and to find the declaration it would replace.
#include <filesystem>
#include <string>

#include "core/db/Database.h"

namespace korv {

struct IdentidadeCopia {
  std::string versao;
  std::string cnpj;
  std::string mofg;
  std::string nome;
  std::string situacao;
  std::string evento;
  bool retificadora = false;
};

// The identifying columns come before any column an older version lacks,
// so they are read alike from every version's copy. Throws CopiaCorrompida
// when the header or the declaration line is missing or malformed, and
// ErroArquivoCopia when the file cannot be read.
IdentidadeCopia LeIdentidadeCopia(const Database& db, const std::filesystem::path& arquivo);

// The id of the declaration in normal use with the copy's key, 0 when none.
std::int64_t DeclaracaoDaCopia(const Database& db, const IdentidadeCopia& identidade);

}  // namespace korv
