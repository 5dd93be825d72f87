#pragma once
// Where one declaration's delivery file goes: its name, its folder and the
// destination as the screen shows it.
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/db/Database.h"
#include "delivery/fluxo/GravarDisqueteZAV.h"

namespace korv {

struct DestinoGravacao {
  std::string nome;               // the file's name, ".dec" included
  std::filesystem::path pasta;    // the folder probed and written to
  std::filesystem::path arquivo;  // pasta / nome
  std::string texto;              // upper case, for the screen only
};

// On the program's volume the folders are created when missing; a failure
// there surfaces when the folder is probed.
DestinoGravacao MontaDestino(const Database& db, std::int64_t idDeclaracao, const std::filesystem::path& pastaPrograma,
                             const UnidadeGravacao& unidade);

}  // namespace korv
