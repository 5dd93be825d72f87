#include <gtest/gtest.h>

#include "verification/regras/PeriodoDebito.h"

namespace korv {
namespace {

DebitoCorrente Debito(const char* periodicidade, const char* ano, const char* mes, const char* dia = "") {
  DebitoCorrente d;
  d.periodicidade = periodicidade;
  d.ano = ano;
  d.mes = mes;
  d.dia = dia;
  return d;
}

TEST(LimitesDoPeriodo, FollowThePeriodicity) {
  struct Caso {
    DebitoCorrente debito;
    const char* inicio;  // nullptr: no bounds
    const char* fim;
  } casos[] = {
      {Debito("S", "2024", "01", "02"), "20231201", "20240229"},  // week of January: December to February
      {Debito("S", "2023", "12", "05"), "20231101", "20240131"},
      {Debito("D", "2024", "03", "15"), "20240315", "20240315"},
      {Debito("X", "2023", "02", "03"), "20230221", "20230228"},
      {Debito("X", "2024", "05", "02"), "20240511", "20240520"},
      {Debito("Q", "2024", "02", "02"), "20240216", "20240229"},
      {Debito("Q", "2024", "06", "01"), "20240601", "20240615"},
      {Debito("M", "2024", "04"), "20240401", "20240430"},
      {Debito("T", "2024", "04"), "20241001", "20241231"},
      {Debito("A", "2024", "00"), "20240101", "20241231"},
      {Debito("B", "2024", "02"), nullptr, nullptr},
      {Debito("U", "2024", "01"), nullptr, nullptr},
      {Debito("E", "2024", "01"), nullptr, nullptr},
      {Debito("M", "", "04"), nullptr, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.debito.periodicidade + " " + c.debito.mes + "/" + c.debito.ano + " " + c.debito.dia);
    const auto limites = LimitesDoPeriodo(c.debito);
    ASSERT_EQ(limites.has_value(), c.inicio != nullptr);
    if (!limites) continue;
    EXPECT_EQ(limites->inicio, c.inicio);
    EXPECT_EQ(limites->fim, c.fim);
  }
}

TEST(CodigoPeriodoCredito, BeforeAndAfterTheDebitsPeriod) {
  const auto debito = Debito("M", "2024", "03");
  EXPECT_EQ(CodigoPeriodoCredito("29022024", debito), "001815");
  EXPECT_EQ(CodigoPeriodoCredito("01032024", debito), "");
  EXPECT_EQ(CodigoPeriodoCredito("31032024", debito), "");
  EXPECT_EQ(CodigoPeriodoCredito("01042024", debito), "001805");
  EXPECT_EQ(CodigoPeriodoCredito("", debito), "");
  EXPECT_EQ(CodigoPeriodoCredito("01012020", Debito("E", "2024", "01")), "");
}

}  // namespace
}  // namespace korv
