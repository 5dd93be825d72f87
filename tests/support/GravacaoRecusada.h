#pragma once
// A database that refuses to write one table, as a full or failing disk
// would: while this lives, every insert, update and delete on the table
// raises an error.
#include <string>

#include "core/db/Database.h"

namespace korv::teste {

class GravacaoRecusada {
 public:
  GravacaoRecusada(Database& db, const std::string& tabela) : db_(db), tabela_(tabela) {
    for (const char* operacao : {"INSERT", "UPDATE", "DELETE"})
      db_.execute("CREATE TEMP TRIGGER " + gatilho(operacao) + " BEFORE " + operacao + " ON " +
                  QuotedIdentifier(tabela_) + " BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
  }
  ~GravacaoRecusada() {
    for (const char* operacao : {"INSERT", "UPDATE", "DELETE"}) db_.execute("DROP TRIGGER temp." + gatilho(operacao));
  }
  GravacaoRecusada(const GravacaoRecusada&) = delete;
  GravacaoRecusada& operator=(const GravacaoRecusada&) = delete;

 private:
  std::string gatilho(const char* operacao) const { return QuotedIdentifier("recusa_" + tabela_ + "_" + operacao); }

  Database& db_;
  std::string tabela_;
};

}  // namespace korv::teste
