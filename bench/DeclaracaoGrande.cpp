/*
 * Fills a database with one large declaration for the benchmarks. The first tenth of the debits
 * are quarterly, alternating between two groups and carrying two quotas each; the rest are monthly
 * and cycle through all thirteen groups. Every debit gets kPagamentosPorDebito payments. All
 * inserts after the header update share one transaction, committed at the end.
 */
#include "bench/DeclaracaoGrande.h"

#include <string>

#include "bench/BancoBench.h"

namespace korv::bench {
namespace {

// Zero-padded and counted from one: 0 gives "01", 8 gives "09", 9 gives "10", 12 gives "13".
std::string Grupo(int i) { return std::string(i < 9 ? "0" : "") + std::to_string(i + 1); }

// One code of each group, its root used by the payments.
const char* Receita(int grupo) {
  // Indexed by group 0 to 12; every g computed below falls in that range.
  static const char* const kReceitas[] = {"236201", "056101", "103201", "326201", "248401", "810901", "217201",
                                          "530001", "916101", "411201", "595201", "593201", "298501"};
  return kReceitas[grupo];
}

}  // namespace

std::int64_t PreparaDeclaracaoGrande(Database& db, bool comAchados, int debitos) {
  const auto id = InsereDeclaracoes(db, 1).front();
  db.execute("UPDATE DECLARACAO SET Nu_CNPJ = ?, In_mofg = '202403' WHERE Id_Declaracao = ?", {kCnpj, id});
  Transaction tx(db);
  for (int i = 0; i < debitos; ++i) {
    // With 2,000 debits the first 200 are quarterly; with 16 only the first is.
    const bool trimestre = i < debitos / 10;
    // Quarterly debits take group 0 for even i and 4 for odd i; monthly ones take i % 13.
    const int g = trimestre ? (i % 2 ? 4 : 0) : i % 13;
    // Each debit's value differs by its index: i = 3 gives 500,003 cents.
    const Money valor = Money::FromCents(500000 + i);
    db.execute(
        "INSERT INTO DEBITO (Id_Declaracao, In_Tipo, In_Grupo_Tributo, Co_Receita, In_Periodicidade, "
        "In_Mes_Apuracao, In_Trimestre_Apuracao, In_Ano_Apuracao, No_Pa, Nu_CNPJ_Estabelecimento, "
        "Nu_Qtd_Quotas, In_saldo_quotas, Va_Debito, Va_Pagamentos_DARF) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, '2024', ?, ?, ?, ?, ?, ?)",
        {id, trimestre ? "2" : "1", Grupo(g), Receita(g), trimestre ? "T" : "M", trimestre ? "12" : "02",
         trimestre ? "4" : "", trimestre ? "4º Trimestre/2023" : "Fevereiro/2024", g == 2 || g == 8 ? "000181" : "",
         trimestre ? "2" : "", trimestre, valor, Money::FromCents(100 * kPagamentosPorDebito)});
    const auto debito = db.lastInsertId();
    for (int p = 0; p < kPagamentosPorDebito; ++p)
      db.execute(
          "INSERT INTO PAGAMENTO_COM_DARF (Id_Debito, Da_Periodo_Apuracao, Nu_CNPJ_DARF, Co_Receita, "
          "Da_Vencimento, Va_Principal, Va_Pago_Debito) VALUES (?, '29022024', ?, ?, '20032024', ?, ?)",
          {debito, kCnpj, std::string(Receita(g)).substr(0, 4), Money::FromCents(100),
           Money::FromCents(comAchados ? 200 : 100)});
    // Monthly debits get no quotas.
    if (!trimestre) continue;
    for (int q = 1; q <= 2; ++q)
      db.execute(
          "INSERT INTO QUOTA (Id_Debito, Nu_Quota, In_Grupo_Tributo, Co_Receita, Va_Pagamentos_DARF) "
          "VALUES (?, ?, ?, ?, ?)",
          {debito, q, Grupo(g), Receita(g), Money::FromCents(1000)});
  }
  tx.commit();
  return id;
}

}  // namespace korv::bench
