#pragma once
// "Suspensão": the suspensions of enforceability of the current month or
// previous-quarter debit.
#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"
#include "ui/creditos/TelaMolduraCredito.h"

namespace korv {

class SuspensaoTela : public TelaMolduraCredito {
  Q_OBJECT
 public:
  // `contexto`: a month debit (1) or a previous-quarter debit (2).
  SuspensaoTela(Database& db, Mensagens& mensagens, EstadoPrograma& estado, ContextoCredito contexto,
                QWidget* parent = nullptr);
};

}  // namespace korv
