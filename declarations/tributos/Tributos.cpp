/*
 * Reads and writes TRIBUTO rows as Tributo values. DaLinha maps a row's columns in the struct's
 * order, trimming each column except the name. Each write opens a Transaction and runs one
 * statement, and commit is reached only after execute returns. AlteraTributo writes only the
 * user-changeable columns, and AlteraPeriodicidade writes one column.
 */
#include "declarations/tributos/Tributos.h"

#include "core/consultas/ListasReferencia.h"

namespace korv {

namespace {

// No_Receita is read with text, not trimmed, so spaces around the name are kept.
Tributo DaLinha(const Row& r) {
  return {r.trimmed("Co_Receita"), r.trimmed("In_Grupo_Tributo"), r.trimmed("Co_Grupo_Tributo"),
          r.text("No_Receita"),    r.trimmed("In_Periodicidade"), r.trimmed("In_Debito_SCP"),
          r.trimmed("In_QEL")};
}

}  // namespace

std::vector<Tributo> TributosDoGrupo(const Database& db, std::string_view grupo) {
  std::vector<Tributo> out;
  for (const auto& r : ListaReceitasGrupo(db, grupo)) out.push_back(DaLinha(r));
  return out;
}

// Compares the first four characters of the trimmed code. With "123401" and "123402" stored,
// "1234" matches both and the ordering returns "123401".
std::optional<Tributo> PrimeiroTributoDaRaiz(const Database& db, std::string_view codigo4) {
  const auto r =
      db.first("SELECT * FROM TRIBUTO WHERE substr(trim(Co_Receita), 1, 4) = ? ORDER BY Co_Receita", {codigo4});
  if (!r) return std::nullopt;
  return DaLinha(*r);
}

bool ExisteTributo(const Database& db, std::string_view coReceita) {
  return db.first("SELECT 1 FROM TRIBUTO WHERE Co_Receita = ?", {coReceita}).has_value();
}

// Looks in DEBITO, not TRIBUTO, for any row with the code.
bool TributoEmUso(const Database& db, std::string_view coReceita) {
  return db.first("SELECT 1 FROM DEBITO WHERE Co_Receita = ?", {coReceita}).has_value();
}

void IncluiTributo(Database& db, const Tributo& t) {
  Transaction tx(db);
  db.execute(
      "INSERT INTO TRIBUTO (Co_Receita, In_Grupo_Tributo, Co_Grupo_Tributo, No_Receita, In_Periodicidade, "
      "In_Debito_SCP, In_QEL) VALUES (?, ?, ?, ?, ?, ?, ?)",
      {t.coReceita, t.grupo, t.codigoGrupo, t.nome, t.periodicidade, t.debitoScp, t.qel});
  tx.commit();
}

// Co_Receita, In_Grupo_Tributo and In_QEL are never written here: the code selects the row, and
// group and classification stay as stored.
void AlteraTributo(Database& db, const Tributo& t) {
  Transaction tx(db);
  db.execute(
      "UPDATE TRIBUTO SET Co_Grupo_Tributo = ?, No_Receita = ?, In_Periodicidade = ?, In_Debito_SCP = ? "
      "WHERE Co_Receita = ?",
      {t.codigoGrupo, t.nome, t.periodicidade, t.debitoScp, t.coReceita});
  tx.commit();
}

void AlteraPeriodicidade(Database& db, std::string_view coReceita, std::string_view periodicidade) {
  Transaction tx(db);
  db.execute("UPDATE TRIBUTO SET In_Periodicidade = ? WHERE Co_Receita = ?", {periodicidade, coReceita});
  tx.commit();
}

void ExcluiTributo(Database& db, std::string_view coReceita) {
  Transaction tx(db);
  db.execute("DELETE FROM TRIBUTO WHERE Co_Receita = ?", {coReceita});
  tx.commit();
}

}  // namespace korv
