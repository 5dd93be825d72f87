#pragma once
// What the three registration screens share: a field is left when the
// focus goes to another control (not to a message box or a list's popup);
// Enter on a check box moves on instead of ticking it; after each event the
// widgets mirror the logic and the focus goes where the logic asks; the
// logic's loading ends when the screen is first shown. F2 … F12 do nothing
// in the fields. A failure of an event or of the closing is shown in a box
// on `ui`, and the screen goes on.
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

#include "ui/comum/TelaDados.h"
#include "ui/comum/TopicosAjuda.h"

namespace korv {

class UserInterface;

class TelaCadastro : public TelaDados {
  Q_OBJECT
 public:
  // The help topic of the "Cadastro" folder.
  static constexpr int kAjudaCadastro = topico::kPastaCadastro;
  int helpContext() const override { return kAjudaCadastro; }
  bool commitPendingEdit() override;

 protected:
  TelaCadastro(UserInterface& ui, QWidget* parent);

  // The widget the fields are laid on (inside a scroll area).
  QWidget* conteudo() const { return conteudo_; }
  // A field of the logic: leaving it calls sai(indice).
  void vigia(QWidget* campo, int indice);
  QWidget* widget(int indice) const;
  // Runs a user event on the logic, then mirrors it and moves the focus;
  // false when it failed (the user has seen why).
  bool evento(const std::function<void()>& acao);

  virtual bool sai(int indice) = 0;
  virtual void espelha() = 0;
  // The field the logic asks the focus for; `noInicio`: cursor at its start.
  virtual std::optional<int> focoPedido(bool& noInicio) = 0;
  virtual void exibida() {}
  // Closing: the logic writes what is pending; runs once.
  virtual void fechaLogica() = 0;
  void fecha();

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void daFoco(int indice, bool noInicio);

  UserInterface& ui_;
  QWidget* conteudo_;
  std::map<QObject*, int> indices_;
  std::map<int, QWidget*> widgets_;
  bool ocupado_ = false;
  bool devolvendoFoco_ = false;
  bool exibida_ = false;
  bool fechada_ = false;
};

}  // namespace korv
