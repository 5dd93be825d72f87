#include "debits/debitos/DebitosGravados.h"

namespace korv {

std::vector<ReceitaDebito> ReconstroiWtrib(Database& db, std::string_view grupo, std::string_view tipo) {
  std::string sql =
      "INSERT INTO wtrib (In_Grupo_Tributo, Co_Receita, In_Debito_SCP, Descricao, In_Periodicidade) "
      "SELECT In_Grupo_Tributo, Co_Receita, In_Debito_SCP, "
      "substr(Co_Receita, 1, 4) || '-' || substr(Co_Receita, -2) || ' - ' || No_Receita, In_Periodicidade "
      "FROM TRIBUTO WHERE In_Grupo_Tributo = ? AND (In_QEL = '1' OR In_QEL = '2')";
  if (tipo == "2")
    sql += " AND substr(trim(Co_Receita), 5, 2) <> '10' AND substr(trim(Co_Receita), 1, 4) <> '8972'"
           " AND substr(trim(Co_Receita), 1, 6) NOT IN ('562502', '562509', '208902', '208909')"
           " AND upper(In_Periodicidade) = 'T'";
  Transaction tx(db);
  db.execute("DELETE FROM wtrib");
  db.execute(sql + " ORDER BY Co_Receita", {grupo});
  tx.commit();
  std::vector<ReceitaDebito> receitas;
  for (const auto& r : db.query("SELECT * FROM wtrib ORDER BY Co_Receita"))
    receitas.push_back(
        {r.trimmed("Co_Receita"), r.text("Descricao"), r.trimmed("In_Periodicidade"), r.trimmed("In_Debito_SCP")});
  return receitas;
}

std::vector<DadosDebito> DebitosDoTipo(const Database& db, std::int64_t idDeclaracao, std::string_view tipo) {
  std::vector<DadosDebito> out;
  for (const auto& r : db.query("SELECT * FROM DEBITO WHERE Id_Declaracao = ? AND In_Tipo = ?", {idDeclaracao, tipo}))
    out.push_back(DadosDebito::De(r));
  return out;
}

std::int64_t GravaDebito(Database& db, const NovoDebito& n) {
  const auto& d = n.dados;
  Transaction tx(db);
  db.execute(
      "INSERT INTO DEBITO (Id_Declaracao, In_Tipo, In_Grupo_Tributo, Co_Receita, In_Debito_SCP, In_Periodicidade, "
      "In_Dia_Apuracao, In_Mes_Apuracao, In_Trimestre_Apuracao, In_Ano_Apuracao, No_Pa, Nu_CNPJ_Estabelecimento, "
      "Nu_CNPJ_Incorporacao) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {n.idDeclaracao, n.tipo, d.grupo, d.receita, d.debitoScp, d.periodicidade, d.dia, d.mes, n.trimestre, d.ano,
       n.noPa, d.estabelecimento, d.incorporacao});
  const auto id = db.lastInsertId();
  if (d.grupo != "10") db.execute("INSERT INTO PARCELAMENTO_FORMALIZADO (Id_Debito) VALUES (?)", {id});
  tx.commit();
  return id;
}

void ExcluiDebito(Database& db, std::int64_t idDebito) {
  Transaction tx(db);
  db.execute("DELETE FROM DEBITO WHERE Id_Debito = ?", {idDebito});
  tx.commit();
}

}  // namespace korv
