#pragma once
// The modal screen "Excluir Declaração" over its logic: several rows
// selected, "&Todas", and the confirmation of each selected declaration.
#include <QDialog>

#include "declarations/declaracao/ExcluirDeclaracao.h"
#include "core/mensagens/UserInterface.h"
#include "ui/comum/TopicosAjuda.h"

class QPushButton;

namespace korv {

class TabelaDeclaracoes;

class TelaExcluirDeclaracao : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kAjuda = topico::kExcluirDeclaracao;

  TelaExcluirDeclaracao(Database& db, RegistrosCorrentes& correntes, UserInterface& ui, QWidget* parent = nullptr);

  const ExcluirDeclaracao& logica() const { return logica_; }
  TabelaDeclaracoes* tabela() const { return tabela_; }

 signals:
  void ajuda(int contexto);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ok();
  void mostraSelecao();
  void sincroniza();

  ExcluirDeclaracao logica_;
  UserInterface& ui_;
  TabelaDeclaracoes* tabela_;
  QPushButton* ok_;
  QPushButton* cancelar_;
};

}  // namespace korv
