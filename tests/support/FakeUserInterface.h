#pragma once
// A scripted user: records every box and answers from a queue (OK when the
// queue is empty); records the navigation locking too.
//
// A test says which boxes it expects by answering them from `respostas` or
// by reading them from `caixas` (its size, its rows, a loop over it; `empty`
// alone says nothing). When the fake goes, a box the test did neither with,
// or an answer no box took, fails the test.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/mensagens/UserInterface.h"

namespace korv::teste {

struct Caixa {
  std::string texto;
  int estilo;
  std::string titulo;
};

class Caixas {
 public:
  std::size_t size() const {
    vistas_.assign(caixas_.size(), true);
    return caixas_.size();
  }
  bool empty() const { return caixas_.empty(); }
  const Caixa& operator[](std::size_t i) const {
    vistas_.at(i) = true;
    return caixas_[i];
  }
  const Caixa& front() const { return (*this)[0]; }
  const Caixa& back() const { return (*this)[caixas_.size() - 1]; }
  std::vector<Caixa>::const_iterator begin() const {
    vistas_.assign(caixas_.size(), true);
    return caixas_.begin();
  }
  std::vector<Caixa>::const_iterator end() const { return caixas_.end(); }
  void clear() {
    caixas_.clear();
    vistas_.clear();
  }

  void mostra(Caixa caixa, bool respondida) {
    caixas_.push_back(std::move(caixa));
    vistas_.push_back(respondida);
  }
  // The texts of the boxes the test never took notice of.
  std::vector<std::string> despercebidas() const {
    std::vector<std::string> textos;
    for (std::size_t i = 0; i < caixas_.size(); ++i)
      if (!vistas_[i]) textos.push_back(caixas_[i].texto);
    return textos;
  }

 private:
  std::vector<Caixa> caixas_;
  mutable std::vector<bool> vistas_;
};

class FakeUserInterface : public UserInterface {
 public:
  FakeUserInterface() = default;
  FakeUserInterface(const FakeUserInterface&) = delete;
  FakeUserInterface& operator=(const FakeUserInterface&) = delete;
  ~FakeUserInterface() override {
    for (const auto& texto : caixas.despercebidas()) ADD_FAILURE() << "Caixa inesperada: " << texto;
    if (!respostas.empty()) ADD_FAILURE() << respostas.size() << " resposta(s) sem caixa que as pedisse";
  }

  int showMessage(const std::string& text, int style, const std::string& title) override {
    eventos.push_back("caixa");
    const bool respondida = !respostas.empty();
    caixas.mostra({text, style, title}, respondida);
    if (!respondida) return resposta::kOk;
    const int r = respostas.front();
    respostas.pop_front();
    return r;
  }
  void setNavigationEnabled(bool enabled) override { eventos.push_back(enabled ? "habilita" : "desabilita"); }
  void refreshNavigationCounts() override { eventos.push_back("contadores"); }

  Caixas caixas;
  std::vector<std::string> eventos;
  std::deque<int> respostas;
};

}  // namespace korv::teste
