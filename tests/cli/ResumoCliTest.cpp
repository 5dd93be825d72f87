/*
 * Runs korv resumo on declarations built row by row and checks the summary lines, the footer, the
 * WResumo table it fills, and the cases it refuses. Insere writes to any table from column and
 * value pairs. Pasta wraps Insere for declarations and debits, so each test names only the columns
 * it needs. Without --trimestre the summary prints thirteen groups and a total, and with it only
 * IRPJ and CSLL.
 */
#include <gtest/gtest.h>

#include "core/platform/InstanceLock.h"
#include "tests/cli/PastaKorv.h"

namespace korv {
namespace {

using teste::Contem;
using Valores = std::vector<std::pair<std::string, Param>>;

Money V(const char* texto) { return *Money::Parse(texto); }

// Builds the INSERT from the pairs in order, quoting each identifier and adding one ? per value,
// then returns the new row id.
std::int64_t Insere(Database& db, const char* tabela, const Valores& valores) {
  std::string colunas, marcas;
  Params params;
  for (const auto& [coluna, valor] : valores) {
    colunas += (colunas.empty() ? "" : ", ") + QuotedIdentifier(coluna);
    marcas += marcas.empty() ? "?" : ", ?";
    params.push_back(valor);
  }
  db.execute("INSERT INTO " + QuotedIdentifier(tabela) + " (" + colunas + ") VALUES (" + marcas + ")", params);
  return db.lastInsertId();
}

struct Pasta : teste::PastaKorv {
  std::int64_t declaracao(const char* mofg, teste::Colunas colunas = {}) {
    // The month goes in after any columns the caller gave.
    colunas.push_back({"In_mofg", mofg});
    return teste::InsereDeclaracao(banco.db(), colunas);
  }
  std::int64_t debito(std::int64_t id, Valores valores) {
    valores.push_back({"Id_Declaracao", id});
    return Insere(banco.db(), "DEBITO", valores);
  }
  // Rows korv wrote to WResumo: 13 after a summary and 0 after a refusal.
  int linhasResumo() { return static_cast<int>(banco.db().first("SELECT COUNT(*) AS n FROM WResumo")->integer("n")); }
};

// The footer, spacing included, expected on standard error when some debit's credits exceed it.
constexpr const char* kRodape =
    "( * ) Há um ou mais débitos cuja soma dos créditos vinculados excede o valor do          débito. Acione a "
    "verificação de pendências para identificá-los.\n";

TEST(KorvResumo, MonthPrintsThirteenGroupsAndTotalsWithTheFooterOnStandardError) {
  Pasta p;
  const auto id = p.declaracao("201903");
  // 100,00 with 101,50 paid by DARF: the credits exceed the debit, which marks group 01 with * and
  // prints the footer.
  p.debito(id, {{"In_Grupo_Tributo", "01"}, {"Va_Debito", V("100,00")}, {"Va_Pagamentos_DARF", V("101,50")}});
  // This 300,00 counts in the group's debit total but shows in the last money column, not in the
  // balance.
  p.debito(id, {{"In_Grupo_Tributo", "01"}, {"Va_Debito", V("300,00")}, {"In_saldo_quotas", true}});
  p.debito(id, {{"In_Grupo_Tributo", "02"}, {"Va_Debito", V("1.234,56")}});
  // Type 2 debits stay out of the month summary, so group 02 shows 1.234,56 and the total is
  // 400,00 + 1.234,56 = 1.634,56.
  p.debito(id, {{"In_Grupo_Tributo", "02"}, {"In_Tipo", "2"}, {"Va_Debito", V("5,00")}});

  const auto r = p.korv({"resumo", std::to_string(id)});
  EXPECT_EQ(r.codigo, 0) << r.erros;
  EXPECT_EQ(r.saida,
            "01\tIRPJ\t400,00\t101,50\t0,00\t300,00\t*\n"
            "02\tIRRF\t1.234,56\t0,00\t1.234,56\t\t\n"
            "03\tIPI\t0,00\t0,00\t0,00\t\t\n"
            "04\tIOF\t0,00\t0,00\t0,00\t\t\n"
            "05\tCSLL\t0,00\t0,00\t0,00\t0,00\t\n"
            "06\tPIS/PASEP\t0,00\t0,00\t0,00\t\t\n"
            "07\tCOFINS\t0,00\t0,00\t0,00\t\t\n"
            "08\tCPMF\t0,00\t0,00\t0,00\t\t\n"
            "09\tCIDE\t0,00\t0,00\t0,00\t\t\n"
            "10\tRET/Pagamento Unificado de Tributos\t0,00\t0,00\t0,00\t\t\n"
            "11\tCSRF\t0,00\t0,00\t0,00\t\t\n"
            "12\tCOSIRF\t0,00\t0,00\t0,00\t\t\n"
            "13\tContribuições Previdenciárias\t0,00\t0,00\t0,00\t\t\n"
            "TOTAL\t\t1.634,56\t101,50\t1.234,56\t300,00\t\n");
  EXPECT_EQ(r.erros, kRodape);
  EXPECT_EQ(p.linhasResumo(), 13);
}

TEST(KorvResumo, PreviousQuarterPrintsIrpjAndCsllWithTheQuotasCredits) {
  Pasta p;
  const auto id = p.declaracao("201906");
  // A type 2 CSLL debit with 250,00 compensated and a quota with 100,25 paid by DARF. The 9,00
  // debit without a type is left out of the quarter.
  const auto debito = p.debito(id, {{"In_Grupo_Tributo", "05"}, {"In_Tipo", "2"}, {"Va_Debito", V("1.000,00")},
                                    {"Va_Compensacao_Com_Darf", V("250,00")}});
  Insere(p.banco.db(), "QUOTA", {{"Id_Debito", debito}, {"Nu_Quota", 1}, {"Va_Pagamentos_DARF", V("100,25")}});
  p.debito(id, {{"In_Grupo_Tributo", "05"}, {"Va_Debito", V("9,00")}});

  const auto r = p.korv({"resumo", "--trimestre", std::to_string(id)});
  EXPECT_EQ(r.codigo, 0) << r.erros;
  EXPECT_EQ(r.saida,
            "01\tIRPJ\t0,00\t0,00\t0,00\t\n"
            "05\tCSLL\t1.000,00\t250,00\t100,25\t\n"
            "TOTAL\t\t1.000,00\t250,00\t100,25\t\n");
  EXPECT_EQ(r.erros, "");
  // WResumo still gets 13 rows, though only two groups print.
  EXPECT_EQ(p.linhasResumo(), 13);
}

TEST(KorvResumo, RefusedWhereTheTreeRefusesTheSummaryAndNothingChanges) {
  // An inactive company is refused for the month but not for the previous quarter. Simples
  // Nacional refuses the quarter in June but not in March, and May has no previous quarter.
  struct Caso {
    const char* nome;
    const char* mofg;
    teste::Colunas colunas;
    bool trimestre;
    int codigo;
    const char* erro;
  } casos[] = {
      {"unknown id", "201906", {}, false, 1, "não existe a declaração 99"},
      {"inactive company", "201906", {{"In_PJ_Inativa", "1"}}, false, 1, "inativa no mês da declaração"},
      {"inactive company, previous quarter", "201906", {{"In_PJ_Inativa", "1"}}, true, 0, ""},
      {"month of 2025", "202503", {{"In_Situacao_Especial", "1"}, {"Da_Evento", "20250315"}}, false, 1, "2025"},
      {"previous quarter of 2025", "202503", {}, true, 0, ""},
      {"no previous quarter in May", "201905", {}, true, 1, "trimestre anterior"},
      {"Simples Nacional in June", "201906", {{"In_Optante_SN", "1"}}, true, 1, "optante pelo Simples Nacional"},
      {"Simples Nacional in March", "201903", {{"In_Optante_SN", "1"}}, true, 0, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Pasta p;
    const auto id = p.declaracao(c.mofg, c.colunas);
    p.debito(id, {{"In_Grupo_Tributo", "01"}, {"In_Tipo", "2"}, {"Va_Debito", V("10,00")}});
    // Only the unknown id case asks for id 99. The others use the declaration just inserted.
    std::vector<std::string> args{"resumo", std::string(c.nome) == "unknown id" ? "99" : std::to_string(id)};
    if (c.trimestre) args.push_back("--trimestre");
    const auto r = p.korv(args);
    EXPECT_EQ(r.codigo, c.codigo) << r.erros;
    EXPECT_TRUE(Contem(r.erros, c.erro)) << r.erros;
    // Error text must contain no carriage returns.
    EXPECT_EQ(r.erros.find('\r'), std::string::npos);
    // The one debit inserted is still there whatever the outcome.
    EXPECT_EQ(p.banco.db().first("SELECT COUNT(*) AS n FROM DEBITO")->integer("n"), 1);
    // Refusals print nothing and write no WResumo rows. For cases that succeed, only the exit code
    // and standard error are checked.
    if (c.codigo != 0) {
      EXPECT_EQ(r.saida, "");
      EXPECT_EQ(p.linhasResumo(), 0);
    }
  }
}

TEST(KorvResumo, RefusesAFolderWhoseProgramIsOpen) {
  Pasta p;
  const auto id = p.declaracao("201906");
  // Holds the folder's instance lock for the whole test, so resumo must refuse with exit 3.
  InstanceLock programa(p.banco.pasta());
  ASSERT_TRUE(programa.acquired());
  const auto r = p.korv({"resumo", std::to_string(id)});
  EXPECT_EQ(r.codigo, 3);
  EXPECT_TRUE(Contem(r.erros, "está aberto na pasta")) << r.erros;
}

}  // namespace
}  // namespace korv
