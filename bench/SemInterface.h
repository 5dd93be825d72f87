#pragma once
// No user: every box is answered Ok, a verification runs to its end.
#include <string>

#include "core/mensagens/UserInterface.h"
#include "verification/VerificaPendencias.h"

namespace korv::bench {

class SemTela : public UserInterface {
 public:
  int showMessage(const std::string&, int, const std::string&) override { return resposta::kOk; }
  void setNavigationEnabled(bool) override {}
  void refreshNavigationCounts() override {}
};

class SemProgresso : public ProgressoVerificacao {
 public:
  void avanca(int) override {}
  bool cancelado() override { return false; }
};

}  // namespace korv::bench
