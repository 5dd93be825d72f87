// The rules run on each debit: a clean debit of a clean declaration, then
// one change per case and the findings it brings, each shown as its form,
// its code and its parameters.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Money.h"
#include "core/regras/ReferenciasRegras.h"
#include "debits/debitos/TabelasPeriodo.h"
#include "tests/support/AmbienteTeste.h"
#include "verification/debitos/RegrasDebitoMes.h"
#include "verification/debitos/RegrasDebitoTrimestre.h"
#include "verification/debitos/RegrasParcelamento.h"
#include "verification/debitos/RegrasSaldoDebito.h"
#include "verification/debitos/RegrasSaldoQuotas.h"
#include "verification/debitos/RegrasValorDebito.h"

namespace korv::teste {
namespace {

using Resumo = std::vector<std::string>;

// "10 001240 [Março]": form, code, parameters.
Resumo Resume(const AchadosDebito& achados) {
  // Parameters are bracketed only when present and joined with '|' from the second on. A
  // comparison therefore fails on a missing, extra or changed parameter as well as on the form or
  // code.
  Resumo r;
  for (const auto& a : achados) {
    std::string linha = a.ficha + " " + a.achado.codigo;
    if (!a.achado.parametros.empty()) {
      linha += " [";
      for (std::size_t i = 0; i < a.achado.parametros.size(); ++i) linha += (i ? "|" : "") + a.achado.parametros[i];
      linha += "]";
    }
    r.push_back(linha);
  }
  return r;
}

// Amount in cents: Reais(1999, 99) is 199999 cents. Negative amounts are written as -Reais(5), not
// with negative arguments.
Money Reais(std::int64_t reais, int centavos = 0) { return Money::FromCents(reais * 100 + centavos); }

// Fixed answers for the rules' lookups: no root exists in any group, every UF is valid and process
// types have no name. Periodicity comes from the table below and is empty for an unlisted code
// such as 999901.
class ReferenciasFalsas final : public ReferenciasRegras {
 public:
  bool existeRaizNoGrupo(std::string_view, std::string_view) const override { return false; }
  bool ufValida(std::string_view) const override { return true; }
  std::string nomeTipoProcesso(std::string_view) const override { return {}; }
  // Compares two-character strings: '01' to '13' exist, while '99', '  ' and a one-character group
  // do not. The stop cases rely on exactly these groups.
  bool grupoExiste(std::string_view g) const override { return g.size() == 2 && g >= "01" && g <= "13"; }
  std::string periodicidadeReceita(std::string_view codigo) const override {
    const auto p = periodicidades_.find(std::string(codigo));
    return p == periodicidades_.end() ? std::string{} : p->second;
  }

