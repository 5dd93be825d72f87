#pragma once
// "Dedução com DARF": the deductions of the current month debit (codes
// 874101 and 933101).
#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"
#include "ui/creditos/TelaMolduraCredito.h"

namespace korv {

class TelaDeducao : public TelaMolduraCredito {
  Q_OBJECT
 public:
  TelaDeducao(Database& db, Mensagens& mensagens, EstadoPrograma& estado, QWidget* parent = nullptr);
};

}  // namespace korv
