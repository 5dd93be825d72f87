#pragma once
// "Compensações": the compensations with DARF of the current debit
// (contexts 1 and 2) or of the current quota (context 3).
#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"
#include "ui/creditos/TelaMolduraCredito.h"

namespace korv {

class CompensacaoComDarfTela : public TelaMolduraCredito {
  Q_OBJECT
 public:
  CompensacaoComDarfTela(Database& db, Mensagens& mensagens, EstadoPrograma& estado, ContextoCredito contexto,
                         QWidget* parent = nullptr);
};

}  // namespace korv
