#include "core/base/texto/Periodos.h"

#include <gtest/gtest.h>

namespace korv {
namespace {

TEST(Periodos, TenDayAndFortnightOfDay) {
  struct Case {
    const char* day;
    const char* tenDay;
    const char* fortnight;
  } cases[] = {
      {"01", "1", "1"}, {"10", "1", "1"}, {"11", "2", "1"}, {"15", "2", "1"},
      {"16", "2", "2"}, {"20", "2", "2"}, {"21", "3", "2"}, {"31", "3", "2"},
      {"25122014", "3", "2"},  // a DDMMAAAA date: its day
      {"05032014", "1", "1"},
      {"9", "1", "1"},
      {" 9", "1", "1"},
      {"1/", "1", "1"},
      {"", "1", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(TenDayPeriodOfDay(c.day), c.tenDay);
    EXPECT_EQ(FortnightOfDay(c.day), c.fortnight);
  }
}

}  // namespace
}  // namespace korv
