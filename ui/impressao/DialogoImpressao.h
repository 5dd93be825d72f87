#pragma once
// The window that stays up while a report prints: "Imprimindo..." and
// "&Cancelar". 200 ms after it opens it runs the report once and closes.
// The report hands it its printer, whose cancel flag it clears and whose
// CancelaImpressao "&Cancelar" (or closing the window) calls.
#include <QDialog>
#include <exception>
#include <functional>

namespace korv {

class Impressora;

// Kinds 1 to 3 are the pendency report, the receipt and the import's pendency report.
enum class TipoImpressao { Pendencias = 1, Recibo = 2, PendenciasImportacao = 3, Declaracao = 4, TabelaCodigos = 5 };

QString TituloImpressao(TipoImpressao tipo);

class DialogoImpressao : public QDialog {
  Q_OBJECT
 public:
  DialogoImpressao(TipoImpressao tipo, std::function<void(DialogoImpressao&)> relatorio, QWidget* parent);

  void acompanha(Impressora& impressora);
  // Lets the window take the user's events while the report runs.
  static void cede();

  // Runs the window; false when the print was cancelled. What the report
  // threw goes on to the caller.
  bool executa();
  bool cancelada() const { return cancelada_; }

 protected:
  void reject() override;

 private:
  void roda();

  std::function<void(DialogoImpressao&)> relatorio_;
  Impressora* impressora_ = nullptr;
  bool rodando_ = false;
  bool cancelada_ = false;
  std::exception_ptr falha_;
};

}  // namespace korv
