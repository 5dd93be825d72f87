#pragma once
// The screen "Dados dos Responsáveis pela Pessoa Jurídica".
#include "declarations/cadastro/DadosResponsaveis.h"
#include "ui/cadastro/TelaLinhaCadastro.h"

namespace korv {

class TelaDadosResponsaveis : public TelaLinhaCadastro {
  Q_OBJECT
 public:
  TelaDadosResponsaveis(Database& db, Mensagens& mensagens, EstadoPrograma& estado, QWidget* parent = nullptr);
  ~TelaDadosResponsaveis() override;
};

}  // namespace korv
