// Including a debit on the list: every save check in its order, with its
// message, its parameter and the field that gets the focus.
#include <gtest/gtest.h>

#include "debits/debitos/ListaDebitos.h"
#include "tests/debitos/AmbienteDebitos.h"

namespace korv {
namespace {

using Campo = ListaDebitos::Campo;
using Codigos = std::vector<std::string>;

struct Entrada {
  const char* receita;
  const char* ano = "";
  const char* ordinal = "";
  const char* dia = "";
  const char* identificacao = "";
};

struct Caso {
  const char* nome;
  const char* mofg;
  teste::Colunas declaracao;
  const char* grupo;
  std::vector<Entrada> anteriores;  // saved first
  Entrada nova;
  Codigos caixas;         // shown for the new debit
  const char* parametro;  // of the last box
  bool gravada;
  Campo foco;
};

const teste::Colunas kEspecial = {{"In_Situacao_Especial", "1"}, {"Da_Evento", "20140115"}};
const teste::Colunas kSimples = {{"In_Optante_SN", true}};

void Digita(ListaDebitos& lista, const Entrada& e) {
  lista.inclui();
  lista.escolheReceita(e.receita);
  lista.escolheAno(e.ano);
  lista.escolheMes(e.ordinal);
  lista.escolheDia(e.dia);
  lista.editaIdentificacao(e.identificacao);
}

const Caso kCasos[] = {
    {"NoCode", "201403", {}, "01", {}, {""}, {"001560"}, "#1", false, Campo::Receita},
    {"EstablishmentMissing", "201403", {}, "03", {}, {"067801"}, {"001290"}, "#1", false, Campo::Identificacao},
    {"EstablishmentWrongDigit", "201403", {}, "03", {}, {"067801", "", "", "", "000263"}, {"001280"}, "#1", false,
     Campo::Identificacao},
    {"IncorporationMissing", "201403", {}, "10", {}, {"409501"}, {"001290"}, "#1", false, Campo::Identificacao},
    {"IncorporationInvalid", "201403", {}, "10", {}, {"409501", "", "", "", "44555666000263"}, {"000180"}, "#1",
     false, Campo::Identificacao},
    {"IncorporationIsTheDeclarant", "201403", {}, "10", {}, {"409501", "", "", "", "000181"}, {"001456"}, "#1",
     false, Campo::Identificacao},
    {"ContractorCodeTakesNoIncorporation", "201403", {}, "10", {}, {"106802"}, {}, "", true, Campo::Lista},
    {"CeiInvalid", "201403", {}, "13", {}, {"298506", "", "", "", "123456789088"}, {"000185"}, "#1", false,
     Campo::Identificacao},
    {"CeiMissing", "201403", {}, "13", {}, {"298506"}, {"000255"}, "#1", false, Campo::Identificacao},
    {"OtherCodeOfTheGroupTakesNoCei", "201403", {}, "13", {}, {"180801", "", "", "", "123456789089"}, {}, "", true,
     Campo::Lista},
    {"SpecialJanuaryWithoutTheYear", "201401", kEspecial, "01", {}, {"243001"}, {"001230"}, "#1", false,
     Campo::Ano},
    {"QuarterlyOutsideAQuarterEnd", "201402", {}, "01", {}, {"022001"}, {"001490"}, "#1", false, Campo::Receita},
    {"QuarterlyInASpecialDeclaration", "201402", kEspecial, "01", {}, {"022001"}, {}, "", true, Campo::Lista},
    {"DayMissing", "201403", {}, "02", {}, {"042201"}, {"001230"}, "#1", false, Campo::Dia},
    {"OrdinalMissing", "201403", {}, "06", {}, {"990016"}, {"001230"}, "#1", false, Campo::Mes},
    {"ClosingQuarterMissing", "201406", {}, "01", {}, {"022010", "2013"}, {"001230"}, "#1", false, Campo::Mes},
    {"ClosingYearMissing", "201406", {}, "01", {}, {"243010"}, {"001230"}, "#1", false, Campo::Ano},
    {"Duplicate", "201403", {}, "01", {{"236201"}}, {"236201"}, {"001270"}, "#1", false, Campo::Receita},
    {"ScpDebitsAreNeverDuplicates", "201403", {}, "01", {{"236208"}}, {"236208"}, {}, "", true, Campo::Lista},
    {"IpiOfAnotherEstablishment", "201403", {}, "03", {{"067801", "", "", "", "000262"}},
     {"067801", "", "", "", "000343"}, {}, "", true, Campo::Lista},
    {"IpiOfTheSameEstablishment", "201403", {}, "03", {{"067801", "", "", "", "000262"}},
     {"067801", "", "", "", "000262"}, {"001270"}, "#1", false, Campo::Identificacao},
    {"CsllPairInAnyPeriod", "201403", {}, "05", {{"237201"}}, {"237203"}, {"001215"}, "2372-03", false,
     Campo::Receita},
    {"RetPairOfTheSameIncorporation", "201403", {}, "10", {{"409501", "", "", "", "000262"}},
     {"411201", "", "", "", "000262"}, {"002756"}, "4112-01", false, Campo::Receita},
    {"RetPairOfAnotherIncorporation", "201403", {}, "10", {{"409501", "", "", "", "000262"}},
     {"411201", "", "", "", "000343"}, {}, "", true, Campo::Lista},
    {"SimplesCodeOfANonOptant", "201403", {}, "01", {}, {"050701"}, {"001201"}, "0507-01", false, Campo::Receita},
    {"SimplesCodeOfAnOptant", "201403", kSimples, "01", {}, {"050701"}, {}, "", true, Campo::Lista},
    {"FifthWeekOfAThirtyDayMonthStartingOnThursday", "201609", {}, "02", {}, {"990002", "", "", "05"}, {"001240"},
     "Outubro", false, Campo::Dia},
    {"FifthWeekOfDecember", "201512", {}, "04", {}, {"990004", "", "", "05"}, {"001240"}, "Janeiro", false,
     Campo::Dia},
    {"FifthWeekOfAThirtyOneDayMonthStartingOnThursday", "201405", {}, "04", {}, {"990004", "", "", "05"}, {}, "",
     true, Campo::Lista},
    {"FifthWeekOfASpecialDeclaration", "201609", kEspecial, "02", {}, {"990002", "", "", "05"}, {}, "", true,
     Campo::Lista},
    {"FifthWeekOfAnotherGroup", "201609", {}, "08", {}, {"990008", "", "", "05"}, {}, "", true, Campo::Lista},
    {"FirstWeekInformsAndSaves", "201609", {}, "02", {}, {"990002", "", "", "01"}, {"001250"}, "#1", true,
     Campo::Lista},
};

class SalvaDebito : public ::testing::TestWithParam<Caso> {
 protected:
  teste::FakeUserInterface ui;
  teste::AmbienteDebitos amb{ui};
};

TEST_P(SalvaDebito, ChecksInOrder) {
  const auto& c = GetParam();
  amb.criaDeclaracao(c.mofg, c.declaracao);
  ListaDebitos lista(amb.db(), amb.mensagens, amb.estado, c.grupo);
  for (const auto& anterior : c.anteriores) {
    Digita(lista, anterior);
    ASSERT_TRUE(lista.confirma()) << anterior.receita;
  }
  ui.caixas.clear();
  const auto antes = amb.contaDebitos();
  lista.tomaFocoPedido();

  Digita(lista, c.nova);
  EXPECT_EQ(lista.confirma(), c.gravada);

  EXPECT_EQ(amb.codigos(), c.caixas);
  if (!c.caixas.empty()) {
    EXPECT_EQ(amb.parametros().back(), c.parametro);
    EXPECT_EQ(ui.caixas.back().estilo, c.gravada ? estilo::kInformation : estilo::kCritical);
  }
  EXPECT_EQ(amb.contaDebitos(), antes + (c.gravada ? 1 : 0));
  EXPECT_EQ(lista.incluindo(), !c.gravada);
  EXPECT_EQ(lista.tomaFocoPedido(), c.foco);
}

INSTANTIATE_TEST_SUITE_P(Regras, SalvaDebito, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace korv
