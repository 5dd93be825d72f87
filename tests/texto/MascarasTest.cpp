#include "core/base/texto/Mascaras.h"

#include <gtest/gtest.h>

namespace korv {
namespace {

TEST(ApplyMask, FillsEachDomainMask) {
  struct Case {
    std::string_view mask;
    const char* text;
    const char* shown;
  } cases[] = {
      {kMaskCNPJ, "11222333000181", "11.222.333/0001-81"},
      {kMaskCPF, "12345678909", "123.456.789-09"},
      {kMaskCEI, "123456789012", "12.345.67890/12"},
      {kMaskRevenueCode, "298506", "2985-06"},
      {kMaskDate8, "31122014", "31/12/2014"},
      {kMaskDate6, "311214", "31/12/14"},
      {kMaskDayMonth, "3112", "31/12"},
      {kMaskReceipt, "123456789012", "12.34.56.78.90-12"},
      {kMaskCEP, "70040906", "70040-906"},
      {kMaskNevdo, "123456789012345678901234", "12345.67890.123456.7.8.90-1234"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(ApplyMask(c.text, c.mask), c.shown);
  }
}

TEST(ApplyMask, FillsFromTheRightWhenLengthsDiffer) {
  EXPECT_EQ(ApplyMask("123", "@@.@@"), " 1.23");
  EXPECT_EQ(ApplyMask("12345", "@@-@@"), "123-45");
  EXPECT_EQ(ApplyMask("", "@@/@@"), "  /  ");
  EXPECT_EQ(ApplyMask("çãé", "@-@@"), "ç-ãé");
}

TEST(RateFormats, UseCommaAndFixedDecimals) {
  struct Case {
    std::int64_t units;
    const char* four;
    const char* two;
  } cases[] = {
      {0, "0,0000", "0,00"},
      {1250, "0,1250", "0,13"},
      {-125000, "-12,5000", "-12,50"},
      {123456789, "12345,6789", "12345,68"},  // never grouped
      {-5, "-0,0005", "0,00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    EXPECT_EQ(FormatRate4(Money::FromUnits(c.units)), c.four);
    EXPECT_EQ(FormatRate2(Money::FromUnits(c.units)), c.two);
  }
}

TEST(RetiraMascaraCPFCNPJ, KeepsDigitsByLength) {
  struct Case {
    const char* masked;
    const char* digits;
  } cases[] = {
      {"11.222.333/0001-81", "11222333000181"},
      {"123.456.789-09", "12345678909"},
      {"11222333000181", "11222333000181"},  // 14 characters without "."
      {"1122233300018", ""},
      {"12345678909", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.masked);
    EXPECT_EQ(RetiraMascaraCPFCNPJ(c.masked), c.digits);
  }
}

TEST(FormataCPFCNPJ, ChoosesMaskByKindOrLength) {
  EXPECT_EQ(FormataCPFCNPJ("12345678909", "1"), "123.456.789-09");
  EXPECT_EQ(FormataCPFCNPJ("12345678909", "2"), "123.456.789-09");
  EXPECT_EQ(FormataCPFCNPJ(" 11222333000181 ", "1"), "11.222.333/0001-81");
  EXPECT_EQ(FormataCPFCNPJ(" 12345678909 ", ""), "123.456.789-09");
}

TEST(FormataCampo, FormatsByKind) {
  struct Case {
    const char* text;
    int kind;
    const char* result;
  } cases[] = {
      {"311214", 1, "31/12/14"},
      {"31122014", 1, "31/12/2014"},
      {"311214", 2, "31/12/14"},
      {"3112201", 2, "3112201"},  // other lengths unchanged
      {"12345678909", 3, "123.456.789-09"},
      {"11222333000181", 4, "11.222.333/0001-81"},
      {"1234567890", 4, "1234567890"},
      {" 1234567,5 ", 5, "1.234.567,50"},
      {"1234567,5", 6, "1234567,50"},
      {"1.234,5", 6, "1234,50"},
      {"2,5", 7, "2,5000"},
      {"2,555", 8, "2,56"},
      {"-0,125", 8, "-0,13"},
      {" abc ", 5, "abc"},  // not a number: trimmed, unformatted
      {"12", 0, "12"},
      {"12", 9, ""},
      {"12", -1, ""},
      {"", 5, ""},
      {"", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" kind " << c.kind);
    EXPECT_EQ(FormataCampo(c.text, c.kind), c.result);
  }
}

}  // namespace
}  // namespace korv
