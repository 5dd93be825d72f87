#include "core/base/texto/QuebraLinhas.h"

#include <gtest/gtest.h>

#include "tests/texto/ErrorBoxStyle.h"

namespace korv {
namespace {

using Linhas = std::vector<std::string>;

TEST(QuebraLinhas, WrapsAtTheLastBlankThatFits) {
  struct Case {
    const char* text;
    std::size_t width;
    Linhas lines;
  } cases[] = {
      {"abc def ghi", 11, {"abc def ghi"}},
      // The character at the width decides: a blank there keeps the line whole.
      {"abc def ghi", 4, {"abc ", "def ", "ghi"}},
      {"abc def ghi", 7, {"abc", "def ghi"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  // a long word is cut
      {"ab cdefghij", 4, {"ab", "cdef", "ghij"}},
      // A cut just before blanks does not start the next line with them.
      {"abcdefg hij", 7, {"abcdefg", "hij"}},
      {"ab   cd", 3, {"ab ", "cd"}},
      {"  texto curto  ", 20, {"texto curto"}},
      {"ações são válidas", 6, {"ações ", "são", "válida", "s"}},  // width in characters
      {"", 5, {}},
      {"    ", 5, {}},
      {"abc", 1, {"a", "b", "c"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" width " << c.width);
    EXPECT_EQ(QuebraLinhas(c.text, c.width), c.lines);
  }
}

TEST(QuebraLinhas, RefusesZeroWidth) { EXPECT_EQ(ErrorBoxStyle([] { QuebraLinhas("abc", 0); }), 16); }

}  // namespace
}  // namespace korv
