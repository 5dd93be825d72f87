#pragma once
// The progress window of a verification: a frame "Verificando Pendências da
// Declaração" with the progress bar and "Cancelar", no close box. It starts
// the run as soon as it is shown and closes itself when the run ends; the
// run sees the bar and the cancel request through ProgressoVerificacao.
#include <QDialog>
#include <QElapsedTimer>
#include <exception>
#include <functional>
#include <optional>

#include "verification/VerificaPendencias.h"

class QProgressBar;
class QPushButton;

namespace korv {

inline constexpr const char* kLegendaVerificacao = "Verificando Pendências da Declaração";

class JanelaVerificacao : public QDialog, public ProgressoVerificacao {
  Q_OBJECT
 public:
  using Execucao = std::function<ResultadoVerificacao(ProgressoVerificacao&)>;

  explicit JanelaVerificacao(Execucao execucao, QWidget* parent = nullptr);

  // After the window closed: what the run returned; a run that failed
  // throws its failure here.
  ResultadoVerificacao resultado() const;

  void avanca(int percentual) override;
  bool cancelado() override;

 public slots:
  // Esc, like "Cancelar", asks the run to stop; the window closes when it has.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void executa();
  void atendeEventos();

  Execucao execucao_;
  QProgressBar* barra_;
  QPushButton* cancelar_;
  QElapsedTimer desdeEventos_;
  bool iniciada_ = false;
  bool cancelamentoPedido_ = false;
  std::optional<ResultadoVerificacao> resultado_;
  std::exception_ptr falha_;
};

}  // namespace korv
