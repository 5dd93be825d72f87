/*
 * Reads the declaration and representative rows by declaration id, each empty when no row matches,
 * and splits the period text into year and month.
 */
#include "verification/cadastro/LinhasVerificadas.h"

#include "core/base/Utf8.h"

namespace korv {

std::optional<Row> LinhaDeclaracao(const Database& db, std::int64_t idDeclaracao) {
  return db.first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {idDeclaracao});
}

std::optional<Row> LinhaRepresentante(const Database& db, std::int64_t idDeclaracao) {
  return db.first("SELECT * FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?", {idDeclaracao});
}

PeriodoDeclaracao LePeriodoDeclaracao(const Row& declaracao) { return DividePeriodo(declaracao.trimmed("In_mofg")); }

PeriodoDeclaracao DividePeriodo(std::string_view texto) {
  const auto mofg = Trim(texto);
  const auto n = Comprimento(mofg);
  // Up to two characters all go to the month: "3" gives year "" and month "3", while "202403"
  // gives "2024" and "03".
  if (n <= 2) return {{}, mofg};
  return {Trecho(mofg, 0, n - 2), Trecho(mofg, n - 2)};
}

}  // namespace korv
