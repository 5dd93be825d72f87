#pragma once
// Restoring backup copies, file after file, as the restore screen runs them:
// each copy is checked, its version accepted, the user asked before a
// declaration is replaced, its rows written with new ids and the old
// declaration swapped out; failures are told and followed up.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "backup/restauracao/AcompanhamentoRestauracao.h"
#include "backup/restauracao/IdentidadeCopia.h"
#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"

namespace korv {

enum class DesfechoRestauracao {
  Restaurada,       // a new declaration
  Substituida,      // in place of the one with its key
  Mantida,          // the user kept the one with its key
  Alterada,         // its integrity code does not match
  VersaoNaoAceita,
  NaoRestaurada,    // failed, cancelled or refused; nothing of it stays
  NaoProcessada,    // the run stopped before it
};

struct RestauracaoArquivo {
  std::filesystem::path arquivo;
  IdentidadeCopia identidade;  // empty until read
  DesfechoRestauracao desfecho = DesfechoRestauracao::NaoProcessada;
  std::int64_t nova = 0;
  std::int64_t substituida = 0;
};

// One entry per file, in order. Only a database that cannot be reached at
// all escapes as ErroBanco; every other failure is told to the user.
std::vector<RestauracaoArquivo> RestauraCopias(Database& db, Mensagens& mensagens,
                                               const std::vector<std::filesystem::path>& arquivos,
                                               AcompanhamentoRestauracao& acompanhamento);

// The id that took the place of `corrente`, when a copy replaced it: the
// caller makes that one current.
std::optional<std::int64_t> SubstitutaDa(const std::vector<RestauracaoArquivo>& restauradas, std::int64_t corrente);

}  // namespace korv
