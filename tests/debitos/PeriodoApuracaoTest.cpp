// The period of a new debit over periodicities, months and declaration
// kinds: what is fixed, what is offered, and what is stored.
#include <gtest/gtest.h>

#include "debits/debitos/PeriodoApuracao.h"
#include "debits/debitos/TextoPeriodo.h"
#include "tests/debitos/AmbienteDebitos.h"

namespace korv {
namespace {

using Textos = std::vector<std::string>;

Textos Valores(const std::vector<OpcaoLista>& opcoes) {
  Textos out;
  for (const auto& o : opcoes) out.push_back(o.valor);
  return out;
}

Textos Rotulos(const std::vector<OpcaoLista>& opcoes) {
  Textos out;
  for (const auto& o : opcoes) out.push_back(o.texto);
  return out;
}

Textos Sequencia(int de, int ate, bool doisDigitos) {
  Textos out;
  for (int n = de; n <= ate; ++n) out.push_back((doisDigitos && n < 10 ? "0" : "") + std::to_string(n));
  return out;
}

struct Declaracao {
  const char* mofg;
  bool especial = false;
  const char* inicio = "01";  // Da_Periodo_Inicial
  const char* fim = "";       // Da_Periodo_Final; empty: the month's last day
};

struct Caso {
  const char* nome;
  Declaracao declaracao;
  const char* grupo;
  const char* receita;
  const char* periodicidade;
  Textos anos;   // offered; empty when fixed
  Textos meses;  // offered captions
  Textos dias;   // offered values
  const char* nomeMes;
  // Choices, in this order; empty: none.
  const char* ano;
  const char* ordinal;
  const char* dia;
  // Stored.
  const char* diaGravado;
  const char* mesGravado;
  const char* trimestre;
  const char* anoGravado;
  const char* noPa;
};

ContextoDeclaracao Contexto(const Declaracao& d) {
  ContextoDeclaracao c;
  c.ano = std::atoi(std::string(d.mofg).substr(0, 4).c_str());
  c.mes = std::string(d.mofg).substr(4, 2);
  c.especial = d.especial;
  c.diaInicial = d.inicio;
  const std::string fim = *d.fim ? d.fim : "";
  c.diaFinal = fim.empty() ? "31" : fim.substr(0, 2);
  c.mesFinal = fim.empty() ? c.mes : fim.substr(2, 2);
  return c;
}

const Textos kTrimestres = {"1º Trimestre", "2º Trimestre", "3º Trimestre", "4º Trimestre"};

const Caso kCasos[] = {
    {"MonthlyFixesYearAndMonth", {"201403"}, "01", "236201", "M", {}, {}, {}, "Março", "", "", "",
     "", "03", "", "2014", "Março / 2014"},
    {"QuarterlyTakesTheQuarterOfTheMonth", {"201403"}, "01", "022001", "T", {}, {}, {}, "", "", "", "",
     "", "01", "1", "2014", "1º Trimestre / 2014"},
    {"QuarterlyInJune", {"201406"}, "05", "237201", "T", {}, {}, {}, "", "", "", "",
     "", "02", "2", "2014", "2º Trimestre / 2014"},
    {"AnnualOfAnotherGroupIsThePreviousYear", {"201406", true}, "02", "990001", "A", {}, {}, {}, "", "", "", "",
     "", "00", "", "2013", "2013"},
    {"AnnualIrpjOrdinaryIsThePreviousYear", {"201403"}, "01", "243001", "A", {}, {}, {}, "", "", "", "",
     "", "00", "", "2013", "2013"},
    {"AnnualIrpjSpecialInMarchOffersBothYears", {"201403", true}, "01", "243001", "A", {"2014", "2013"}, {}, {}, "",
     "2013", "", "", "", "00", "", "2013", "2013"},
    {"AnnualPisSpecialInFebruaryOffersBothYears", {"201402", true}, "06", "990006", "A", {"2014", "2013"}, {}, {}, "",
     "2014", "", "", "", "00", "", "2014", "2014"},
    {"AnnualCsllSpecialAfterMarchIsTheYear", {"201404", true}, "05", "677301", "A", {}, {}, {}, "", "", "", "",
     "", "00", "", "2014", "2014"},
    {"AnnualCofinsSpecialIsThePreviousYear", {"201402", true}, "07", "990007", "A", {}, {}, {}, "", "", "", "",
     "", "00", "", "2013", "2013"},
    {"ClosingAnnualOffersTheYearsSince2006", {"201406"}, "01", "243010", "A", Sequencia(2006, 2014, false), {}, {},
     "", "2010", "", "", "", "00", "", "2010", "2010"},
    {"ClosingQuarterlyOfTheYear", {"201406"}, "05", "601210", "T", Sequencia(2006, 2014, false), kTrimestres, {},
     "", "2014", "2", "", "", "02", "2", "2014", "2º Trimestre / 2014"},
    {"ClosingQuarterlyOfAnEarlierYearOffersFourQuarters", {"201406"}, "01", "022010", "T",
     Sequencia(2006, 2014, false), kTrimestres, {}, "", "2012", "4", "", "", "04", "2", "2012",
     "4º Trimestre / 2012"},
    {"TwoMonthly", {"201407"}, "06", "990016", "B", {},
     {"1º Bimestre", "2º Bimestre", "3º Bimestre", "4º Bimestre", "5º Bimestre", "6º Bimestre"}, {}, "", "", "3", "",
     "", "03", "", "2014", "3º Bimestre / 2014"},
    {"FourMonthly", {"201407"}, "08", "990018", "U", {}, {"1º Quadrimestre", "2º Quadrimestre", "3º Quadrimestre"},
     {}, "", "", "2", "", "", "02", "", "2014", "2º Quadrimestre / 2014"},
    {"HalfYearly", {"201407"}, "12", "990012", "E", {}, {"1º Semestre", "2º Semestre"}, {}, "", "", "1", "",
     "", "01", "", "2014", "1º Semestre / 2014"},
    {"DailyRunsToTheLastDay", {"201402"}, "02", "042201", "D", {}, {}, Sequencia(1, 28, true), "Fevereiro", "", "",
     "05", "05", "02", "", "2014", "5º Dia / Fevereiro / 2014"},
    {"DailyInALeapFebruary", {"201602"}, "02", "042201", "D", {}, {}, Sequencia(1, 29, true), "Fevereiro", "", "",
     "29", "29", "02", "", "2016", "29º Dia / Fevereiro / 2016"},
    {"DailyOfASpecialPeriodOnlyItsDays", {"201405", true, "10", "2005"}, "02", "042201", "D", {}, {},
     Sequencia(10, 20, true), "Maio", "", "", "12", "12", "05", "", "2014", "12º Dia / Maio / 2014"},
    {"WeeklyOrdinaryHasFiveWeeks", {"201405"}, "02", "990002", "S", {}, {}, Sequencia(1, 5, true), "Maio", "", "",
     "02", "02", "05", "", "2014", "2ª Semana / Maio / 2014"},
    {"WeeklySpecialEndingOnThe31stHasEveryWeek", {"201405", true, "01", "3105"}, "02", "990002", "S", {}, {},
     Sequencia(1, 6, true), "Maio", "", "", "06", "06", "05", "", "2014", "6ª Semana / Maio / 2014"},
    {"WeeklySpecialEndingEarlierHasFiveWeeks", {"201405", true, "01", "2005"}, "02", "990002", "S", {}, {},
     Sequencia(1, 5, true), "Maio", "", "", "05", "05", "05", "", "2014", "5ª Semana / Maio / 2014"},
    {"TenDayOrdinary", {"201405"}, "04", "990004", "X", {}, {}, {"01", "02", "03"}, "Maio", "", "", "01",
     "01", "05", "", "2014", "1º Decêndio / Maio / 2014"},
    {"TenDaySpecialFromThe15thToThe25th", {"201405", true, "15", "2505"}, "04", "990004", "X", {}, {},
     {"02", "03"}, "Maio", "", "", "03", "03", "05", "", "2014", "3º Decêndio / Maio / 2014"},
    {"TenDaySpecialInsideTheFirst", {"201405", true, "05", "0805"}, "04", "990004", "X", {}, {}, {"01"}, "Maio",
     "", "", "01", "01", "05", "", "2014", "1º Decêndio / Maio / 2014"},
    {"FortnightOrdinary", {"201405"}, "07", "990017", "Q", {}, {}, {"01", "02"}, "Maio", "", "", "02", "02", "05",
     "", "2014", "2ª Quinzena / Maio / 2014"},
    {"FortnightSpecialFromThe16th", {"201405", true, "16", "3105"}, "07", "990017", "Q", {}, {}, {"02"}, "Maio", "",
     "", "02", "02", "05", "", "2014", "2ª Quinzena / Maio / 2014"},
    {"FortnightSpecialUpToThe10th", {"201405", true, "01", "1005"}, "07", "990017", "Q", {}, {}, {"01"}, "Maio", "",
     "", "01", "01", "05", "", "2014", "1ª Quinzena / Maio / 2014"},
};

class PeriodoApuracaoTest : public ::testing::TestWithParam<Caso> {
 protected:
  teste::FakeUserInterface ui;
  teste::AmbienteDebitos amb{ui};
};

TEST_P(PeriodoApuracaoTest, OffersAndStores) {
  const auto& c = GetParam();
  const auto tabelas = TabelasPeriodo::Carrega(amb.db());
  PeriodoApuracao periodo(tabelas, Contexto(c.declaracao), c.grupo);
  periodo.defineReceita(c.receita, c.periodicidade);

  EXPECT_EQ(Valores(periodo.anos()), c.anos);
  EXPECT_EQ(Rotulos(periodo.meses()), c.meses);
  EXPECT_EQ(Valores(periodo.dias()), c.dias);
  EXPECT_EQ(periodo.nomeMesFixo(), c.nomeMes);

  periodo.escolheAno(c.ano);
  periodo.escolheOrdinal(c.ordinal);
  periodo.escolheDia(c.dia);
  EXPECT_EQ(periodo.diaApuracao(), c.diaGravado);
  EXPECT_EQ(periodo.mesApuracao(), c.mesGravado);
  EXPECT_EQ(periodo.trimestreApuracao(), c.trimestre);
  EXPECT_EQ(periodo.ano(), c.anoGravado);
  EXPECT_EQ(periodo.noPa(), c.noPa);
}

INSTANTIATE_TEST_SUITE_P(Periodicidades, PeriodoApuracaoTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

class PeriodoApuracaoEscolhas : public ::testing::Test {
 protected:
  teste::FakeUserInterface ui;
  teste::AmbienteDebitos amb{ui};
  TabelasPeriodo tabelas = TabelasPeriodo::Carrega(amb.db());
};

TEST_F(PeriodoApuracaoEscolhas, AnotherYearRebuildsTheQuartersAndDropsOneNoLongerOffered) {
  PeriodoApuracao periodo(tabelas, Contexto({"201406"}), "01");
  periodo.defineReceita("022010", "T");
  EXPECT_EQ(Rotulos(periodo.meses()), kTrimestres);  // before a year is chosen
  periodo.escolheAno("2013");
  periodo.escolheOrdinal("4");
  periodo.escolheAno("2014");
  EXPECT_EQ(periodo.meses().size(), 2u);
  EXPECT_EQ(periodo.ordinal(), "");
  EXPECT_EQ(periodo.falta(), PeriodoApuracao::Falta::Mes);
}

TEST_F(PeriodoApuracaoEscolhas, AnotherCodeClearsTheParts) {
  PeriodoApuracao periodo(tabelas, Contexto({"201405"}), "02");
  periodo.defineReceita("042201", "D");
  periodo.escolheDia("07");
  EXPECT_EQ(periodo.falta(), PeriodoApuracao::Falta::Nada);
  periodo.defineReceita("990002", "S");
  EXPECT_EQ(periodo.dia(), "");
  EXPECT_EQ(periodo.falta(), PeriodoApuracao::Falta::Dia);
  periodo.defineReceita("", "");
  EXPECT_TRUE(periodo.dias().empty());
  EXPECT_EQ(periodo.ano(), "");
}

TEST_F(PeriodoApuracaoEscolhas, ValuesOutsideTheListsAreIgnored) {
  PeriodoApuracao periodo(tabelas, Contexto({"201402"}), "02");
  periodo.defineReceita("042201", "D");
  periodo.escolheDia("30");
  periodo.escolheAno("2013");
  EXPECT_EQ(periodo.dia(), "");
  EXPECT_EQ(periodo.ano(), "2014");
}

TEST_F(PeriodoApuracaoEscolhas, WhatIsMissingComesFirstByYear) {
  PeriodoApuracao periodo(tabelas, Contexto({"201406"}), "05");
  periodo.defineReceita("601210", "T");
  EXPECT_EQ(periodo.falta(), PeriodoApuracao::Falta::Ano);
  periodo.escolheAno("2011");
  EXPECT_EQ(periodo.falta(), PeriodoApuracao::Falta::Mes);
  periodo.escolheOrdinal("1");
  EXPECT_EQ(periodo.falta(), PeriodoApuracao::Falta::Nada);
}

struct CasoTexto {
  const char* periodicidade;
  const char* mes;
  const char* noPa;
  const char* textoMes;
  const char* ordenavel;
};

TEST_F(PeriodoApuracaoEscolhas, BrowsingMonthTextAndSortableLabel) {
  const CasoTexto casos[] = {
      {"D", "03", "5º Dia / Março / 2014", "Março", "035º Dia"},
      {"S", "12", "2ª Semana / Dezembro / 2014", "Dezembro", "122ª Semana"},
      {"M", "03", "Março / 2014", "Março", "Março"},  // the second field is a year
      {"T", "02", "2º Trimestre / 2014", "2º Trimestre", "2º Trimestre"},
      {"B", "06", "6º Bimestre / 2014", "6º Bimestre", "6º Bimestre"},
      {"A", "00", "2013", "", "2013"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.noPa);
    EXPECT_EQ(TextoMes(tabelas, c.periodicidade, c.mes), c.textoMes);
    EXPECT_EQ(PeriodoOrdenavel(tabelas, c.noPa), c.ordenavel);
  }
}

}  // namespace
}  // namespace korv
