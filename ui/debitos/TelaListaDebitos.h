#pragma once
// The debit list of a tax group (one screen for all thirteen and for the
// previous quarter, shaped by the group's description): the grid of the
// group's debits, the fields of a new debit, and Incluir / Excluir / OK /
// Cancelar.
#include <functional>
#include <memory>
#include <string>

#include "debits/debitos/ListaDebitos.h"
#include "ui/comum/Formulario.h"
#include "ui/comum/TelaDados.h"
#include "ui/comum/TopicosAjuda.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace korv {

class TelaListaDebitos : public TelaDados {
  Q_OBJECT
 public:
  // The topic of the "Débitos/Créditos" folder.
  static constexpr int kAjudaDebitos = topico::kPastaDebitosCreditos;

  TelaListaDebitos(Database& db, Mensagens& mensagens, EstadoPrograma& estado, const std::string& grupo,
                   const std::string& tipo = "1", QWidget* parent = nullptr);
  ~TelaListaDebitos() override;

  bool commitPendingEdit() override;
  int helpContext() const override {
    return logica_->trimestreAnterior() ? topico::kPastaTrimestreAnterior : kAjudaDebitos;
  }
  bool editing() const override { return logica_->incluindo(); }

  const ListaDebitos& logica() const { return *logica_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Campo = ListaDebitos::Campo;
  void monta(const QString& nomeDoGrupo);
  QComboBox* lista(const char* nome, std::function<void(const std::string&)> escolhe);
  QWidget* widget(Campo campo) const;
  // Runs a user event on the logic, then mirrors it, moves the focus and
  // tells the main window what changed; false when it failed (the user has
  // seen why).
  bool evento(const std::function<void()>& acao);
  void espelha();
  void espelhaGrade();
  void avisa();
  void daFoco(Campo campo);

  std::unique_ptr<ListaDebitos> logica_;
  UserInterface& ui_;
  bool espelhando_ = false;
  bool ocupado_ = false;
  bool incluindoAntes_ = false;

  QTableWidget* grade_ = nullptr;
  QLineEdit* identificacao_ = nullptr;
  QLabel* prefixo_ = nullptr;
  QComboBox* receita_ = nullptr;
  QLabel* periodicidade_ = nullptr;
  QComboBox* ano_ = nullptr;
  QComboBox* mes_ = nullptr;
  QComboBox* dia_ = nullptr;
  BotoesLista botoes_{};
};

}  // namespace korv
