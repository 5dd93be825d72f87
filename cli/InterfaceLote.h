#pragma once
// The message box of the batch verbs: every message goes to standard error,
// and questions are answered from the verb's flags instead of waiting for a
// user.
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/mensagens/UserInterface.h"

namespace korv {

class InterfaceLote : public UserInterface {
 public:
  explicit InterfaceLote(std::ostream& erros) : erros_(erros) {}

  // The answer to "Sim"/"Não" questions, and to "Sim"/"Não"/"Cancelar" ones.
  void respondeSimNao(int resposta) { simNao_ = resposta; }
  void respondeSimNaoCancela(int resposta) { simNaoCancela_ = resposta; }

  int showMessage(const std::string& text, int style, const std::string& title) override;
  void setNavigationEnabled(bool) override {}
  void refreshNavigationCounts() override {}

 private:
  std::ostream& erros_;
  int simNao_ = resposta::kNo;
  int simNaoCancela_ = resposta::kCancel;
};

// A message's line breaks (CR LF, CR or LF) as single spaces: one finding or
// refusal per output line.
std::string UmaLinha(std::string_view texto);

}  // namespace korv
