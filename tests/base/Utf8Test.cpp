#include <gtest/gtest.h>

#include "core/base/Cp1252.h"
#include "core/base/Utf8.h"

namespace korv {
namespace {

TEST(Utf8, CountsAndCutsCharactersNotBytes) {
  EXPECT_EQ(Comprimento("Março"), 5u);
  EXPECT_EQ(Trecho("Março 2025", 3, 2), "ço");
  EXPECT_EQ(Trecho("abc", 5), "");
  EXPECT_EQ(Maiusculas("março ç"), "MARÇO Ç");
}

TEST(Utf8, BrokenSequencesBecomeReplacementCharacters) {
  EXPECT_EQ(ParaCaracteres("a\xC3"), std::u32string(U"a\uFFFD"));
  EXPECT_EQ(ParaCaracteres("\x80z"), std::u32string(U"\uFFFDz"));
}

TEST(Cp1252, RoundTripsEveryDefinedCode) {
  for (int b = 1; b < 256; ++b) {
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
    const std::string byte(1, static_cast<char>(b));
    SCOPED_TRACE(b);
    EXPECT_EQ(Utf8ParaCp1252(Cp1252ParaUtf8(byte)), byte);
  }
  EXPECT_EQ(Cp1252ParaUtf8("\x80"), "€");
  EXPECT_EQ(Utf8ParaCp1252("ção"), "\xE7\xE3o");
  EXPECT_EQ(Utf8ParaCp1252("→"), "?");
}

}  // namespace
}  // namespace korv
