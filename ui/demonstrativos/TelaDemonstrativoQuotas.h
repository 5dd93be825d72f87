#pragma once
// The quota statement of the current previous-quarter debit, with the
// quantity of quotas as its one field.
#include <memory>

#include "debits/demonstrativos/DemonstrativoQuotas.h"
#include "ui/comum/TelaDados.h"
#include "ui/comum/TopicosAjuda.h"

class QLineEdit;

namespace korv {

class PainelDemonstrativo;

class TelaDemonstrativoQuotas : public TelaDados {
  Q_OBJECT
 public:
  TelaDemonstrativoQuotas(Database& db, Mensagens& mensagens, EstadoPrograma& estado, QWidget* parent = nullptr);
  ~TelaDemonstrativoQuotas() override;

  bool commitPendingEdit() override;
  int helpContext() const override { return topico::kPastaTrimestreAnterior; }

  const DemonstrativoQuotas& logica() const { return *logica_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Leaving the quantity: stored, or refused with the stored quantity back
  // and the focus kept on it; a failing write is shown in a box.
  bool saiQuantidade();
  void espelha();
  // Closing: the pending quantity is stored; runs once.
  void fecha();

  UserInterface& ui_;
  std::unique_ptr<DemonstrativoQuotas> logica_;
  QLineEdit* quantidade_ = nullptr;
  PainelDemonstrativo* painel_ = nullptr;
  bool fechada_ = false;
  bool ocupada_ = false;
};

}  // namespace korv
