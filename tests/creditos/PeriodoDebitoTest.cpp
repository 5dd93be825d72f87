// The days a credit's period may fall on for each periodicity of a debit.
#include <gtest/gtest.h>

#include "core/regras/PeriodoDebito.h"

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

TEST(PeriodoDebito, BoundsByPeriodicity) {
  struct Caso {
    DebitoCorrente debito;
    const char* inicio;
    const char* fim;
  } casos[] = {
      {Debito("A", "2014", "00"), "20140101", "20141231"},
      {Debito("T", "2014", "04"), "20141001", "20141231"},
      {Debito("M", "2012", "02"), "20120201", "20120229"},
      {Debito("D", "2014", "05", "17"), "20140517", "20140517"},
      {Debito("X", "2014", "02", "03"), "20140221", "20140228"},
      {Debito("X", "2014", "04", "02"), "20140411", "20140420"},
      {Debito("Q", "2014", "06", "02"), "20140616", "20140630"},
      {Debito("Q", "2014", "06", "01"), "20140601", "20140615"},
      // A week may reach into the months around it.
      {Debito("S", "2014", "01", "01"), "20131201", "20140228"},
      {Debito("S", "2014", "12", "05"), "20141101", "20150131"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.debito.periodicidade + c.debito.mes + c.debito.dia);
    const auto limites = LimitesDoPeriodo(c.debito);
    ASSERT_TRUE(limites.has_value());
    EXPECT_EQ(limites->inicio, c.inicio);
    EXPECT_EQ(limites->fim, c.fim);
  }
}

TEST(PeriodoDebito, NoTestWithoutBounds) {
  for (const auto& d : {Debito("B", "2014", "01"), Debito("U", "2014", "02"), Debito("E", "2014", "01"),
                        Debito("M", "", "03"), Debito("T", "2014", "05")}) {
    EXPECT_FALSE(LimitesDoPeriodo(d).has_value()) << d.periodicidade;
    EXPECT_EQ(CodigoPeriodoCredito("01012000", d), "");
  }
}

TEST(PeriodoDebito, WhereADateLies) {
  const auto marco = Debito("M", "2014", "03");
  EXPECT_EQ(PosicaoNoPeriodo(marco, "28022014"), PosicaoPeriodo::Antes);
  EXPECT_EQ(PosicaoNoPeriodo(marco, "01032014"), PosicaoPeriodo::Dentro);
  EXPECT_EQ(PosicaoNoPeriodo(marco, "31032014"), PosicaoPeriodo::Dentro);
  EXPECT_EQ(PosicaoNoPeriodo(marco, "01042014"), PosicaoPeriodo::Depois);
  EXPECT_EQ(PosicaoNoPeriodo(marco, "0104201"), PosicaoPeriodo::SemTeste);
  EXPECT_EQ(CodigoPeriodoCredito("28022014", marco), "001815");
  EXPECT_EQ(CodigoPeriodoCredito("01042014", marco), "001805");
}

}  // namespace
}  // namespace korv
