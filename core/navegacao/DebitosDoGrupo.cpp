#include "core/navegacao/DebitosDoGrupo.h"

#include <string>

namespace korv {

namespace {

std::string Consulta(std::string_view tipo) {
  std::string sql = "SELECT * FROM DEBITO WHERE Id_Declaracao = ? AND In_Grupo_Tributo = ? AND In_Tipo = ? ORDER BY ";
  sql += tipo == "1" ? "Nu_CNPJ_Estabelecimento, Nu_CNPJ_Incorporacao, Co_Receita, In_Mes_Apuracao, In_Dia_Apuracao"
                     : "Co_Receita, In_Mes_Apuracao, In_Dia_Apuracao";
  return sql;
}

}  // namespace

std::vector<Row> DebitosDoGrupo(const Database& db, std::int64_t idDeclaracao, std::string_view grupo,
                                std::string_view tipo) {
  return db.query(Consulta(tipo), {idDeclaracao, grupo, tipo});
}

std::optional<Row> PrimeiroDebitoDoGrupo(const Database& db, std::int64_t idDeclaracao, std::string_view grupo,
                                         std::string_view tipo) {
  return db.first(Consulta(tipo) + " LIMIT 1", {idDeclaracao, grupo, tipo});
}

}  // namespace korv
