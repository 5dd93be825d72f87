#pragma once
// The quota list of the current previous-quarter debit ("Informações de
// Quotas"): the debit's code and quarter, the grid of its quotas, the number
// of a new quota, and Incluir / Excluir / OK / Cancelar.
#include <functional>
#include <memory>

#include "debits/quotas/ListaQuotas.h"
#include "ui/comum/Formulario.h"
#include "ui/comum/TelaDados.h"
#include "ui/comum/TopicosAjuda.h"

class QComboBox;
class QTableWidget;

namespace korv {

class TelaListaQuotas : public TelaDados {
  Q_OBJECT
 public:
  TelaListaQuotas(Database& db, Mensagens& mensagens, EstadoPrograma& estado, QWidget* parent = nullptr);
  ~TelaListaQuotas() override;

  // The number is a drop-down: nothing is left pending.
  bool commitPendingEdit() override { return true; }
  int helpContext() const override { return topico::kPastaTrimestreAnterior; }
  bool editing() const override { return logica_->incluindo(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  using Campo = ListaQuotas::Campo;
  QWidget* widget(Campo campo) const;
  // Runs a user event on the logic, then mirrors it, moves the focus and
  // tells the main window what changed.
  void evento(const std::function<void()>& acao);
  void espelha();
  void avisa();

  std::unique_ptr<ListaQuotas> logica_;
  UserInterface& ui_;
  bool espelhando_ = false;
  bool incluindoAntes_ = false;
  QTableWidget* grade_ = nullptr;
  QComboBox* numero_ = nullptr;
  BotoesLista botoes_{};
};

}  // namespace korv
