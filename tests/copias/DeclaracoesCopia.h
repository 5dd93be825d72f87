#pragma once
// What the copy screens' tests share: three stored declarations whose order
// by CNPJ differs from their order by name, and copy files of them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/AmbienteTeste.h"

namespace korv::teste {

// By CNPJ: ZETA (11.222.333), ALFA (22.333.444), MEIO (33.444.555).
std::vector<std::int64_t> InsereTresDeclaracoes(AmbienteTeste& ambiente);

// A copy file's first two lines of the stored declaration `id`, with the
// version given, under `pasta` with the name `nome`.
std::filesystem::path EscreveCopia(Database& db, std::int64_t id, const std::filesystem::path& pasta,
                                   const std::string& nome, const std::string& versao = "RUDAD3.8380");

}  // namespace korv::teste
