#pragma once
// A registration screen of text fields over a LinhaCadastro: one line edit
// per field, masked where the field has a mask, limited to the field's
// length and filtered by its keystroke kind. Subclasses lay the fields out.
#include <QString>
#include <map>
#include <memory>

#include "declarations/cadastro/LinhaCadastro.h"
#include "ui/cadastro/TelaCadastro.h"

class QLineEdit;

namespace korv {

class TelaLinhaCadastro : public TelaCadastro {
  Q_OBJECT
 protected:
  TelaLinhaCadastro(std::unique_ptr<LinhaCadastro> logica, UserInterface& ui, QWidget* parent);

  // The line edit of a field; `mascara` is the program's mask ("@@@@@-@@@").
  // Fields are watched in the order they are made.
  QLineEdit* campo(std::size_t indice, const char* nome, std::string_view mascara = {});

  bool sai(int indice) override;
  void espelha() override;
  std::optional<int> focoPedido(bool& noInicio) override;
  void fechaLogica() override;

 private:
  QString valorDoWidget(std::size_t indice) const;

  std::unique_ptr<LinhaCadastro> logica_;
  std::map<std::size_t, QLineEdit*> campos_;
  std::map<std::size_t, bool> mascarados_;
};

}  // namespace korv
