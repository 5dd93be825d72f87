#pragma once
// The modal screen "Abrir Declaração" over its logic. Accepted when a
// declaration was chosen: it is then the current declaration.
#include <QDialog>

#include "declarations/declaracao/AbrirDeclaracao.h"
#include "ui/comum/TopicosAjuda.h"

class QPushButton;

namespace korv {

class TabelaDeclaracoes;

class TelaAbrirDeclaracao : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kAjuda = topico::kAbrirDeclaracao;

  TelaAbrirDeclaracao(const Database& db, RegistrosCorrentes& correntes, QWidget* parent = nullptr);

  const AbrirDeclaracao& logica() const { return logica_; }
  TabelaDeclaracoes* tabela() const { return tabela_; }

 signals:
  void ajuda(int contexto);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ok();

  AbrirDeclaracao logica_;
  TabelaDeclaracoes* tabela_;
  QPushButton* ok_;
  QPushButton* cancelar_;
};

}  // namespace korv
