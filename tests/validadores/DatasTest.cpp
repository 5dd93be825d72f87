/*
 * Table-driven checks of the date helpers. ValidaData accepts DDMMYY or DDMMYYYY, treats every
 * year divisible by 4 as leap, and strips slashes from the caller's string. VerificaData accepts
 * only eight bare digits and returns a message code. ComparaPeriodos orders two dates or returns
 * nothing, and DataDoPeriodo gives a period's first day as YYYYMMDD.
 */
#include <gtest/gtest.h>

#include "core/validadores/Datas.h"

namespace korv {
namespace {

TEST(ValidaData, FollowsTheCalendarWithLeapYearsModulo4) {
  struct Caso {
    const char* data;
    bool valida;
  };
  // With six digits, the year 00 counts as leap, so 290200 passes while 290201 fails; 7 or 9
  // digits, letters and spaces are refused.
  const Caso casos[] = {
      {"29/02/2000", true},
      {"29/02/1900", true},   // divisible by 4 is enough
      {"29/02/2001", false},
      {"28/02/2001", true},
      {"290200", true},
      {"290201", false},
      {"31/12/2024", true},
      {"31/04/2024", false},
      {"30/04/2024", true},
      {"31/07/2024", true},
      {"00/01/2024", false},
      {"01/00/2024", false},
      {"01/13/2024", false},
      {"32/01/2024", false},
      {"0101202", false},     // neither 6 nor 8 digits
      {"010120240", false},
      {"01/01/20a4", false},
      {"01 01 2024", false},
      {"", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.data);
    // ValidaData takes a non-const string because it rewrites it, so each case passes its own
    // copy.
    std::string data = c.data;
    EXPECT_EQ(ValidaData(data), c.valida);
  }
}

// The slashes are removed whether or not the date turns out to be valid.
TEST(ValidaData, RemovesTheSlashesFromTheCallersText) {
  std::string valida = "15/03/2024";
  EXPECT_TRUE(ValidaData(valida));
  EXPECT_EQ(valida, "15032024");
  std::string invalida = "31/02/2024";
  EXPECT_FALSE(ValidaData(invalida));
  EXPECT_EQ(invalida, "31022024");
}

// Only eight bare DDMMYYYY digits pass; blanks, a two-digit year and slashes all give the same
// code.
TEST(VerificaData, GivesTheMessageCodeForStoredDates) {
  EXPECT_EQ(VerificaData("29021900"), "");
  EXPECT_EQ(VerificaData("31122025"), "");
  EXPECT_EQ(VerificaData("29022001"), "000040");
  EXPECT_EQ(VerificaData("31062024"), "000040");
  EXPECT_EQ(VerificaData(""), "000040");
  EXPECT_EQ(VerificaData("  012024"), "000040");
  EXPECT_EQ(VerificaData("0101    "), "000040");
  EXPECT_EQ(VerificaData("010124"), "000040");     // year of two digits
  EXPECT_EQ(VerificaData("01/01/2024"), "000040");
}

// The first argument is DDMM, and February's length comes from the second argument, the
// declaration year; text that is not four digits fails.
TEST(ValidaDiaDeclaracao, UsesTheDeclarationYearForFebruary) {
  EXPECT_TRUE(ValidaDiaDeclaracao("2902", "2024"));
  EXPECT_FALSE(ValidaDiaDeclaracao("2902", "2023"));
  EXPECT_TRUE(ValidaDiaDeclaracao("2802", "2023"));
  EXPECT_TRUE(ValidaDiaDeclaracao("3112", "2023"));
  EXPECT_FALSE(ValidaDiaDeclaracao("3111", "2023"));
  EXPECT_FALSE(ValidaDiaDeclaracao("0011", "2023"));
  EXPECT_FALSE(ValidaDiaDeclaracao("0113", "2023"));
  EXPECT_FALSE(ValidaDiaDeclaracao(" 111", "2023"));
  EXPECT_FALSE(ValidaDiaDeclaracao("011", "2023"));
}

TEST(ComparaPeriodos, OrdersByYearThenMonthThenDay) {
  struct Caso {
    const char* a;
    const char* b;
    int comprimento;
    int tipo;
    int resultado;
  };
  // The result is 0 for equal dates, 1 when a is later and 2 when a is earlier. comprimento
  // selects 6 or 8 digits, tipo 1 reads dates written with slashes, and spaces around a date are
  // ignored.
  const Caso casos[] = {
      {"31122023", "01012024", 8, 0, 2},   // a later day number, but an earlier year
      {"01012024", "31122023", 8, 0, 1},
      {"15032024", "15032024", 8, 0, 0},
      {"15032024", "14042024", 8, 0, 2},
      {"311223", "010124", 6, 0, 2},
      {"010124", "311223", 6, 0, 1},
      {"31/12/2023", "01/01/2024", 8, 1, 2},
      {"01/02/2024", "31/01/2024", 8, 1, 1},
      {" 01012024", "01012024 ", 8, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.a << " " << c.b << " " << c.tipo);
    EXPECT_EQ(ComparaPeriodos(c.a, c.b, c.comprimento, c.tipo), std::optional<int>(c.resultado));
  }
}

// Nothing comes back for a blank side, sides of different length, a length of 7, tipo 2 or a
// non-digit.
TEST(ComparaPeriodos, IsEmptyWhenThePeriodsCannotBeCompared) {
  EXPECT_EQ(ComparaPeriodos("", "01012024", 8, 0), std::nullopt);
  EXPECT_EQ(ComparaPeriodos("01012024", "", 8, 0), std::nullopt);
  EXPECT_EQ(ComparaPeriodos("01012024", "010124", 8, 0), std::nullopt);
  EXPECT_EQ(ComparaPeriodos("01012024", "02012024", 7, 0), std::nullopt);
  EXPECT_EQ(ComparaPeriodos("01012024", "02012024", 8, 2), std::nullopt);
  EXPECT_EQ(ComparaPeriodos("01a12024", "02012024", 8, 0), std::nullopt);
}

TEST(DataDoPeriodo, GivesTheFirstDayOfThePeriod) {
  struct Caso {
    const char* periodicidade;
    const char* mesDeclaracao;
    const char* mes;
    const char* dia;
    const char* inicio;
  };
  // With year 2024: A gives 1 January, while E, U and B give zeros. T takes the quarter from the
  // declaration month and gives zeros for month 13, and M gives the first day of mes. Q starts its
  // second half on day 16, X starts its parts on days 1, 11 and 21, and D uses dia itself. In
  // these cases S gives the first day of the month before the declaration month, going into the
  // previous year for January. Z gives only the year.
  const Caso casos[] = {
      {"A", "05", "00", "00", "20240101"},
      {"E", "05", "01", "00", "00000000"},
      {"U", "05", "01", "00", "00000000"},
      {"B", "05", "01", "00", "00000000"},
      {"T", "01", "01", "00", "20240101"},
      {"T", "03", "01", "00", "20240101"},   // March is still the first quarter
      {"T", "04", "02", "00", "20240401"},
      {"T", "09", "03", "00", "20240701"},
      {"T", "12", "04", "00", "20241001"},
      {"T", "13", "04", "00", "00000000"},
      {"M", "05", "05", "00", "20240501"},
      {"Q", "05", "05", "01", "20240501"},
      {"Q", "05", "05", "02", "20240516"},
      {"X", "05", "05", "01", "20240501"},
      {"X", "05", "05", "02", "20240511"},
      {"X", "05", "05", "03", "20240521"},
      {"D", "05", "05", "17", "20240517"},
      {"S", "05", "05", "02", "20240401"},
      {"S", "11", "11", "01", "20241001"},
      {"S", "01", "01", "01", "20231201"},   // the week may start in the previous year
      {"Z", "05", "05", "01", "2024"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.periodicidade << " " << c.mesDeclaracao << " " << c.mes << " " << c.dia);
    EXPECT_EQ(DataDoPeriodo(c.periodicidade, "2024", c.mesDeclaracao, c.mes, c.dia), c.inicio);
  }
}

}  // namespace
}  // namespace korv
