#pragma once
// What a restore tells whoever shows its progress, and how it is cancelled.
// Every method does nothing by default.
#include <filesystem>

#include "backup/restauracao/IdentidadeCopia.h"

namespace korv {

// The points of the swap, in order; each but the first follows a commit.
enum class EtapaRestauracao { Gravando, Marcada1, Marcada2, Excluida, Concluida };

class AcompanhamentoRestauracao {
 public:
  virtual ~AcompanhamentoRestauracao() = default;
  virtual void arquivo(const std::filesystem::path&, const IdentidadeCopia&) {}
  // The table number of the line being restored, for the bar.
  virtual void tabela(int) {}
  // True cancels the file in hand.
  virtual bool cancelado() { return false; }
  // Whether the user can be asked to put the disk back and retry; a run
  // without one gives the file up instead of asking forever.
  virtual bool repeteFalhas() { return true; }
  virtual void etapa(EtapaRestauracao) {}
};

}  // namespace korv
