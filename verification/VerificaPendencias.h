#pragma once
// The verification of a declaration: every rule family over its rows, one
// ERRO row per finding. The run is one transaction: a cancel or a failure
// leaves ERRO as it was.
#include <cstdint>

#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"

namespace korv {

// What a run reports while it goes; the engine asks often enough for a
// cancel to be seen within a fraction of a second.
class ProgressoVerificacao {
 public:
  virtual ~ProgressoVerificacao() = default;
  // 10 … 100, never going back.
  virtual void avanca(int percentual) = 0;
  virtual bool cancelado() = 0;
};

struct ResultadoVerificacao {
  enum class Estado {
    Verificada,
    SemDeclaracao,  // the declaration row is missing: its box was shown, nothing verified
    Cancelada,      // rolled back: ERRO keeps the previous rows
  };
  Estado estado = Estado::Verificada;
  int erros = 0;
  int avisos = 0;
  int linhas = 0;  // ERRO rows, whatever their kind

  bool verificada() const { return estado == Estado::Verificada; }
};

// Failures of the database throw ErroBanco after the rollback.
ResultadoVerificacao VerificaPendencias(Database& db, Mensagens& mensagens, std::int64_t idDeclaracao,
                                        ProgressoVerificacao& progresso);

}  // namespace korv
