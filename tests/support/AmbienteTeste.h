#pragma once
// What the suites over a test database share: a database of their own, the
// scripted user, the message service over both, the program state and the
// declaration made current.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"

namespace korv::teste {

using Colunas = std::vector<std::pair<std::string, Param>>;

inline constexpr const char* kCnpjDeclarante = "11222333000181";

class AmbienteTeste {
 public:
  // With no user given, the environment scripts its own.
  explicit AmbienteTeste(Preparo prepara = nullptr) : AmbienteTeste(proprio_, prepara) {}
  explicit AmbienteTeste(FakeUserInterface& u, Preparo prepara = nullptr)
      : banco(prepara), ui(u), mensagens(banco.db(), u) {}
  AmbienteTeste(const AmbienteTeste&) = delete;
  AmbienteTeste& operator=(const AmbienteTeste&) = delete;

  Database& db() { return banco.db(); }

  // A DECLARACAO row of `cnpj` for the month (AAAAMM), from day 01 to the
  // month's last day; `colunas` add columns or replace those. It becomes the
  // current declaration.
  std::int64_t insereDeclaracao(const std::string& mofg, const std::string& cnpj, const Colunas& colunas = {});

  Row debito() { return *db().first("SELECT * FROM DEBITO WHERE Id_Debito = ?", {estado.correntes.debito.id}); }
  Row quota(std::int64_t id) { return *db().first("SELECT * FROM QUOTA WHERE Id_Quota = ?", {id}); }

  // The codes of the boxes shown so far, in order: the CB_MENSAGENS message
  // whose text a box shows, its markers filled with anything; a box that is
  // no message gives its text.
  std::vector<std::string> codigos() const;

 protected:
  // Some texts are shared by several messages: a suite whose screens show
  // only some codes reads the boxes against those alone.
  std::vector<std::string> codigosDasTelas;

 private:
  FakeUserInterface proprio_;

 public:
  BancoTeste banco;
  FakeUserInterface& ui;
  Mensagens mensagens;
  EstadoPrograma estado;
};

// One row; `verbo` may be "INSERT OR REPLACE". Returns its id.
std::int64_t Insere(Database& db, const std::string& tabela, const Colunas& colunas, const char* verbo = "INSERT");

// An amount from its pt-BR text.
Money V(const char* texto);

}  // namespace korv::teste
