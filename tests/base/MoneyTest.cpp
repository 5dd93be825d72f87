#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "core/base/Money.h"

namespace korv {
namespace {

struct FormatCase {
  std::int64_t units;
  const char* grouped;
  const char* ungrouped;
};

TEST(Money, FormatsWithPtBrPattern) {
  const FormatCase cases[] = {
      {0, "0,00", "0,00"},
      {12345600, "1.234,56", "1234,56"},
      {-5000, "-0,50", "-0,50"},
      {12345, "1,23", "1,23"},         // 1,2345 rounds down
      {12350, "1,24", "1,24"},         // half rounds away from zero
      {-12350, "-1,24", "-1,24"},
      {9999999999999900, "999.999.999.999,99", "999999999999,99"},
      {std::numeric_limits<std::int64_t>::min(), "-922.337.203.685.477,58", "-922337203685477,58"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    const auto m = Money::FromUnits(c.units);
    EXPECT_EQ(m.format(), c.grouped);
    EXPECT_EQ(m.formatUngrouped(), c.ungrouped);
  }
}

TEST(Money, ParsesPtBrTextAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> units;
  } cases[] = {
      {"1.234,56", 12345600}, {"1234,56", 12345600}, {"-0,5", -5000},   {"12", 120000},
      {" 7,0001 ", 70001},    {",5", 5000},          {"1.23,4", {}},    {"12.3456", {}},
      {"1,23456", {}},        {"abc", {}},           {"", {}},          {"-", {}},
      {".123,00", {}},        {"99999999999999999999", {}},
      // The ends of 64 bits: the integer part fits but the fraction tips it over.
      {"922337203685477,5807", std::numeric_limits<std::int64_t>::max()},
      {"922337203685477,5808", {}},
      {"922337203685477,9999", {}},
      {"-922337203685477,5808", std::numeric_limits<std::int64_t>::min()},
      {"-922337203685477,5809", {}},
      {"0000000000000000000000001", 10000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto m = Money::Parse(c.text);
    ASSERT_EQ(m.has_value(), c.units.has_value());
    if (m) {
      EXPECT_EQ(m->units(), *c.units);
    }
  }
}

TEST(Money, ArithmeticNeverWrapsSilently) {
  const auto max = Money::FromUnits(std::numeric_limits<std::int64_t>::max());
  EXPECT_THROW(max + Money::FromUnits(1), std::overflow_error);
  EXPECT_THROW(Money::FromUnits(std::numeric_limits<std::int64_t>::min()) - Money::FromUnits(1),
               std::overflow_error);
}

TEST(MoneyTotal, SumsBeyondSixtyFourBitsAreCaughtNotWrapped) {
  MoneyTotal total;
  const auto big = Money::FromUnits(std::numeric_limits<std::int64_t>::max() / 2);
  for (int i = 0; i < 5; ++i) total.add(big);
  EXPECT_FALSE(total.withinLimit());
  EXPECT_THROW(total.value(), std::overflow_error);
}

TEST(MoneyTotal, LimitIsInclusiveAtTheDeclarationBound) {
  MoneyTotal total;
  total.add(kLimiteTotais);
  EXPECT_TRUE(total.withinLimit());
  total.add(Money::FromUnits(100));
  EXPECT_FALSE(total.withinLimit());
  MoneyTotal negative;
  negative.add(-kLimiteTotais);
  EXPECT_TRUE(negative.withinLimit());
}

}  // namespace
}  // namespace korv
