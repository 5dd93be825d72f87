// The rules over several debits at once: small debit lists and the findings
// each brings, as "index:code" ("-" for the declaration's own), in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "verification/cruzadas/RegrasCruzadas.h"

namespace korv {
namespace {

// CNPJ of the declarant in every declaration built here. The RET cases treat '11222333000262',
// which shares its first eight characters, as the same company and '99888777000155' as another, so
// changing it changes those expectations.
constexpr const char* kCnpjDeclarante = "11222333000181";

// One debit row given by position: after grupo and receita come periodicidade, mes, dia, ano, scp,
// incorporacao, estabelecimento and trimestre, so mes precedes dia and incorporacao precedes
// estabelecimento. Omitted fields give a monthly, non-SCP debit of March 2024 with a blank day and
// no identifiers.
struct D {
  const char* grupo;
  const char* receita;
  const char* periodicidade = "M";
  const char* mes = "03";
  const char* dia = "";
  const char* ano = "2024";
  // Parsed with std::stoi in Debitos, so it must start with a number; a non-numeric string throws
  // std::invalid_argument before any rule runs.
  const char* scp = "0";
  const char* incorporacao = "";
  const char* estabelecimento = "";
  const char* trimestre = "";
};

std::vector<DebitoVerificado> Debitos(const std::vector<D>& lista) {
  std::vector<DebitoVerificado> debitos;
  for (const auto& d : lista) {
    DebitoVerificado v;
    v.campos.tipo = "1";
    v.campos.grupo = d.grupo;
    v.campos.receita = d.receita;
    v.campos.periodicidade = d.periodicidade;
    v.campos.dia = d.dia;
    v.campos.mes = d.mes;
    v.campos.ano = d.ano;
    v.campos.trimestre = d.trimestre;
    v.campos.cnpjEstabelecimento = d.estabelecimento;
    v.campos.cnpjIncorporacao = d.incorporacao;
    v.campos.debitoScp = std::stoi(d.scp);
    v.debitoScp = d.scp;
    debitos.push_back(v);
  }
  return debitos;
}

using Lugares = std::vector<std::string>;

// Renders each finding as 'index:code', with '-' when debito holds no index. It keeps the order
// returned, so the tests check order as well as content.
Lugares LugaresDe(const std::vector<AchadoCruzado>& achados) {
  Lugares lugares;
  for (const auto& a : achados)
    lugares.push_back((a.debito ? std::to_string(*a.debito) : std::string("-")) + ":" + a.achado.codigo);
  return lugares;
}

// A limited company in general, March 2024, with none of the options.
DeclaracaoCorrente Declaracao() {
  DeclaracaoCorrente d;
  d.id = 1;
  d.cnpj = kCnpjDeclarante;
  // mofg is year then month: '202403' is March 2024, and the CPRB cases read '201512' as December
  // 2015.
  d.mofg = "202403";
  d.qualificacao = "01";
  return d;
}

// One table row: a name for SCOPED_TRACE, the declaration, the debit rows and the findings
// expected, in order.
struct Caso {
  const char* nome;
  DeclaracaoCorrente declaracao;
  std::vector<D> debitos;
  Lugares lugares;
};

// Copies the base declaration and applies one change, so each case gets its own copy and no change
// leaks into the next case.
template <class Muda>
DeclaracaoCorrente Com(Muda muda) {
  auto d = Declaracao();
  muda(d);
  return d;
}

DeclaracaoCorrente Qualificacao(const char* q) {
  return Com([&](DeclaracaoCorrente& d) { d.qualificacao = q; });
}
// Sets the month and the CPRB option together, the two things the CPRB cases vary.
DeclaracaoCorrente Mofg(const char* mofg, bool cprb) {
  return Com([&](DeclaracaoCorrente& d) {
    d.mofg = mofg;
    d.optanteCprb = cprb;
  });
}

// Compares whole rendered lists, so a missing, extra or reordered finding fails; SCOPED_TRACE puts
// the case name in the failure message.
void Confere(const std::vector<Caso>& casos) {
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(LugaresDe(RegrasCruzadasMes(Debitos(c.debitos), c.declaracao)), c.lugares);
  }
}

// The index counts every debit in the list: in the second case the CPMF debit is flagged as 1
// because a group 02 debit comes first.
TEST(RegrasCruzadasMes, QualificationForbidsCpmfAndSomeCodes) {
  Confere({
      {"CPMF of a company qualified 01", Declaracao(), {{"08", "524301"}}, {}},
      {"CPMF under another qualification", Qualificacao("02"), {{"02", "056107"}, {"08", "524301"}}, {"1:001310"}},
      {"CPMF without a qualification", Qualificacao(""), {{"08", "524301"}}, {"0:001310"}},
      {"a code the qualification excludes", Qualificacao(" 06"), {{"01", "236201"}, {"06", "115002"}}, {"1:001320"}},
      {"the same code under qualification 05", Qualificacao("05"), {{"06", "115002"}}, {}},
  });
}

// The first occurrence stays unflagged and each later repeat is reported, so three equal debits
// give indexes 1 and 2, and the padded ' 236201 ' and '03 ' still match. In the IRPJ-CSLL case the
// IRPJ repeat at 3 is listed before the CSLL one at 2. SCP debits get 001430 each instead of a
// duplicate finding.
TEST(RegrasCruzadasMes, DuplicatesAreRecordedOnEachRepetition) {
  const auto sn = Com([](DeclaracaoCorrente& d) { d.optanteSimples = true; });
  Confere({
      {"IRPJ twice", Declaracao(), {{"01", "236201"}, {"01", "236201"}}, {"1:001200"}},
      {"IRPJ three times, trimmed",
       Declaracao(),
       {{"01", "236201"}, {"01", " 236201 ", "M", "03 "}, {"01", "236201"}},
       {"1:001200", "2:001200"}},
      {"another month", Declaracao(), {{"01", "236201"}, {"01", "236201", "M", "02"}}, {}},
      {"another quarter",
       Declaracao(),
       {{"01", "220101", "T", "01", "", "2024", "0", "", "", "1"},
        {"01", "220101", "T", "01", "", "2024", "0", "", "", "2"}},
       {}},
      {"an empty day is day 00 outside D, S, X, Q",
       Declaracao(),
       {{"01", "236201", "M", "03", ""}, {"01", "236201", "M", "03", "00"}},
       {"1:001200"}},
      {"but not for a daily code",
       Declaracao(),
       {{"01", "236201", "D", "03", ""}, {"01", "236201", "D", "03", "00"}},
       {}},
      {"SCP debits never repeat",
       Declaracao(),
       {{"01", "236208", "M", "03", "", "2024", "1"}, {"01", "236208", "M", "03", "", "2024", "1"}},
       {"0:001430", "1:001430"}},
      {"IRPJ before CSLL whatever the list order",
       Declaracao(),
       {{"05", "248401"}, {"01", "236201"}, {"05", "248401"}, {"01", "236201"}},
       {"3:001200", "2:001210"}},
      {"a company in the Simples Nacional with debits", sn, {{"13", "298501"}, {"02", "056107"}}, {"-:001201"}},
  });
}

// Checks the whole finding: debit index 1, code 001210 and the revenue code as its only parameter.
TEST(RegrasCruzadasMes, DuplicateNamesItsRevenueCode) {
  const auto achados = RegrasCruzadasMes(Debitos({{"05", "237201"}, {"05", "237201"}}), Declaracao());
  ASSERT_EQ(achados.size(), 1u);
  EXPECT_EQ(achados[0], (AchadoCruzado{1, {"001210", {"237201"}, {}}}));
}

// In the PIS/COFINS case the findings come grouped by rule and, within each rule, ordered by
// revenue code: for 002730, 597901 at 2, 623001 at 4 and 623002 at 1; then for 002720, 596001 at 0
// and 624301 at 3. The first case flags 2372-01 of another month too, and the same roots under
// group 07 bring nothing.
TEST(RegrasCruzadasMes, CodesThatMayNotBeDeclaredTogether) {
  Confere({
      {"CSLL 2372-01 with 2372-03",
       Declaracao(),
       {{"05", "237203"}, {"01", "236201"}, {"05", "237201", "M", "02"}},
       {"0:001215", "2:001215"}},
      {"2372-01 alone repeated is a duplicate only", Declaracao(), {{"05", "237201"}, {"05", "237201"}}, {"1:001210"}},
      {"PIS 6230 with 5979, by code; COFINS 6243 with 5960",
       Declaracao(),
       {{"07", "596001"}, {"06", "623002"}, {"06", "597901"}, {"07", "624301"}, {"06", "623001"}},
       {"2:002730", "4:002730", "1:002730", "0:002720", "3:002720"}},
      {"PIS 6230 alone", Declaracao(), {{"06", "623001"}, {"06", "623002"}}, {}},
      {"PIS roots declared as COFINS", Declaracao(), {{"07", "623001"}, {"07", "597901"}}, {}},
      {"CSLL 6228 with 5987, in list order",
       Declaracao(),
       {{"05", "622801"}, {"05", "598701"}},
       {"0:002710", "1:002710"}},
  });
}

// Only the two IRPJ rows at 0 and 2 are flagged; the group 02 row between them is not compared.
// Variation 10, codes 239001 and 675801, and SCP debits are expected to bring nothing.
TEST(RegrasCruzadasMes, OneCodeWithTwoPeriodicities) {
  Confere({
      {"IRPJ monthly and quarterly",
       Declaracao(),
       {{"01", "236201", "M"}, {"02", "056107"}, {"01", "236201", "T", "01"}},
       {"0:001440", "2:001440"}},
      {"the same periodicity twice in other months",
       Declaracao(),
       {{"01", "236201", "M", "01"}, {"01", "236201", "M", "02"}},
       {}},
      {"variation 10 has periods of its own", Declaracao(), {{"01", "236210", "M"}, {"01", "236210", "A", "00"}}, {}},
      {"excluded IRPJ and CSLL codes",
       Declaracao(),
       {{"01", "239001", "M"}, {"01", "239001", "A", "00"}, {"05", "675801", "M"}, {"05", "675801", "T", "01"}},
       {}},
      {"CSLL", Declaracao(), {{"05", "248401", "M"}, {"05", "248401", "T", "01"}}, {"0:001440", "1:001440"}},
      {"SCP debits",
       Com([](DeclaracaoCorrente& d) { d.pjScp = true; }),
       {{"01", "236208", "M", "03", "", "2024", "1"}, {"01", "236208", "T", "01", "", "2024", "1"}},
       {}},
  });
}

// Tests both sides of the SCP option: an SCP debit without pjScp is flagged at its own index, and
// pjScp with no SCP debit gives a declaration finding.
TEST(RegrasCruzadasMes, ScpOption) {
  const auto scp = Com([](DeclaracaoCorrente& d) { d.pjScp = true; });
  Confere({
      {"an SCP debit without the option",
       Declaracao(),
       {{"01", "236201"}, {"01", "236208", "M", "03", "", "2024", "1"}},
       {"1:001430"}},
      {"the option without an SCP debit", scp, {{"01", "236201"}}, {"-:001420"}},
      {"the option and an SCP debit", scp, {{"01", "236208", "M", "03", "", "2024", "1"}}, {}},
  });
}

// Without debits only 001409 appears. With debits, 001201 comes first, then 001340 on rows 1, 3,
// 5, 8, 9, 11, 12 and 13, while rows 0, 2, 4, 6, 7 and 10 are expected to pass.
TEST(RegrasCruzadasMes, SimplesNacionalDeclaresOnlyWhatTheRegimeLeavesOut) {
  const auto sn = Com([](DeclaracaoCorrente& d) {
    d.optanteSimples = true;
    d.qualificacao = "07";
  });
  Confere({
      {"without debits it still owes the CPRB", sn, {}, {"-:001409"}},
      {"each group the regime collects",
       sn,
       {{"13", "298504"},
        {"03", "106001"},
        {"06", "543401"},
        {"06", "810901"},
        {"07", "544210"},
        {"07", "217201"},
        {"01", "322501"},
        {"01", "050701"},
        {"01", "236201"},
        {"13", "209901"},
        {"02", "056107"},
        {"05", "248401"},
        {"10", "106802"},
        {"12", "328001"}},
       {"-:001201", "1:001340", "3:001340", "5:001340", "8:001340", "9:001340", "11:001340", "12:001340", "13:001340"}},
  });
}

// November 2015 brings nothing and December 2015 flags the group 13 row, so the check starts at
// mofg 201512. Without the option in 2024, 298501 and 298506 are flagged but 298504 is not. An
// optant lacking the debit gets 001412, or 001410 in January.
TEST(RegrasCruzadasMes, CprbOptionAgainstItsDebits) {
  const std::vector<D> cprb{{"02", "056107"}, {"13", "299101"}};
  Confere({
      {"2014: before the option existed", Mofg("201410", false), cprb, {}},
      {"November 2015: before the option existed", Mofg("201511", false), cprb, {}},
      {"December 2015", Mofg("201512", false), cprb, {"1:001411"}},
      {"2024", Mofg("202403", false), {{"13", "298501"}, {"13", "298506"}, {"13", "298504"}}, {"0:001411", "1:001411"}},
      {"an optant with its debit", Mofg("202403", true), cprb, {}},
      {"an optant without it", Mofg("202403", true), {{"02", "056107"}}, {"-:001412"}},
      {"an optant without it in January", Mofg("202401", true), {}, {"-:001410"}},
      {"a Simples Nacional optant is left to its own rules",
       Com([](DeclaracaoCorrente& d) {
         d.optanteSimples = true;
         d.optanteCprb = true;
         d.qualificacao = "07";
       }),
       {{"13", "298501"}},
       {"-:001201"}},
  });
}

// The first three rows carry an establishment, an incorporation and a CEI in the incorporation
// field, and each gets 001345; the fourth, with none, gets nothing. Row 2's CPRB code without the
// option also brings 001411, which is listed first.
TEST(RegrasCruzadasMes, InactiveCompanyDebitsWithAnIdentification) {
  const auto inativa = Com([](DeclaracaoCorrente& d) { d.inativaNoMes = true; });
  Confere({
      {"establishment, incorporation, CEI, none",
       inativa,
       {{"03", "106001", "M", "03", "", "2024", "0", "", "000262"},
        {"10", "409501", "M", "03", "", "2024", "2", "000262"},
        {"13", "298506", "M", "03", "", "2024", "0", "123456789089"},
        {"02", "056107"}},
       {"2:001411", "0:001345", "1:001345", "2:001345"}},
  });
}

TEST(RegrasCruzadasMes, RetUnifiedPaymentAgainstTheSeparateCodes) {
  const char* inc = "000262";            // completed by the declarant's root
  const char* cheio = "11222333000262";  // the same company in full
  const char* outra = "99888777000155";
  // The separate codes 4112-01 and 4138-01 at 1 and 2 are flagged, not the unified 4095-01 at 0;
  // the short '000262' and the full 'cheio' count as one company. With 1068-01 both rows get
  // 002757. Against 4153-02 only that row at 0 is flagged, while 4153-01 passes.
  Confere({
      {"4095-01 with 4112-01 of one company",
       Declaracao(),
       {{"10", "409501", "M", "03", "", "2024", "2", inc},
        {"10", "411201", "M", "03", "", "2024", "2", cheio},
        {"10", "413801", "M", "03", "", "2024", "2", cheio}},
       {"1:002756", "2:002756"}},
      {"of another company",
       Declaracao(),
       {{"10", "409501", "M", "03", "", "2024", "2", inc}, {"10", "411201", "M", "03", "", "2024", "2", outra}},
       {}},
      {"of another month",
       Declaracao(),
       {{"10", "409501", "M", "03", "", "2024", "2", inc}, {"10", "411201", "M", "02", "", "2024", "2", inc}},
       {}},
      {"4095-01 with 1068-01 records both",
       Declaracao(),
       {{"10", "106801", "M", "03", "", "2024", "2", cheio}, {"10", "409501", "M", "03", "", "2024", "2", inc}},
       {"0:002757", "1:002757"}},
      {"1068-01 with 4153-02",
       Declaracao(),
       {{"10", "415302", "M", "03", "", "2024", "2", inc},
        {"10", "106801", "M", "03", "", "2024", "2", inc},
        {"10", "415301", "M", "03", "", "2024", "2", inc}},
       {"0:002755"}},
      {"1068-02 with two separate codes ending 03 records once",
       Declaracao(),
       {{"10", "411203"}, {"10", "106802"}, {"10", "416603"}},
       {"1:002758"}},
      {"rule by rule",
       Declaracao(),
       {{"10", "411201", "M", "03", "", "2024", "2", inc},
        {"10", "106801", "M", "03", "", "2024", "2", inc},
        {"10", "409501", "M", "03", "", "2024", "2", cheio},
        {"10", "411202", "M", "03", "", "2024", "2", inc}},
       {"0:002756", "1:002757", "2:002757", "3:002755"}},
  });
}

// The finding sits on the unified row at 0 and names 106802, not the separate 413803.
TEST(RegrasCruzadasMes, RetFindingNamesItsRevenueCode) {
  const auto achados = RegrasCruzadasMes(Debitos({{"10", "106802"}, {"10", "413803"}}), Declaracao());
  ASSERT_EQ(achados.size(), 1u);
  EXPECT_EQ(achados[0], (AchadoCruzado{0, {"002758", {"106802"}, {}}}));
}

// Every row is quarterly with mes '01' of 2024, differing only in code and quarter. Repeats are
// reported as in the month rules, with IRPJ's 001980 before CSLL's 002000, and group 02 rows are
// never compared.
TEST(DuplicadosTrimestre, IrpjAndCsllOfThePreviousQuarter) {
  const auto t = [](const char* grupo, const char* receita, const char* trimestre = "1") {
    return D{grupo, receita, "T", "01", "", "2024", "0", "", "", trimestre};
  };
  const struct {
    const char* nome;
    std::vector<D> debitos;
    Lugares lugares;
  } casos[] = {
      {"IRPJ and CSLL repeated",
       {t("05", "248401"), t("01", "236201"), t("05", "248401"), t("01", "236201")},
       {"3:001980", "2:002000"}},
      {"another quarter", {t("01", "236201", "1"), t("01", "236201", "2")}, {}},
      {"CSLL 2372-01 with 2372-03", {t("05", "237201"), t("05", "237203")}, {"0:001990", "1:001990"}},
      {"other groups are not compared", {t("02", "056107"), t("02", "056107")}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(LugaresDe(DuplicadosTrimestre(Debitos(c.debitos))), c.lugares);
  }
}

}  // namespace
}  // namespace korv
