#pragma once
// A scripted user: records every box and answers from a queue (OK when the
// queue is empty); records the navigation locking too.
#include <deque>
#include <string>
#include <vector>

#include "core/mensagens/UserInterface.h"

namespace korv::teste {

struct Caixa {
  std::string texto;
  int estilo;
  std::string titulo;
};

class FakeUserInterface : public UserInterface {
 public:
  int showMessage(const std::string& text, int style, const std::string& title) override {
    caixas.push_back({text, style, title});
    eventos.push_back("caixa");
    if (respostas.empty()) return resposta::kOk;
    const int r = respostas.front();
    respostas.pop_front();
    return r;
  }
  void setNavigationEnabled(bool enabled) override { eventos.push_back(enabled ? "habilita" : "desabilita"); }
  void refreshNavigationCounts() override { eventos.push_back("contadores"); }

  std::vector<Caixa> caixas;
  std::vector<std::string> eventos;
  std::deque<int> respostas;
};

}  // namespace korv::teste
