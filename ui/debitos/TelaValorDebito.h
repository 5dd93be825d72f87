#pragma once
// The value screen of the current debit: "Débito Apurado - IRPJ" for groups
// 01 and 05, "Débito Apurado" for the others.
#include <memory>

#include "debits/debitos/ValorDebito.h"
#include "ui/comum/TelaDados.h"
#include "ui/comum/TopicosAjuda.h"

class QCheckBox;
class QLineEdit;

namespace korv {

class TelaValorDebito : public TelaDados {
  Q_OBJECT
 public:
  static constexpr int kAjudaDebitos = topico::kPastaDebitosCreditos;

  TelaValorDebito(Database& db, Mensagens& mensagens, EstadoPrograma& estado,
                  ValorDebito::Origem origem = ValorDebito::Origem::Debito, QWidget* parent = nullptr);
  ~TelaValorDebito() override;

  bool commitPendingEdit() override;
  int helpContext() const override { return kAjudaDebitos; }

  const ValorDebito& logica() const { return *logica_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Leaving the amount: stored, or refused with the stored amount back and
  // the focus kept on it.
  bool saiValor();
  void espelha();
  // Closing: the pending amount is stored; runs once.
  void fecha();

  UserInterface& ui_;
  std::unique_ptr<ValorDebito> logica_;
  QLineEdit* valor_ = nullptr;
  QCheckBox* balanco_ = nullptr;
  QCheckBox* quotas_ = nullptr;
  bool fechada_ = false;
};

}  // namespace korv
