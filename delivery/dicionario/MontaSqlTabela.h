#pragma once
// The query that returns a declaration's, a debit's or a quota's rows of one
// table, in the order their records go into the delivery file. The table name
// is the caller's (from the dictionary), compared without regard to case and
// put in the text as given, quoted; every value is a bound parameter.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/db/Database.h"

namespace korv {

struct ConsultaTabela {
  std::string sql;  // empty when the table or the mode has no query
  Params params;    // in the order of the text's named parameters
  bool vazia() const { return sql.empty(); }
};

struct PedidoTabela {
  std::string_view tabela = {};
  std::int64_t id = 0;            // declaration, debit or quota, as the table is keyed
  std::string_view tipo = {};     // DEBITO.In_Tipo
  std::string_view modo = {};     // "", "VP", "CVQ" or "IMP"
  std::string_view codigo = {};   // TRIBUTO and the "IMP" look-ups
  std::int64_t debitoCorrente = 0;  // mode "CVQ"
};

ConsultaTabela Monta_SQL_Tabela(const PedidoTabela& pedido);

}  // namespace korv
