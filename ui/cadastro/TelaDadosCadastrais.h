#pragma once
// The screen "Dados Cadastrais do Estabelecimento Matriz".
#include "declarations/cadastro/DadosCadastrais.h"
#include "ui/cadastro/TelaLinhaCadastro.h"

namespace korv {

class TelaDadosCadastrais : public TelaLinhaCadastro {
  Q_OBJECT
 public:
  TelaDadosCadastrais(Database& db, Mensagens& mensagens, EstadoPrograma& estado, QWidget* parent = nullptr);
  ~TelaDadosCadastrais() override;

 signals:
  // The company name in the current declaration changed: the main window
  // refreshes its identification panel.
  void identificacaoAlterada();
};

}  // namespace korv
