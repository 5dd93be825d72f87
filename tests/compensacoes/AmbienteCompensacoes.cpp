/*
 * Builds the current debit that the compensation tests work on. The constructor inserts a March
 * 2024 declaration, one 10.000,00 debit and its instalment row, then loads that debit into the
 * shared current state. criaQuota adds quotas under that debit, so it relies on the constructor
 * having set estado.correntes.debito.id.
 */
#include "tests/compensacoes/AmbienteCompensacoes.h"

namespace korv::teste {

AmbienteCompensacoes::AmbienteCompensacoes() {
  const auto declaracao = insereDeclaracao("202403", kCnpjDeclarante);
  db().execute(
      "INSERT INTO DEBITO (Id_Declaracao, In_Tipo, In_Grupo_Tributo, Co_Receita, In_Periodicidade, In_Mes_Apuracao, "
      "In_Ano_Apuracao, No_Pa, Va_Debito) VALUES (?, '1', '01', '236201', 'M', '03', '2024', 'Março/2024', ?)",
      {declaracao, V("10.000,00")});
  // Read right after the DEBITO insert, before the PARCELAMENTO insert replaces the last id.
  const auto debito = db().lastInsertId();
  db().execute("INSERT INTO PARCELAMENTO_FORMALIZADO (Id_Debito) VALUES (?)", {debito});
  // Reloaded from the table so the current debit carries every column, including any the insert
  // left to defaults.
  estado.correntes.debito.carrega(*db().first("SELECT * FROM DEBITO WHERE Id_Debito = ?", {debito}));
}

std::int64_t AmbienteCompensacoes::criaQuota(int numero) {
  db().execute("INSERT INTO QUOTA (Id_Debito, Nu_Quota, In_Grupo_Tributo) VALUES (?, ?, '01')",
               {estado.correntes.debito.id, numero});
  const auto id = db().lastInsertId();
  // Each call replaces the current quota: criaQuota(1) then criaQuota(2) leaves quota 2 current.
  estado.correntes.quota.carrega(quota(id));
  return id;
}

std::string AmbienteCompensacoes::ultimoCodigo() const {
  const auto todos = codigos();
  // An empty string when no box was shown, which the tests' tables read as "accepted".
  return todos.empty() ? std::string{} : todos.back();
}

}  // namespace korv::teste
