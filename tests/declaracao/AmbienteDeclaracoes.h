#pragma once
// A test database with the reference rows the declaration screens read, the
// scripted user and the current records.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/estado/RegistrosCorrentes.h"
#include "core/mensagens/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"

namespace korv::teste {

using Colunas = std::vector<std::pair<std::string, std::string>>;

// CB_PAMES, CB_SITUACAO and the messages of the declaration screens, as the
// tests expect them.
void InsereReferencias(Database& db);

// A DECLARACAO row with its REPRESENTANTE_RESPONSAVEL row; `colunas` override
// the key (CNPJ 11222333000181, August 2019, no special situation).
std::int64_t InsereDeclaracao(Database& db, const Colunas& colunas = {});

int ContaDeclaracoes(Database& db);

struct Ambiente {
  Ambiente() {
    InsereReferencias(banco.db());
    mensagens.setModoInteracao(ModoInteracao::Menu);
  }
  Database& db() { return banco.db(); }
  std::vector<std::string> textos() const {
    std::vector<std::string> t;
    for (const auto& c : ui.caixas) t.push_back(c.texto);
    return t;
  }

  BancoTeste banco;
  FakeUserInterface ui;
  Mensagens mensagens{banco.db(), ui};
  RegistrosCorrentes correntes;
};

}  // namespace korv::teste
