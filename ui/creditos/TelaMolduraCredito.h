#pragma once
// The view of the credit frame that every credit screen uses: the title,
// the list of the owner's rows, the screen's entry panel, the buttons
// "&Incluir", "Al&terar", "&Excluir", "&OK", "&Cancelar" and the total.
// It forwards the user's events to the frame and mirrors it; the screen
// adds only its panel.
#include <QWidget>
#include <functional>
#include <memory>

#include "debits/creditos/MolduraCredito.h"
#include "ui/comum/TelaDados.h"
#include "ui/comum/TopicosAjuda.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace korv {

class PainelCredito;

class TelaMolduraCredito : public TelaDados {
  Q_OBJECT
 public:
  // Help topics of the folders the credit nodes sit in.
  static constexpr int kAjudaDebitosCreditos = topico::kPastaDebitosCreditos;
  static constexpr int kAjudaTrimestreAnterior = topico::kPastaTrimestreAnterior;

  ~TelaMolduraCredito() override;

  bool commitPendingEdit() override;
  int helpContext() const override;
  bool editing() const override { return moldura_->editando(); }

  MolduraCredito& moldura() { return *moldura_; }

 protected:
  TelaMolduraCredito(std::unique_ptr<MolduraCredito> moldura, ContextoCredito contexto, QWidget* parent);
  // The frame's part as the screen's own kind.
  template <class Parte>
  const Parte& parte() {
    return static_cast<const Parte&>(moldura_->parte());
  }
  // The screen's panel, made over moldura(); called once by the screen.
  void instalaPainel(PainelCredito* painel);

  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs a user event on the frame, then mirrors it and moves the focus;
  // false when it failed (the user has seen why).
  bool evento(const std::function<void()>& acao);
  void espelha();
  void espelhaLista();
  void moveFoco();
  void confirma();
  void cancela();

  std::unique_ptr<MolduraCredito> moldura_;
  ContextoCredito contexto_;
  PainelCredito* painel_ = nullptr;
  QLabel* titulo_;
  QTableWidget* lista_;
  QPushButton* incluir_;
  QPushButton* alterar_;
  QPushButton* excluir_;
  QPushButton* ok_;
  QPushButton* cancelar_;
  QLabel* total_;
  bool ocupado_ = false;
  bool devolvendoFoco_ = false;
  bool editandoMostrado_ = false;
};

}  // namespace korv
