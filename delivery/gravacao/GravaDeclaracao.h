#pragma once
// One run of the delivery-file writer: R01, every ficha's records in the
// dictionary's walk order, the trailer, the header at the start of the file
// and the receipt section, each record chained on the running check value.
// The file is written under a temporary name in its folder, synced and
// renamed into place only when whole; rows are streamed, never all kept.
#include <cstdint>
#include <filesystem>

#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"

namespace korv {

class ProgressoGravacao {
 public:
  virtual ~ProgressoGravacao() = default;
  // 5 when the fichas start, 90.24 after the trailer, 92.12 after the header,
  // 100 at the end.
  virtual void avanca(double percentual) = 0;
};

// Writes the delivery file of the declaration to `arquivo` (its folder must
// exist). A refused record (invalid character, wrong length, a field without
// treatment) shows its message and ends the run; a failure to create, write
// or sync the file goes to TrataErro, whose Retry tries that step again.
// True when the file is in place; otherwise nothing is left under its name
// and an older file there is untouched. The declaration's rows are not
// changed (the work table WResumo is rebuilt for the header).
bool GravaArquivoDeclaracao(Database &db, Mensagens &mensagens, std::int64_t idDeclaracao,
                            const std::filesystem::path &arquivo, ProgressoGravacao *progresso = nullptr);

}  // namespace korv
