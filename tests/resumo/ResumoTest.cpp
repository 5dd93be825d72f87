// The summary per tax group as WResumo keeps it, and where the navigation
// tree's rules refuse it.
#include <gtest/gtest.h>

#include "debits/resumo/AcessoResumo.h"
#include "debits/resumo/MontaResumo.h"
#include "tests/debitos/AmbienteDebitos.h"
#include "tests/support/GravacaoRecusada.h"

namespace korv {
namespace {

using teste::V;

// Each case or test builds its own Ambiente, so each one starts from a fresh copy of the database
// and a new scripted user.
struct Ambiente {
  teste::FakeUserInterface ui;
  teste::AmbienteDebitos amb{ui};

  Row grupo(const char* g) { return *amb.db().first("SELECT * FROM WResumo WHERE In_Grupo = ?", {g}); }
  // A row's amounts and mark: "debito|credito|saldo|quotas|mark", NULL as "-".
  std::string linha(const char* g) {
    const auto r = grupo(g);
    // A NULL quotas balance prints as "-" so it differs from 0,00. In these tests only groups 01
    // and 05 come out with 0,00.
    const auto quotas = r.isNull("Va_Saldo_em_Quotas") ? std::string("-") : r.money("Va_Saldo_em_Quotas").format();
    return r.money("Va_Debito").format() + "|" + r.money("Va_Credito").format() + "|" + r.money("Va_Saldo").format() +
           "|" + quotas + "|" + r.text("Asterix");
  }
  // Rows are listed in rowid order, so comparing with an expected vector checks both which groups
  // were written and the order they were written in.
  std::vector<std::string> todas() {
    std::vector<std::string> linhas;
    for (const auto& r : amb.db().query("SELECT In_Grupo FROM WResumo ORDER BY rowid"))
      linhas.push_back(r.text("In_Grupo") + " " + linha(r.text("In_Grupo").c_str()));
    return linhas;
  }
};

// From the cases, credits up to 1,00 above the debit add no mark. Any amount beyond that, even
// 101,0001, which prints as 101,00, gets "*". So the mark is decided on the exact amount, not the
// printed one. A debit flagged In_saldo_quotas moves its balance to the quotas column (300,00),
// and its saldo stays 0,00.
TEST(MontaResumo, MonthBalanceAndMarkFollowHowFarTheCreditsGo) {
  struct Caso {
    const char* debito;
    const char* creditos;
    bool emQuotas;
    const char* esperado;
  } casos[] = {
      {"100,00", "99,00", false, "100,00|99,00|1,00|0,00|"},
      {"100,00", "100,00", false, "100,00|100,00|0,00|0,00|"},
      {"100,00", "100,50", false, "100,00|100,50|0,00|0,00|"},  // tolerated: adds nothing, no mark
      {"100,00", "101,00", false, "100,00|101,00|0,00|0,00|"},  // exactly 1,00 over
      {"100,00", "101,0001", false, "100,00|101,00|0,00|0,00|*"},
      {"100,00", "101,50", false, "100,00|101,50|0,00|0,00|*"},
      {"300,00", "0,00", true, "300,00|0,00|0,00|300,00|"},
      {"300,00", "301,50", true, "300,00|301,50|0,00|0,00|*"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.debito) + " / " + c.creditos + (c.emQuotas ? " em quotas" : ""));
    // A new environment per case keeps the debits of earlier cases out of this summary.
    Ambiente a;
    a.amb.criaDeclaracao("201903");
    a.amb.debito({{"In_Grupo_Tributo", "01"}, {"Va_Debito", V(c.debito)}, {"In_saldo_quotas", c.emQuotas},
                  {"Va_Compensacao_Sem_Darf", V(c.creditos)}});
    MontaResumo(a.amb.db(), a.amb.id, kResumoMes);
    EXPECT_EQ(a.linha("01"), c.esperado);
  }
}

// Group 02 adds 100,00 + 0,50 = 100,50 of debit and 1+2+3+4+5+6 = 21,00 of credit. A NULL payment
// counts as zero, and an empty debit text gives 0,00 with a mark. Group 14 is absent, and the
// In_Tipo "2" debit stays out of row 01. The stale '99' row is gone.
TEST(MontaResumo, ThirteenRowsOfOnlyThisDeclarationsMonthDebits) {
  Ambiente a;
  // This declaration's debit must stay out of the 201903 summary, and later it gives a summary of
  // its own.
  const auto outra = a.amb.criaDeclaracao("201902");
  a.amb.debito({{"In_Grupo_Tributo", "02"}, {"Va_Debito", V("7,00")}});
  a.amb.criaDeclaracao("201903");
  const teste::Colunas seisTotais{{"Va_Pagamentos_DARF", V("1,00")},          {"Va_Compensacao_Com_Darf", V("2,00")},
                           {"Va_Compensacao_Sem_Darf", V("3,00")},     {"Va_Exigibilidade_Suspensa", V("4,00")},
                           {"Va_Parcelamento_Formalizado", V("5,00")}, {"Va_Deducao_Com_DARF", V("6,00")}};
  auto comTotais = seisTotais;
  comTotais.push_back({"In_Grupo_Tributo", "02"});
  comTotais.push_back({"Va_Debito", V("100,00")});
  a.amb.debito(comTotais);
  a.amb.debito({{"In_Grupo_Tributo", "02"}, {"Va_Debito", V("0,50")}});
  a.amb.debito({{"In_Grupo_Tributo", "10"}, {"Va_Debito", V("10,00")}, {"Va_Pagamentos_DARF", nullptr}});
  a.amb.debito({{"In_Grupo_Tributo", "13"}, {"Va_Debito", ""}, {"Va_Pagamentos_DARF", V("1,50")}});
  a.amb.debito({{"In_Grupo_Tributo", "14"}, {"Va_Debito", V("50,00")}});
  a.amb.debito({{"In_Grupo_Tributo", "01"}, {"In_Tipo", "2"}, {"Va_Debito", V("80,00")}});
  // A leftover row that the rebuild is expected to drop.
  a.amb.db().execute("INSERT INTO WResumo (In_Grupo) VALUES ('99')");

  MontaResumo(a.amb.db(), a.amb.id, kResumoMes);
  EXPECT_EQ(a.todas(), (std::vector<std::string>{
                           "01 0,00|0,00|0,00|0,00|",
                           "02 100,50|21,00|79,50|-|",
                           "03 0,00|0,00|0,00|-|",
                           "04 0,00|0,00|0,00|-|",
                           "05 0,00|0,00|0,00|0,00|",
                           "06 0,00|0,00|0,00|-|",
                           "07 0,00|0,00|0,00|-|",
                           "08 0,00|0,00|0,00|-|",
                           "09 0,00|0,00|0,00|-|",
                           "10 10,00|0,00|10,00|-|",
                           "11 0,00|0,00|0,00|-|",
                           "12 0,00|0,00|0,00|-|",
                           "13 0,00|1,50|0,00|-|*",
                       }));
  EXPECT_EQ(a.grupo("10").text("Co_Grupo"), "RET/Pagamento Unificado de Tributos");
  EXPECT_EQ(a.grupo("13").text("Co_Grupo"), "Contribuições Previdenciárias");

  // Building for the other declaration replaces the rows with that declaration's own totals.
  MontaResumo(a.amb.db(), outra, kResumoMes);
  EXPECT_EQ(a.linha("02"), "7,00|0,00|7,00|-|");
}

// Only the In_Tipo "2" debits count here, so the 33,00 debit is left out. Credits from the QUOTA
// rows fill the quotas column: 300 + 400 + 50,50 = 750,50, and Va_Credito_Vinculados adds nothing.
// Group 01 gets a mark because 50,00 + 51,50 = 101,50 exceeds 100,00 by more than 1,00.
TEST(MontaResumo, PreviousQuarterTakesTheQuotasCreditsAndStillWritesThirteenRows) {
  Ambiente a;
  a.amb.criaDeclaracao("201903");
  const auto comQuotas = a.amb.debito(
      {{"In_Tipo", "2"}, {"In_Grupo_Tributo", "05"}, {"Va_Debito", V("1.000,00")}, {"Va_Pagamentos_DARF", V("200,00")}});
  teste::Insere(a.amb.db(), "QUOTA", {{"Id_Debito", comQuotas}, {"Nu_Quota", 1}, {"Va_Pagamentos_DARF", V("300,00")}});
  teste::Insere(a.amb.db(), "QUOTA",
                {{"Id_Debito", comQuotas}, {"Nu_Quota", 2}, {"Va_Compensacao_Com_Darf", V("400,00")},
                 {"Va_Compensacao_Sem_Darf", V("50,50")}, {"Va_Credito_Vinculados", V("999,00")}});
  const auto excedido =
      a.amb.debito({{"In_Tipo", "2"}, {"In_Grupo_Tributo", "01"}, {"Va_Debito", V("100,00")},
                    {"Va_Exigibilidade_Suspensa", V("50,00")}});
  teste::Insere(a.amb.db(), "QUOTA", {{"Id_Debito", excedido}, {"Nu_Quota", 1}, {"Va_Pagamentos_DARF", V("51,50")}});
  a.amb.debito({{"In_Grupo_Tributo", "01"}, {"Va_Debito", V("33,00")}});

  MontaResumo(a.amb.db(), a.amb.id, kResumoTrimestreAnterior);
  const auto linhas = a.todas();
  ASSERT_EQ(linhas.size(), 13u);
  EXPECT_EQ(linhas[0], "01 100,00|50,00|0,00|51,50|*");
  EXPECT_EQ(linhas[4], "05 1.000,00|200,00|0,00|750,50|");
  EXPECT_EQ(linhas[1], "02 0,00|0,00|0,00|-|");
}

TEST(MontaResumo, SumsBeyondTheDeclarationLimitStayExact) {
  Ambiente a;
  a.amb.criaDeclaracao("201903");
  for (int i = 0; i < 3; ++i)
    a.amb.debito({{"In_Grupo_Tributo", "02"}, {"Va_Debito", V("999.999.999.999,99")}});
  MontaResumo(a.amb.db(), a.amb.id, kResumoMes);
  EXPECT_EQ(a.linha("02"), "2.999.999.999.999,97|0,00|2.999.999.999.999,97|-|");
}

// The new 03 debit must not show up. If the write to WResumo fails, MontaResumo throws ErroBanco
// and leaves the earlier rows as they were.
TEST(MontaResumo, AFailedWriteLeavesWhatWasStored) {
  Ambiente a;
  a.amb.criaDeclaracao("201903");
  a.amb.debito({{"In_Grupo_Tributo", "02"}, {"Va_Debito", V("7,00")}});
  MontaResumo(a.amb.db(), a.amb.id, kResumoMes);
  const auto antes = a.todas();
  a.amb.debito({{"In_Grupo_Tributo", "03"}, {"Va_Debito", V("8,00")}});
  {
    // The refusal lasts only for this block, so the later read of WResumo works.
    const teste::GravacaoRecusada recusa(a.amb.db(), "WResumo");
    EXPECT_THROW(MontaResumo(a.amb.db(), a.amb.id, kResumoMes), ErroBanco);
  }
  EXPECT_EQ(a.todas(), antes);
}

// An empty refusal means the summary is allowed. The cases show an inactive company refused for
// the month but not for the previous quarter, and 2025 refused for the month only. May has no
// previous quarter unless there is a special situation. A Simples company is refused the previous
// quarter in June, but not in March and not for the month.
TEST(RecusaResumo, AsTheNavigationTreeRefusesIt) {
  struct Caso {
    const char* nome;
    const char* mofg;
    teste::Colunas colunas;
    const char* tipo;
    const char* recusa;  // "" when allowed; else a piece of the refusal
  } casos[] = {
      {"month", "201905", {}, kResumoMes, ""},
      {"inactive month", "201905", {{"In_PJ_Inativa", true}}, kResumoMes, "002005"},
      {"inactive previous quarter", "201906", {{"In_PJ_Inativa", true}}, kResumoTrimestreAnterior, ""},
      {"2025 month", "202503", {}, kResumoMes, "2025"},
      {"2025 previous quarter", "202503", {}, kResumoTrimestreAnterior, ""},
      {"no previous quarter in May", "201905", {}, kResumoTrimestreAnterior, "trimestre anterior"},
      {"special situation", "201905", {{"In_Situacao_Especial", "1"}}, kResumoTrimestreAnterior, ""},
      {"Simples in June", "201906", {{"In_Optante_SN", true}}, kResumoTrimestreAnterior, "002010"},
      {"Simples in March", "201903", {{"In_Optante_SN", true}}, kResumoTrimestreAnterior, ""},
      {"Simples month", "201906", {{"In_Optante_SN", true}}, kResumoMes, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Ambiente a;
    a.amb.criaDeclaracao(c.mofg, c.colunas);
    a.amb.debito({{"In_Tipo", "2"}, {"In_Grupo_Tributo", "01"}});
    const auto recusa = RecusaResumo(a.amb.db(), a.amb.mensagens, a.amb.estado.correntes.declaracao, c.tipo);
    if (*c.recusa == '\0') {
      // The streamed message is built only when the check fails, which means recusa holds a value,
      // so dereferencing it there is sound.
      EXPECT_FALSE(recusa) << *recusa;
    } else {
      ASSERT_TRUE(recusa);
      EXPECT_NE(recusa->find(c.recusa), std::string::npos) << *recusa;
    }
    // Asking whether the summary is refused leaves the one debit in place.
    EXPECT_EQ(a.amb.contaDebitos(), 1);
  }
}

}  // namespace
}  // namespace korv
