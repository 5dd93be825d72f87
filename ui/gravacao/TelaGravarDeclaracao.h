#pragma once
// The modal screen "Gravar Declaração para Entrega à ZAV" over its logic:
// the declarations marked with a click (or the space bar), "&Todas", and
// "&Ok", which opens the confirmation over the marked ones. With a
// declaration open, exec() goes straight to its confirmation and closes.
#include <QDialog>

#include "delivery/fluxo/ConfirmacaoGravacao.h"
#include "delivery/fluxo/SelecaoGravacao.h"

class QPushButton;

namespace korv {

class TabelaDeclaracoes;

class TelaGravarDeclaracao : public QDialog {
  Q_OBJECT
 public:
  // Throws ErroBanco when the list cannot be read.
  TelaGravarDeclaracao(AmbienteGravacao ambiente, QWidget* parent = nullptr);

  const SelecaoGravacao& logica() const { return logica_; }
  TabelaDeclaracoes* tabela() const { return tabela_; }

 public slots:
  int exec() override;
  void done(int resultado) override;

 private:
  void ok();
  void mostraMarcas();

  AmbienteGravacao ambiente_;
  SelecaoGravacao logica_;
  TabelaDeclaracoes* tabela_;
  QPushButton* ok_;
  QPushButton* cancelar_;
};

}  // namespace korv
