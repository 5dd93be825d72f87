/*
 * Fills a database with one example declaration and every row that hangs from it, then finds those
 * ids again by query. PreparaDeclaracaoExemplo inserts rows in this order: the declaration, its
 * representative row, three debits, then the credit rows on two of the debits, then a quota with
 * one compensation of its own. Each child insert takes the id of the row inserted just before it.
 * IdsDeclaracaoExemplo needs no ids kept from the inserts. It finds each debit by its group and
 * type, and takes the first declaration and quota rows, so it relies on this example being the
 * only one in the database.
 */
#include "tests/entrega/DeclaracaoExemplo.h"

namespace korv::teste {

void PreparaDeclaracaoExemplo(Database& db) {
  db.execute(
      "INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg, No_Nome_Empresarial, In_Situacao_Especial, Da_Evento, "
      "In_Inativa_Inicio_Ano, In_AD_Mes12, Co_Natureza_Juridica, No_Logradouro, Nu_Numero, No_Municipio, "
      "Co_UF_Logradouro, Nu_CEP_UF_Logradouro, No_Email, In_Importacao) "
      "VALUES (?, '202403', 'Padaria São João Ltda', '0', '00000000', 1, 1, '2062', 'Rua das Flores', '12', "
      "'Brasília', 'DF', '70000000', 'padaria@exemplo.com.br', '1')",
      {kCnpjExemplo});
  // Read right after the declaration's insert, before any other insert changes lastInsertId; every
  // later row keys on this id.
  const auto decl = db.lastInsertId();
  db.execute(
      "INSERT INTO REPRESENTANTE_RESPONSAVEL (Id_Declaracao, Nu_CPF_Representante, No_Representante, "
      "No_Email_Representante, Nu_CPF_Responsavel, No_Responsavel, No_Email_Responsavel) "
      "VALUES (?, '12345678909', 'Maria Souza', 'maria@exemplo.com.br', '98765432100', 'José Lima', "
      "'jose@exemplo.com.br')",
      {decl});

  // Inserts one DEBITO row under the declaration and returns its id. Year 2024, the No_Pa text and
  // a DARF payments value of 10000 are the same for all debits. valor is in ten-thousandths of the
  // currency unit, as the delivery test's header total reads it: 12345678 is 1.234,5678 and
  // -123400 is -12,34.
  const auto debito = [&](const char* tipo, const char* grupo, const char* receita, const char* periodicidade,
                          const char* dia, const char* mes, const char* trimestre, const char* incorporacao,
                          const char* quotas, bool emQuotas, std::int64_t valor) {
    db.execute(
        "INSERT INTO DEBITO (Id_Declaracao, In_Tipo, In_Grupo_Tributo, Co_Receita, In_Periodicidade, "
        "In_Dia_Apuracao, In_Mes_Apuracao, In_Trimestre_Apuracao, In_Ano_Apuracao, No_Pa, Nu_CNPJ_Incorporacao, "
        "Nu_Qtd_Quotas, In_saldo_quotas, Va_Debito, Va_Pagamentos_DARF) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '2024', 'texto do período', ?, ?, ?, ?, 10000)",
        {decl, tipo, grupo, receita, periodicidade, dia, mes, trimestre, incorporacao, quotas, emQuotas,
         Money::FromUnits(valor)});
    return db.lastInsertId();
  };
  // Monthly group 10 debit with a six-character incorporation; it carries the payments and every
  // credit table below.
  const auto mes = debito("1", "10", "429001", "M", "", "03", "1", "123456", "", false, 12345678);
  // Daily group 01 debit with a negative amount and day 15. Its id is not kept, because
  // IdsDeclaracaoExemplo finds it by group and type.
  debito("1", "01", "236201", "D", "15", "03", "1", "", "", false, -123400);
  // Type "2" debit for month 12, in 2 quotas with emQuotas set; the quota inserted below belongs
  // to it.
  const auto trimestre = debito("2", "01", "236201", "T", "", "12", "4", "", "2", true, 50000000);

  // Two payments with equal data: their order is their insertion order.
  for (int i = 0; i < 2; ++i)
    db.execute(
        "INSERT INTO PAGAMENTO_COM_DARF (Id_Debito, Da_Periodo_Apuracao, Nu_CNPJ_DARF, Co_Receita, Da_Vencimento, "
        "Nu_Referencia, Va_Principal, Va_Multa, Va_Juros, Va_Pago_Debito, PA_Invertido, DV_Invertida) "
        "VALUES (?, '31032024', '12345678909', '4290', '19042024', '', 1000000, 20000, 3000, 1000000, "
        "'20240331', '20240419')",
        {mes});
  // One row in each credit table, all on the monthly debit, so the written file has one record of
  // each of these kinds to check.
  db.execute(
      "INSERT INTO COMPENSACAO_COM_DARF (Id_Debito, In_Tipo_processo, Nu_Processo, Va_Compensado_Debito) "
      "VALUES (?, '1', '10880.123456/2024-11', 50000)",
      {mes});
  db.execute(
      "INSERT INTO COMPENSACAO_SEM_DARF (Id_Debito, In_Origem_Credito, In_Origem_Credito_Ordem, In_Tipo_processo, "
      "Nu_Processo, Va_Compensado_Debito) VALUES (?, '03', '02', '1', '10880.654321/2024-22', 25000)",
      {mes});
  db.execute(
      "INSERT INTO SUSPENSAO (Id_Debito, Va_Suspenso_Debito, In_Motivo_Suspensao, In_Motivo_Suspensao_Ordem, "
      "In_Tipo_Suspensao, Nu_Processo, Nu_Vara, No_Municipio, Co_UF) "
      "VALUES (?, 40000, '03', '01', 1, '12345678901234567890', '12', 'Goiânia', 'GO')",
      {mes});
  db.execute(
      "INSERT INTO PARCELAMENTO_FORMALIZADO (Id_Debito, In_Tipo_processo, Nu_Processo, Va_Parcelado_Debito) "
      "VALUES (?, '1', '10880.111111/2024-33', 30000)",
      {mes});
  // The deduction's DARF carries the declarant's own CNPJ.
  db.execute(
      "INSERT INTO DEDUCAO_COM_DARF (Id_Debito, Da_Periodo_Apuracao, Nu_CNPJ_DARF, Co_Receita, Da_Vencimento, "
      "Va_Principal, Va_Deducao_Debito) VALUES (?, '31032024', ?, '8741', '19042024', 20000, 20000)",
      {mes, kCnpjExemplo});

  // Quota 1 of the quarterly debit. Its Va_Compensacao_Sem_Darf of 250000 equals the single quota
  // compensation row inserted next.
  db.execute(
      "INSERT INTO QUOTA (Id_Debito, Nu_Quota, In_Grupo_Tributo, Co_Receita, In_Periodicidade, In_Mes_Apuracao, "
      "In_Ano_Apuracao, Va_Pagamentos_DARF, Va_Compensacao_Com_Darf, Va_Compensacao_Sem_Darf, "
      "Va_Credito_Vinculados) VALUES (?, 1, '01', '236201', 'T', '12', '2024', 1000000, 500000, 250000, 1750000)",
      {trimestre});
  // Must be read before the next insert replaces lastInsertId.
  const auto quota = db.lastInsertId();
  db.execute(
      "INSERT INTO QUOTA_COMPENSACAO_SEM_DARF (Id_Quota, In_Origem_Credito, In_Origem_Credito_Ordem, "
      "In_Tipo_processo, Nu_Processo, Va_Compensado_Debito) VALUES (?, '01', '01', '0', '', 250000)",
      {quota});
}

// Needs PreparaDeclaracaoExemplo to have run first: each lookup dereferences the first row found.
DeclaracaoExemplo IdsDeclaracaoExemplo(const Database& db) {
  DeclaracaoExemplo ids;
  ids.declaracao = db.first("SELECT Id_Declaracao FROM DECLARACAO")->integer("Id_Declaracao");
  // Group and type together tell the three example debits apart: ("10","1"), ("01","1") and
  // ("01","2").
  const auto debito = [&](const char* grupo, const char* tipo) {
    return db.first("SELECT Id_Debito FROM DEBITO WHERE In_Grupo_Tributo = ? AND In_Tipo = ?", {grupo, tipo})
        ->integer("Id_Debito");
  };
  ids.debitoMes = debito("10", "1");
  ids.debitoNegativo = debito("01", "1");
  ids.debitoTrimestre = debito("01", "2");
  // The example has a single quota, so the first row is it.
  ids.quota = db.first("SELECT Id_Quota FROM QUOTA")->integer("Id_Quota");
  return ids;
}

}  // namespace korv::teste
