#pragma once
// The modal screen "Imprimir Declaração" over its logic: the declarations
// chosen with a click or the space bar, "Declaração completa" and its hint,
// with the box unticked the chosen declaration's debits to mark, "&Todas",
// and "&Ok", which closes the screen with what to print.
#include <QDialog>

#include "core/mensagens/UserInterface.h"
#include "printing/declaracao/SelecaoDeclaracoes.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace korv {

class TabelaDeclaracoes;

class TelaImprimirDeclaracao : public QDialog {
  Q_OBJECT
 public:
  // `corrente`: the open declaration, 0 when none. Throws ErroBanco.
  TelaImprimirDeclaracao(const Database& db, std::int64_t corrente, UserInterface& ui, QWidget* parent = nullptr);

  const SelecaoDeclaracoes& logica() const { return logica_; }
  // What "&Ok" chose; empty until then.
  const SelecaoImpressao& selecao() const { return selecao_; }

 private:
  void mostraDeclaracoes();
  void mostraDebitos();
  void atualiza();

  UserInterface& ui_;
  SelecaoDeclaracoes logica_;
  SelecaoImpressao selecao_;
  TabelaDeclaracoes* declaracoes_;
  QCheckBox* completa_;
  QLabel* dica_;
  QTableWidget* debitos_;
  QPushButton* todas_;
  QPushButton* ok_;
};

}  // namespace korv
