#pragma once
// The confirmation of "Excluir Declaração": the declaration shown under the
// question "Confirma exclusão?", with "&Sim", "&Não", "&Todas" and
// "&Cancelar"; while deleting, "Aguarde..." and a progress bar.
#include <QDialog>
#include <map>

#include "declarations/declaracao/ExcluirDeclaracao.h"
#include "core/mensagens/UserInterface.h"

class QFormLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace korv {

class TelaConfirmaExclusao : public QDialog {
  Q_OBJECT
 public:
  TelaConfirmaExclusao(ConfirmaExclusao& logica, UserInterface& ui, QWidget* parent = nullptr);

  QPushButton* botao(ConfirmaExclusao::Botao botao) const;

 public slots:
  void reject() override;

 private:
  void responde(ConfirmaExclusao::Botao botao);
  void mostra();

  ConfirmaExclusao& logica_;
  UserInterface& ui_;
  QFormLayout* form_;
  QLabel* pergunta_;
  QLabel* nome_;
  QLabel* cnpj_;
  QLabel* mesAno_;
  QLabel* tipo_;
  QLabel* situacao_;
  QLabel* dataEvento_;
  QProgressBar* progresso_;
  std::map<ConfirmaExclusao::Botao, QPushButton*> botoes_;
  bool excluindo_ = false;
  bool interrompida_ = false;
};

}  // namespace korv
