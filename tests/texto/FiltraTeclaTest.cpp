#include "core/base/texto/FiltraTecla.h"

#include <gtest/gtest.h>

#include "core/base/Cp1252.h"

namespace korv {
namespace {

int Codigo(char32_t c) { return *CodigoCp1252(c); }

TEST(FiltraTecla, BackspaceAlwaysPasses) {
  for (const char* kind : {"1", "2", "3", "4", "0"}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(FiltraTecla(8, kind, false, false), 8);
  }
}

TEST(FiltraTecla, NumericKindHonoursOptions) {
  struct Case {
    char typed;
    bool decimal;
    bool minus;
    int result;
  } cases[] = {
      {'0', false, false, '0'}, {'9', false, false, '9'}, {' ', false, false, ' '},
      {'.', true, false, ','},  {'.', false, false, 0},   {',', true, false, ','},
      {',', false, true, 0},    {'-', false, true, '-'},  {'-', true, false, 0},
      {'a', true, true, 0},     {'+', true, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << '\'' << c.typed << "' decimal " << c.decimal << " minus " << c.minus);
    EXPECT_EQ(FiltraTecla(c.typed, "1", c.decimal, c.minus), c.result);
  }
}

TEST(FiltraTecla, AlphanumericKindsTakePlainLettersOnly) {
  struct Case {
    char32_t typed;
    bool alphanumeric;  // kinds "2" and "3"
    bool email;         // kind "4"
  } cases[] = {
      {U'a', true, true}, {U'Z', true, true},  {U'w', true, true},   {U'7', true, true},
      {U' ', true, true}, {U'ç', false, false}, {U'Ç', false, false}, {U'é', false, false},
      {U'@', false, true}, {U'.', false, true}, {U'_', false, true},  {U'-', false, true},
      {U'#', false, false}, {U',', false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<std::uint32_t>(c.typed));
    const int code = Codigo(c.typed);
    EXPECT_EQ(FiltraTecla(code, "2", true, true), c.alphanumeric ? code : 0);
    EXPECT_EQ(FiltraTecla(code, "3", false, false), c.alphanumeric ? code : 0);
    EXPECT_EQ(FiltraTecla(code, "4", false, false), c.email ? code : 0);
  }
}

TEST(FiltraTecla, FreeTextDropsListedCodes) {
  struct Case {
    int code;
    bool kept;
  } cases[] = {
      {13, false},  {31, false},  {32, true},   {33, true},   {34, false},  {37, false},  {38, true},
      {58, true},   {59, false},  {60, true},   {61, false},  {62, true},   {90, true},   {91, false},
      {94, false},  {95, true},   {96, false},  {97, true},   {122, true},  {123, false}, {128, false},
      {191, false}, {192, true},  {196, true},  {197, false}, {198, false}, {199, true},  {207, true},
      {208, false}, {209, false}, {210, true},  {214, true},  {215, false}, {216, false}, {217, true},
      {220, true},  {221, false}, {223, false}, {224, true},  {228, true},  {229, false}, {230, false},
      {231, true},  {239, true},  {240, false}, {241, false}, {242, true},  {247, false}, {248, false},
      {252, true},  {253, false}, {255, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(FiltraTecla(c.code, "0", false, false), c.kept ? c.code : 0);
    EXPECT_EQ(FiltraTecla(c.code, "", true, true), c.kept ? c.code : 0);
  }
}

TEST(FiltraTecla, CodesOutsideTheCodePageAreDropped) {
  for (int code : {0, -1, 256, 0x20AC}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(FiltraTecla(code, "0", false, false), 0);
  }
}

}  // namespace
}  // namespace korv
