#pragma once
// The screen "Dados Iniciais".
#include <array>
#include <memory>

#include "declarations/cadastro/DadosIniciais.h"
#include "ui/cadastro/TelaCadastro.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace korv {

class TelaDadosIniciais : public TelaCadastro {
  Q_OBJECT
 public:
  TelaDadosIniciais(Database& db, Mensagens& mensagens, EstadoPrograma& estado, QWidget* parent = nullptr);
  ~TelaDadosIniciais() override;

 protected:
  bool sai(int indice) override;
  void espelha() override;
  std::optional<int> focoPedido(bool& noInicio) override;
  void exibida() override;
  void fechaLogica() override;

 private:
  using Campo = DadosIniciais::Campo;
  QLineEdit* texto(Campo campo, const char* nome);
  QCheckBox* caixa(Campo campo, const char* rotulo, const char* nome);
  QComboBox* lista(Campo campo, const char* nome);
  QString valorDoWidget(Campo campo) const;
  void sincroniza(Campo campo);

  std::unique_ptr<DadosIniciais> logica_;
  std::array<QLineEdit*, DadosIniciais::kQuantidadeCampos> textos_{};
  std::array<QCheckBox*, DadosIniciais::kQuantidadeCampos> caixas_{};
  std::array<QComboBox*, DadosIniciais::kQuantidadeCampos> listas_{};
};

}  // namespace korv
