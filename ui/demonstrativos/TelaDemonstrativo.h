#pragma once
// A read-only balance statement of the current debit: the month statement
// (or the CIDE one), or a previous-quarter debit's "Saldo do Débito" or
// "Saldo a Pagar do Débito".
#include "core/db/Database.h"
#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"
#include "debits/demonstrativos/DemonstrativosDebito.h"
#include "ui/comum/TelaDados.h"

namespace korv {

class TelaDemonstrativo : public TelaDados {
  Q_OBJECT
 public:
  TelaDemonstrativo(const Database& db, const Mensagens& mensagens, const EstadoPrograma& estado,
                    TipoDemonstrativo tipo, QWidget* parent = nullptr);

  bool commitPendingEdit() override { return true; }
  int helpContext() const override { return ajuda_; }

  const Demonstrativo& demonstrativo() const { return demonstrativo_; }

 private:
  Demonstrativo demonstrativo_;
  int ajuda_;
};

}  // namespace korv