 private:
  // Maps each revenue code to a periodicity letter; the case names read these as M monthly, S
  // weekly, T quarterly, A yearly, D daily, X ten days and Q fortnight. A case whose periodicity
  // differs from this entry is expected to bring 001300.
  std::map<std::string, std::string> periodicidades_{
      {"056101", "M"}, {"056107", "S"}, {"105001", "M"}, {"409501", "M"}, {"298506", "M"}, {"298501", "M"},
      {"236201", "T"}, {"208902", "T"}, {"239001", "T"}, {"239010", "T"}, {"236210", "A"}, {"810901", "M"},
      {"691201", "M"}, {"112001", "D"}, {"112002", "X"}, {"112003", "Q"}, {"056199", "A"}, {"531001", "M"}};
};

// Builds twelve months, each with its two-digit number, name, quarter and last day; the quarter is
// (m - 1) / 3 + 1, so May gives '2'. February always ends on the 28th, and the names are the
// parameters the fifth-week findings expect, such as 'Março'.
TabelasPeriodo Tabelas() {
  const char* nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                         "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  const char* ultimos[] = {"31", "28", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
  std::vector<MesApuracao> meses;
  for (int m = 1; m <= 12; ++m)
    meses.push_back(
        {(m < 10 ? "0" : "") + std::to_string(m), nomes[m - 1], std::to_string((m - 1) / 3 + 1), ultimos[m - 1]});
  // The other two tables are left empty.
  return TabelasPeriodo(std::move(meses), {}, {});
}

// General company under presumed profit, March 2024, a full month.
DeclaracaoCorrente Declaracao() {
  DeclaracaoCorrente d;
  d.id = 1;
  d.cnpj = kCnpjDeclarante;
  d.mofg = "202403";
  // situacaoEspecial '0' is the normal case; the fifth-week and partial-period cases switch it to
  // '1'.
  d.situacaoEspecial = "0";
  // Periods are day then month: '0103' to '3103' spans 1 to 31 March. Cases that move mofg to
  // another month move both ends with it, and the partial-period cases narrow them.
  d.periodoInicial = "0103";
  d.periodoFinal = "3103";
  d.qualificacao = "07";
  d.formaTributacao = "2";
  d.regimePisCofins = "1";
  return d;
}

// A monthly IRRF debit of March 2024, 100,00, nothing paid.
DebitoVerificado Debito() {
  // Every case starts from this debit; totals other than debito keep their defaults.
  DebitoVerificado d;
  d.campos.tipo = "1";
  d.campos.grupo = "02";
  d.campos.receita = "056101";
  d.campos.periodicidade = "M";
  d.campos.mes = "03";
  d.campos.ano = "2024";
  d.debitoScp = "0";
  d.totais.debito = Reais(100);
  return d;
}

using Mudanca = std::function<void(DebitoVerificado&, DeclaracaoCorrente&)>;

// Sets every period field at once, so a change that names only the code still resets the day to
// empty and the period to March 2024. Arguments are captured by value, so the change outlives the
// call.
Mudanca Codigo(std::string grupo, std::string receita, std::string periodicidade, std::string dia = "",
               std::string mes = "03", std::string ano = "2024") {
  return [=](DebitoVerificado& d, DeclaracaoCorrente&) {
    d.campos.grupo = grupo;
    d.campos.receita = receita;
    d.campos.periodicidade = periodicidade;
    d.campos.dia = dia;
    d.campos.mes = mes;
    d.campos.ano = ano;
  };
}

// Applies its changes in list order, so a later change overwrites a field an earlier one set.
Mudanca E(std::vector<Mudanca> mudancas) {
  return [=](DebitoVerificado& d, DeclaracaoCorrente& decl) {
    for (const auto& m : mudancas) m(d, decl);
  };
}

// Sets only the string SCP indicator; campos.debitoScp stays as Debito() leaves it.
Mudanca Identificacao(std::string scp, std::string estabelecimento, std::string incorporacao) {
  return [=](DebitoVerificado& d, DeclaracaoCorrente&) {
    d.debitoScp = scp;
    d.campos.cnpjEstabelecimento = estabelecimento;
    d.campos.cnpjIncorporacao = incorporacao;
  };
}

Mudanca NaDeclaracao(std::function<void(DeclaracaoCorrente&)> muda) {
  return [=](DebitoVerificado&, DeclaracaoCorrente& decl) { muda(decl); };
}

// parada is the code the rules are expected to stop on, and is empty when they run to the end.
struct CasoMes {
  const char* nome;
  Mudanca muda;
  Resumo achados;
  std::string parada = {};
};

// Each case gets a fresh debit and declaration, while the fake references and the tables are
// shared; both the findings and the stop code must match.
void ConfereMes(const std::vector<CasoMes>& casos) {
  const ReferenciasFalsas referencias;
  const auto tabelas = Tabelas();
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto debito = Debito();
    auto declaracao = Declaracao();
    caso.muda(debito, declaracao);
    const auto r = RegrasDebitoMes(debito, declaracao, referencias, tabelas);
    EXPECT_EQ(Resume(r.achados), caso.achados);
    EXPECT_EQ(r.parada, caso.parada);
  }
}

// A blank establishment brings both 001290 and 001280. An incorporation '000181' with indicator
// '2', and the declarant's full CNPJ with '1', both name the declarant itself and bring 001455.
// For code 298506 a missing CEI brings 000255 and an invalid one 000185, while 298501 needs no
// CEI.
TEST(RegrasDebitoMes, IdentificationOfTheDebit) {
  ConfereMes({
      {"clean", [](auto&, auto&) {}, {}},
      {"IPI, own establishment", E({Codigo("03", "105001", "M"), Identificacao("0", "000262", "")}), {}},
      // A blank establishment is both missing and not six characters.
      {"IPI, no establishment", Codigo("03", "105001", "M"), {"10 001290", "10 001280"}},
      {"IPI, wrong check digits", E({Codigo("03", "105001", "M"), Identificacao("0", "000263", "")}), {"10 001280"}},
      {"IPI, five characters", E({Codigo("03", "105001", "M"), Identificacao("0", "00026", "")}), {"10 001280"}},
      {"RET SCP, another company", E({Codigo("10", "409501", "M"), Identificacao("1", "", "11444777000161")}), {}},
      {"RET SCP, no CNPJ", E({Codigo("10", "409501", "M"), Identificacao("1", "", "")}), {"10 001290", "10 000180"}},
      {"RET ordinary code with a CNPJ",
       E({Codigo("10", "409501", "M"), Identificacao("0", "", "000262")}),
       {"10 001290"}},
      {"RET INC, the declarant itself",
       E({Codigo("10", "409501", "M"), Identificacao("2", "", "000181")}),
       {"10 001455"}},
      {"RET SCP, the declarant itself",
       E({Codigo("10", "409501", "M"), Identificacao("1", "", kCnpjDeclarante)}),
       {"10 001455"}},
      {"CP 298506, CEI valid", E({Codigo("13", "298506", "M"), Identificacao("0", "", "123456789068")}), {}},
      {"CP 298506, no CEI", Codigo("13", "298506", "M"), {"10 000255"}},
      {"CP 298506, CEI invalid",
       E({Codigo("13", "298506", "M"), Identificacao("0", "", "123456789069")}),
       {"10 000185"}},
      {"CP other code, no CEI", Codigo("13", "298501", "M"), {}},
  });
}

// With indicator '2' and a fourteen-character CNPJ of another root, 001745 carries the last six
// characters as both its parameter and its identificacao, while 000180 carries no identification.
TEST(RegrasDebitoMes, IncorporationOfAnotherRootNamesItsBranch) {
  auto debito = Debito();
  auto declaracao = Declaracao();
  E({Codigo("10", "409501", "M"), Identificacao("2", "", "11444777000161")})(debito, declaracao);
  const auto r = RegrasDebitoMes(debito, declaracao, ReferenciasFalsas{}, Tabelas());
  // Root + 14 characters is no CNPJ either.
  EXPECT_EQ(Resume(r.achados), (Resumo{"10 000180", "10 001745 [000161]"}));
  EXPECT_EQ(r.achados.back().identificacao, "000161");
  EXPECT_EQ(r.achados.front().identificacao, std::nullopt);
}

// A stop leaves the findings empty and sets parada: 990503 for a blank group, 990504 for an
// unknown one and 001560 for a blank code. Findings from the identification rules, which run
// earlier, are kept.
TEST(RegrasDebitoMes, AnUnusableGroupOrCodeStopsTheRules) {
  // Each stop case also has a blank day for D, which would bring "001230".
  ConfereMes({
      {"group blank", Codigo("  ", "112001", "D"), {}, "990503"},
      {"group unknown", Codigo("99", "112001", "D"), {}, "990504"},
      {"code blank", Codigo("04", "", "D"), {}, "001560"},
      {"identification findings come first", Codigo("03", "", "M"), {"10 001290", "10 001280"}, "001560"},
  });
}

// The 31 April case moves the declaration to April, so the only findings expected are the
// impossible date and the day outside the declaration's 1 to 30 April, 001230 then 001260.
TEST(RegrasDebitoMes, PeriodOfAssessment) {
  ConfereMes({
      // The entry leaves the day empty where the periodicity has none.
      {"monthly, day empty", [](auto&, auto&) {}, {}},
      {"monthly, day 00", Codigo("02", "056101", "M", "00"), {}},
      {"monthly with a day", Codigo("02", "056101", "M", "05"), {"10 001230"}},
      {"yearly, month 00", Codigo("02", "056199", "A", "", "00", "2023"), {}},
      {"year blank", Codigo("02", "056101", "M", "", "03", ""), {"10 001230"}},
      {"month blank", Codigo("02", "056101", "M", "", "", "2024"), {"10 001230"}},
      {"weekly, week blank", Codigo("02", "056107", "S", ""), {"10 001230"}},
      {"weekly, week 32", Codigo("02", "056107", "S", "32"), {"10 001230"}},
      {"weekly, one digit", Codigo("02", "056107", "S", "3"), {"10 001230"}},
      {"daily, 31 April",
       E({Codigo("04", "112001", "D", "31", "04"), NaDeclaracao([](auto& d) {
            d.mofg = "202404";
            d.periodoInicial = "0104";
            d.periodoFinal = "3004";
          })}),
       {"10 001230", "10 001260"}},
  });
}

// The finding names the following month, wrapping December 2013 to January. Group 04 is flagged
// like group 02 but group 01 is not, and special situation '1' suppresses the finding.
TEST(RegrasDebitoMes, FifthWeekOfTheMonth) {
  const auto semana5 = [](std::string mes, std::string ano) { return Codigo("02", "056107", "S", "05", mes, ano); };
  ConfereMes({
      // February 2014 starts on a Saturday and has four; 2020's has five.
      {"February 2014", semana5("02", "2014"), {"10 001240 [Março]"}},
      {"February 2020", semana5("02", "2020"), {}},
      {"June 2014 starts on a Sunday", semana5("06", "2014"), {"10 001240 [Julho]"}},
      {"May 2014: Thursday, 31 days", semana5("05", "2014"), {}},
      {"December 2013 names January", semana5("12", "2013"), {"10 001240 [Janeiro]"}},
      {"fourth week", Codigo("02", "056107", "S", "04", "06", "2014"), {}},
      {"IOF", Codigo("04", "056107", "S", "05", "06", "2014"), {"10 001240 [Julho]"}},
      {"IRPJ", Codigo("01", "056107", "S", "05", "06", "2014"), {}},
      {"special situation", E({semana5("06", "2014"), NaDeclaracao([](auto& d) { d.situacaoEspecial = "1"; })}), {}},
  });
}

// For T codes these cases put the quarter in mes: '01' with a March declaration and '02' with a
// June one. 2362-01 of quarter 1 is flagged in 2024 but not in 2023. PIS 8109 is not flagged for
// an SCP debit, and 6912 under regime 2 and form 4 brings three findings in order.
TEST(RegrasDebitoMes, CodeAgainstTheDeclaration) {
  const auto qualificacao = [](std::string q) { return NaDeclaracao([=](auto& d) { d.qualificacao = q; }); };
  const auto forma = [](std::string f) { return NaDeclaracao([=](auto& d) { d.formaTributacao = f; }); };
  const auto regime = [](std::string r) { return NaDeclaracao([=](auto& d) { d.regimePisCofins = r; }); };
  ConfereMes({
      {"IPI of a general company",
       E({Codigo("03", "105001", "M"), Identificacao("0", "000262", ""), qualificacao("05")}),
       {"10 001330"}},
      {"IRPJ 2362-01, qualification 01",
       E({Codigo("01", "236201", "T", "", "01"), qualificacao("01"), forma("1")}),
       {"10 001330"}},
      {"the same of another year",
       E({Codigo("01", "236201", "T", "", "01", "2023"), qualificacao("01"), forma("1")}),
       {}},
      {"IRPJ 2362-01 under presumed profit", E({Codigo("01", "236201", "T", "", "01"), forma("2")}), {"10 001380"}},
      {"PIS 8109 cumulative, regime 1",
       E({Codigo("06", "810901", "M"), qualificacao("03"), forma("0")}),
       {"10 002800"}},
      {"PIS 8109 of an SCP",
       E({Codigo("06", "810901", "M"), qualificacao("03"), forma("0"), Identificacao("1", "", "")}),
       {}},
      {"PIS 6912, regime 2, form 4",
       E({Codigo("06", "691201", "M"), regime("2"), forma("4")}),
       {"10 002810", "10 002830", "10 002840"}},
      {"IRPJ 2089-02 in March", Codigo("01", "208902", "T", "", "01"), {"10 001350"}},
      {"IRPJ 2089-02 in June",
       E({Codigo("01", "208902", "T", "", "02"), NaDeclaracao([](auto& d) {
            d.mofg = "202406";
            d.periodoInicial = "0106";
            d.periodoFinal = "3006";
          })}),
       {}},
      {"IRPJ 2390-01 outside March",
       E({Codigo("01", "239001", "T", "", "02"), qualificacao("01"), NaDeclaracao([](auto& d) {
            d.mofg = "202406";
            d.periodoInicial = "0106";
            d.periodoFinal = "3006";
          })}),
       {"10 001370"}},
      {"IRPJ 2390-01 in March", E({Codigo("01", "239001", "T", "", "01"), qualificacao("01")}), {}},
      {"periodicity not the code's", Codigo("02", "056101", "A", "", "00", "2023"), {"10 001300"}},
      {"code not in the table", Codigo("02", "999901", "M"), {"10 001300"}},
  });
}

TEST(RegrasDebitoMes, DayOutsideTheDeclarationsDays) {
  // An extinction on 20 March, the period from the 11th.
  const auto parcial = NaDeclaracao([](auto& d) {
    d.situacaoEspecial = "1";
    d.periodoInicial = "1103";
    d.periodoFinal = "2003";
  });
  // The partial period runs from 11 to 20 March, so days 10 and 21 fall outside. Of the ten-day
  // periods only the second, 11 to 20, fits, and the second fortnight passes because it overlaps.
  // A period ending on the 15th leaves that fortnight outside, and a blank end brings nothing
  // here.
  ConfereMes({
      {"day 10", E({parcial, Codigo("04", "112001", "D", "10")}), {"10 001260"}},
      {"day 11", E({parcial, Codigo("04", "112001", "D", "11")}), {}},
      {"day 20", E({parcial, Codigo("04", "112001", "D", "20")}), {}},
      {"day 21", E({parcial, Codigo("04", "112001", "D", "21")}), {"10 001260"}},
      {"first ten days", E({parcial, Codigo("04", "112002", "X", "01")}), {"10 001260"}},
      {"second ten days", E({parcial, Codigo("04", "112002", "X", "02")}), {}},
      {"third ten days", E({parcial, Codigo("04", "112002", "X", "03")}), {"10 001260"}},
      {"second fortnight", E({parcial, Codigo("04", "112003", "Q", "02")}), {}},
      {"second fortnight, ended on the 15th",
       E({Codigo("04", "112003", "Q", "02"), NaDeclaracao([](auto& d) { d.periodoFinal = "1503"; })}),
       {"10 001260"}},
      {"full month, day 31", Codigo("04", "112001", "D", "31"), {}},
      // The declaration rules report a malformed period of the declaration.
      {"declaration end blank",
       E({Codigo("04", "112001", "D", "31"), NaDeclaracao([](auto& d) { d.periodoFinal = ""; })}),
       {}},
  });
}

TEST(RegrasDebitoMes, ClosingVariationAndCreditLimit) {
  // The two totals come to one cent over kLimiteTotais; a group 09 CIDE debit is expected to bring
  // 000010 for it, and an IRRF debit nothing.
  const auto limite = [](DebitoVerificado& d, DeclaracaoCorrente&) {
    d.totais.compensacaoComDarf = kLimiteTotais;
    d.totais.exigibilidadeSuspensa = Money::FromCents(1);
  };
  // Variation 10 debits are flagged 001448 in a January declaration, whether quarterly or yearly,
  // and pass in March.
  ConfereMes({
      // The declaration of January starts the first quarter.
      {"quarterly 10, January",
       E({Codigo("01", "239010", "T", "", "01"), NaDeclaracao([](auto& d) {
            d.mofg = "202401";
            d.periodoInicial = "0101";
            d.periodoFinal = "3101";
          })}),
       {"10 001448"}},
      {"quarterly 10, March", Codigo("01", "239010", "T", "", "01"), {}},
      {"yearly 10, January",
       E({Codigo("01", "236210", "A", "", "00"), NaDeclaracao([](auto& d) {
            d.mofg = "202401";
            d.periodoInicial = "0101";
            d.periodoFinal = "3101";
          })}),
       {"10 001448"}},
      {"CIDE credits past the limit",
       E({Codigo("09", "531001", "M"), Identificacao("0", "000262", ""), limite}),
       {"10 000010"}},
      {"IRRF credits past the limit", limite, {}},
  });
}

// Each row is a type '2' group 01 debit that keeps Debito()'s other fields; these findings carry
// form 20 instead of 10. 022001 under form 1 in 2024 is flagged, but not in 2023, for an SCP
// debit, for an inactive company or under form 0.
TEST(RegrasDebitoTrimestre, CodeAgainstFormAndQualification) {
  struct Caso {
    const char* nome;
    std::string receita, ano, scp, forma, qualificacao;
    bool inativa;
    Resumo achados;
  };
  const Caso casos[] = {
      {"IRPJ estimate under real profit", "022001", "2024", "0", "1", "01", false, {"20 002050"}},
      {"the same, another year", "022001", "2023", "0", "1", "01", false, {}},
      {"the same, SCP", "022001", "2024", "1", "1", "01", false, {}},
      {"the same, inactive company", "022001", "2024", "0", "1", "01", true, {}},
      {"IRPJ estimate, form 0", "022001", "2024", "0", "0", "01", false, {}},
      {"1599, form 0, financial institution", "159901", "2024", "0", "0", "02", false, {"20 002680"}},
      {"2089-01 under presumed profit", "208901", "2024", "0", "2", "01", false, {"20 002050"}},
      {"5625-01 under arbitrated profit", "562501", "2024", "0", "3", "01", false, {"20 002050"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto debito = Debito();
    debito.campos.tipo = "2";
    debito.campos.grupo = "01";
    debito.campos.receita = c.receita;
    debito.campos.ano = c.ano;
    debito.debitoScp = c.scp;
    auto declaracao = Declaracao();
    declaracao.formaTributacao = c.forma;
    declaracao.qualificacao = c.qualificacao;
    declaracao.inativaNoMes = c.inativa;
    EXPECT_EQ(Resume(RegrasDebitoTrimestre(debito, declaracao)), c.achados);
  }
}

// Every row is quarterly. Zero brings 001450, naming 'imposto' for group 02 and 'contribuição' for
// groups 06 and 05. 0,50 brings 001465, and an unpaid 5,00 or a 9,99 with 9,00 paid brings 001460,
// while 10,00 passes. 2.000.000,00 brings 001451 where 1.000.000,00 does not, and a negative
// amount brings nothing.
TEST(RegrasValorDebito, AmountsOfMonthAndPreviousQuarterDebits) {
  struct Caso {
    const char* nome;
    std::string tipo, grupo;
    Money valor, pago;
    Resumo achados;
    bool quotas = false;
  };
  // In quotas, group 01 below 2.000,00 brings 001540 but group 02 does not; type '2' rows use form
  // 20 and bring 002040 for the same 1.999,99.
  const Caso casos[] = {
      {"zero, IRRF", "1", "02", {}, {}, {"10 001450 [imposto]"}},
      {"zero, PIS", "1", "06", {}, {}, {"10 001450 [contribuição]"}},
      {"0,50", "1", "02", Reais(0, 50), {}, {"10 001465"}},
      {"5,00 without credit", "1", "02", Reais(5), {}, {"10 001460"}},
      {"5,00 fully paid", "1", "02", Reais(5), Reais(5), {}},
      {"9,99 partly paid", "1", "02", Reais(9, 99), Reais(9), {"10 001460"}},
      {"10,00 without credit", "1", "02", Reais(10), {}, {}},
      {"1.000.000,00", "1", "02", Reais(1000000), {}, {}},
      {"2.000.000,00", "1", "02", Reais(2000000), {}, {"10 001451"}},
      {"negative", "1", "02", -Reais(5), {}, {}},
      {"1.999,99 in quotas", "1", "01", Reais(1999, 99), {}, {"10 001540"}, true},
      {"2.000,00 in quotas", "1", "01", Reais(2000), {}, {}, true},
      {"1.999,99 in quotas, IRRF", "1", "02", Reais(1999, 99), {}, {}, true},
      {"previous quarter, zero", "2", "05", {}, {}, {"20 001450 [contribuição]"}},
      {"previous quarter, 1.999,99", "2", "01", Reais(1999, 99), {}, {"20 002040"}},
      {"previous quarter, 2.000,00", "2", "01", Reais(2000), {}, {}},
      {"previous quarter, 2.000.000,00", "2", "01", Reais(2000000), {}, {"20 001451"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto debito = Debito();
    debito.campos.tipo = c.tipo;
    debito.campos.grupo = c.grupo;
    debito.campos.periodicidade = "T";
    debito.campos.saldoEmQuotas = c.quotas;
    debito.totais.debito = c.valor;
    debito.totais.pagamentosDarf = c.pago;
    EXPECT_EQ(Resume(RegrasValorDebito(debito)), c.achados);
  }
}

// Plans are built as kind, process number and amount; the case names read kind '1' as
// administrative and '5' as a request. No row and an empty plan bring nothing. A filled plan on
// IRRF group 02 brings 001880, and type '2' debits use form 25 instead of 15.
TEST(RegrasParcelamento, FilledPlansOnly) {
  struct Caso {
    const char* nome;
    std::string tipoDebito, grupo;
    std::optional<ParcelamentoVerificado> plano;
    Resumo achados;
  };
  const ParcelamentoVerificado vazio{};
  const ParcelamentoVerificado administrativo{"1", "10000000000000064", Reais(100)};
  // A plan with an amount but no kind or number brings 001865 and 001870. A 21-digit
  // administrative number brings 001942 and a 17-digit request 001943, and a wrong check digit
  // brings 001940 or 001939 depending on the kind.
  const Caso casos[] = {
      {"no row", "1", "02", std::nullopt, {}},
      {"the empty companion, IRRF", "1", "02", vazio, {}},
      {"administrative process", "1", "01", administrativo, {}},
      {"IRRF in instalments", "1", "02", administrativo, {"15 001880"}},
      {"previous quarter, value zero", "2", "01", ParcelamentoVerificado{"1", "10000000000000064", {}}, {"25 001860"}},
      {"value only", "1", "01", ParcelamentoVerificado{"", "", Reais(100)}, {"15 001865", "15 001870"}},
      {"without process", "1", "01", ParcelamentoVerificado{"0", "", Reais(100)}, {"15 001865", "15 001870"}},
      {"administrative, 21 digits",
       "1",
       "01",
       ParcelamentoVerificado{"1", "100000000000000640000", Reais(100)},
       {"15 001942"}},
      {"administrative, check digit",
       "1",
       "01",
       ParcelamentoVerificado{"1", "10000000000000065", Reais(100)},
       {"15 001940"}},
      {"request, 23 digits of the declarant",
       "1",
       "01",
       ParcelamentoVerificado{"5", "12345678901234567890152", Reais(100)},
       {}},
      {"request, check digit",
       "1",
       "01",
       ParcelamentoVerificado{"5", "12345678901234567890153", Reais(100)},
       {"15 001939"}},
      {"request, 17 digits", "1", "01", ParcelamentoVerificado{"5", "10000000000000064", Reais(100)}, {"15 001943"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto debito = Debito();
    debito.campos.tipo = c.tipoDebito;
    debito.campos.grupo = c.grupo;
    EXPECT_EQ(Resume(RegrasParcelamento(debito, c.plano, Declaracao())), c.achados);
  }
}

// Paying 1,00 more than the debit passes and 1,01 more brings 001950, with instalments counted:
// 50,00 paid plus 51,01 formalized is the same 1,01 over. In quotas, 2.500,00 less 500,00 leaves
// 2.000,00 and 001535 names the month passed in; paying 500,01 leaves 1.999,99 and brings 002395.
TEST(RegrasSaldoDebito, CreditsBeyondTheDebitAndQuotas) {
  struct Caso {
    const char* nome;
    Money valor, pago, parcelado;
    bool quotas;
    Resumo achados;
  };
  const Caso casos[] = {
      {"paid in full", Reais(100), Reais(100), {}, false, {}},
      {"1,00 over", Reais(100), Reais(101), {}, false, {}},
      {"1,01 over", Reais(100), Reais(101, 1), {}, false, {"17 001950"}},
      {"instalment counts", Reais(100), Reais(50), Reais(51, 1), false, {"17 001950"}},
      {"quotas of 2.000,00", Reais(2500), Reais(500), {}, true, {"17 001535 [Junho]"}},
      {"quotas of 1.999,99", Reais(2500), Reais(500, 1), {}, true, {"17 002395"}},
      {"quotas of nothing", Reais(2500), Reais(2500), {}, true, {}},
      {"quotas, credits over", Reais(2500), Reais(2600), {}, true, {"17 001950"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto debito = Debito();
    debito.totais.debito = c.valor;
    debito.totais.pagamentosDarf = c.pago;
    debito.totais.parcelamentoFormalizado = c.parcelado;
    debito.campos.saldoEmQuotas = c.quotas;
    EXPECT_EQ(Resume(RegrasSaldoDebito(debito, "Junho")), c.achados);
  }
}

// The debit is 3.000,00, and payments, linked quota credits and instalment must together come to
// it. 1.000,00 plus 2.000,00 settles it and 1.000,00 alone leaves part open. 3.000,00 paid plus
// 3.000,00 in instalments is flagged too, and the compensation flag lets the open part pass.
TEST(SaldoDaQuota, CreditsAndInstalmentMakeTheDebit) {
  struct Caso {
    const char* nome;
    Money pago, quotas, parcelado;
    bool compensacao;
    Resumo achados;
  };
  const Caso casos[] = {
      {"settled by the instalment", {}, {}, Reais(3000), false, {}},
      {"settled by payments and quotas", Reais(1000), Reais(2000), {}, false, {}},
      {"part open", Reais(1000), {}, {}, false, {"27 002650 [ª 2]"}},
      {"part open, quota compensated", Reais(1000), {}, {}, true, {}},
      {"paid and in instalments twice", Reais(3000), {}, Reais(3000), false, {"27 002650 [ª 2]"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto debito = Debito();
    debito.totais.debito = Reais(3000);
    debito.totais.pagamentosDarf = c.pago;
    debito.totais.creditosVinculadosQuotas = c.quotas;
    debito.totais.parcelamentoFormalizado = c.parcelado;
    // The quota label ' 2' appears in the expected parameter as 'ª 2'.
    EXPECT_EQ(Resume(SaldoDaQuota(debito, " 2", c.compensacao)), c.achados);
  }
}

// A quota row with its number and DARF payments; other amounts keep their defaults.
QuotaVerificada Quota(std::string numero, Money pago = {}) {
  QuotaVerificada q;
  q.numero = numero;
  q.pagamentosDarf = pago;
  return q;
}

// A 9.000,00 debit in three quotas is 3.000,00 each: 3.000,00 paid on a quota passes, while
// 3.000,01 brings 002280 naming quota 2. A quantity that differs from the rows, or is not a
// number, brings 002140, and a quota numbered 3 of 2 brings 002660.
TEST(SaldoEmQuotas, StatementOfTheBalanceInQuotas) {
  struct Caso {
    const char* nome;
    Money valor, pagoDebito, parcelado;
    std::string quantidade;
    std::vector<QuotaVerificada> quotas;
    bool comCredito;
    Resumo achados;
  };
  // 2.999,99 in three quotas is under 1.000,00 each and brings form 26 002110. Paying 3.500,00 of
  // 5.000,00 leaves the 1.500,00 that 002260 names. With 2.001,01 paid against 2.000,00, the
  // balance is named as 0,00.
  const Caso casos[] = {
      {"three quotas of 3.000,00", Reais(9000), {}, {}, "3", {Quota("1"), Quota("2"), Quota("3")}, false, {}},
      {"three quotas of two", Reais(9000), {}, {}, "2", {Quota("1"), Quota("2"), Quota("3")}, false, {"27 002140"}},
      {"two quotas of three", Reais(9000), {}, {}, "3", {Quota("1"), Quota("2")}, false, {"27 002140"}},
      {"no rows, quantity 2", Reais(9000), {}, {}, "2", {}, true, {"27 002140"}},
      {"no rows, no quantity, no credit", Reais(9000), {}, {}, "0", {}, false, {"27 002130", "27 002670"}},
      {"a third quota of two", Reais(9000), {}, {}, "2", {Quota("1"), Quota("3")}, false, {"27 002660"}},
      {"quota paid to the cent",
       Reais(9000),
       {},
       {},
       "3",
       {Quota("1", Reais(3000)), Quota("2"), Quota("3")},
       false,
       {}},
      {"quota paid beyond",
       Reais(9000),
       {},
       {},
       "3",
       {Quota("1"), Quota("2", Reais(3000, 1)), Quota("3")},
       false,
       {"27 002280 [2]"}},
      {"quota value below 1.000,00",
       Reais(2999, 99),
       {},
       {},
       "3",
       {Quota("1"), Quota("2"), Quota("3")},
       false,
       {"26 002110"}},
      {"balance below 2.000,00",
       Reais(5000),
       Reais(3500),
       {},
       "2",
       {Quota("1"), Quota("2")},
       true,
       {"26 002260 [1.500,00]"}},
      {"debit credits over",
       Reais(2000),
       Reais(2001, 1),
       {},
       "0",
       {},
       true,
       {"28 001950", "27 001945", "26 001945", "27 002670", "26 002260 [0,00]"}},
      {"instalment over",
       Reais(9000),
       {},
       Reais(3001, 1),
       "3",
       {Quota("1", Reais(3000)), Quota("2", Reais(3000)), Quota("3")},
       false,
       {"28 001950"}},
      {"quantity not a number", Reais(9000), {}, {}, "x", {Quota("1"), Quota("2")}, false, {"27 002670", "27 002140"}},
  };
  // Every row is a quarterly type '2' group 01 debit; the findings use forms 26, 27 and 28.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto debito = Debito();
    debito.campos.tipo = "2";
    debito.campos.grupo = "01";
    debito.campos.periodicidade = "T";
    debito.campos.qtdQuotas = c.quantidade;
    debito.totais.debito = c.valor;
    debito.totais.pagamentosDarf = c.pagoDebito;
    debito.totais.parcelamentoFormalizado = c.parcelado;
    EXPECT_EQ(Resume(SaldoEmQuotas(debito, c.quotas, c.comCredito)), c.achados);
  }
}

// A row of NULLs and totals at the ends of 64 bits: every family answers,
// none throws, and the sums past the limit are found.
TEST(RegrasPorDebito, NullAndOutOfRangeColumnsNeverThrow) {
  // Column names for DebitoVerificado::Le, each given one default Value below.
  const std::vector<std::string> colunas{"Id_Debito",
                                         "In_Tipo",
                                         "In_Grupo_Tributo",
                                         "Co_Receita",
                                         "In_Periodicidade",
                                         "In_Dia_Apuracao",
                                         "In_Mes_Apuracao",
                                         "In_Ano_Apuracao",
                                         "Nu_CNPJ_Estabelecimento",
                                         "Nu_CNPJ_Incorporacao",
                                         "Nu_Qtd_Quotas",
                                         "In_saldo_quotas",
                                         "In_Debito_SCP",
                                         "Va_Debito",
                                         "Va_Pagamentos_DARF"};
  // The row shares its column names through a shared pointer and holds one default Value per
  // column.
  const Row nula(std::make_shared<const std::vector<std::string>>(colunas), std::vector<Value>(colunas.size()));
  const auto vazio = DebitoVerificado::Le(nula);
  const DeclaracaoCorrente semDeclaracao;
  // With the group empty, the month rules stop on 990503 as for a blank group, and the amount
  // rules see zero and name 'imposto'.
  EXPECT_EQ(RegrasDebitoMes(vazio, semDeclaracao, ReferenciasFalsas{}, Tabelas()).parada, "990503");
  EXPECT_EQ(Resume(RegrasValorDebito(vazio)), (Resumo{"10 001450 [imposto]"}));
  EXPECT_NO_THROW(RegrasDebitoTrimestre(vazio, semDeclaracao));
  EXPECT_NO_THROW(RegrasParcelamento(vazio, ParcelamentoVerificado{"9", "x", {}}, semDeclaracao));

  // Money at both ends of int64: the debit is the minimum and each other total the maximum, so any
  // sum or difference of them overflows. Each family that adds totals is expected to answer with
  // 000010 in its own form: 10, 17 or 27.
  const auto maximo = Money::FromUnits(std::numeric_limits<std::int64_t>::max());
  const auto minimo = Money::FromUnits(std::numeric_limits<std::int64_t>::min());
  auto extremo = Debito();
  extremo.campos.grupo = "09";
  extremo.campos.tipo = "2";
  extremo.campos.saldoEmQuotas = true;
  extremo.campos.qtdQuotas = "3";
  extremo.totais = {minimo, maximo, maximo, maximo, maximo, maximo, maximo, maximo};
  QuotaVerificada quota;
  quota.numero = "1";
  // The chained assignment puts the maximum in all three credits of the quota.
  quota.pagamentosDarf = quota.compensacaoComDarf = quota.compensacaoSemDarf = maximo;
  // Three identical quotas, all numbered '1', to match qtdQuotas '3'.
  const std::vector<QuotaVerificada> quotas(3, quota);

  const auto mes = RegrasDebitoMes(extremo, Declaracao(), ReferenciasFalsas{}, Tabelas());
  EXPECT_EQ(Resume(mes.achados).back(), "10 000010");
  EXPECT_EQ(Resume(RegrasSaldoDebito(extremo, "Junho")).front(), "17 000010");
  EXPECT_EQ(Resume(SaldoEmQuotas(extremo, quotas, true)).front(), "27 000010");
  EXPECT_NO_THROW(RegrasValorDebito(extremo));
  EXPECT_NO_THROW(SaldoDaQuota(extremo, "1", false));
}

}  // namespace
}  // namespace korv::teste
