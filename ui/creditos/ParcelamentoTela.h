#pragma once
// The screen "Parcelamento": the current debit's instalment plan, edited in
// place (no list). Each field is stored when it is left.
#include <memory>

#include "core/estado/EstadoPrograma.h"
#include "debits/compensacoes/Parcelamento.h"
#include "ui/cadastro/TelaCadastro.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace korv {

class ParcelamentoTela : public TelaCadastro {
  Q_OBJECT
 public:
  // `contexto`: a month debit (1) or a previous-quarter debit (2).
  ParcelamentoTela(Database& db, Mensagens& mensagens, EstadoPrograma& estado, ContextoCredito contexto,
                   QWidget* parent = nullptr);
  ~ParcelamentoTela() override;

  int helpContext() const override;
  Parcelamento& logica() { return *logica_; }

 protected:
  bool sai(int indice) override;
  void espelha() override;
  std::optional<int> focoPedido(bool& noInicio) override;
  void fechaLogica() override;

 private:
  std::unique_ptr<Parcelamento> logica_;
  ContextoCredito contexto_;
  QLabel* titulo_;
  QComboBox* tipo_;
  QLineEdit* numero_;
  QLineEdit* valor_;
};

}  // namespace korv
