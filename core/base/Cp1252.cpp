#include "core/base/Cp1252.h"

#include <algorithm>
#include <array>

#include "core/base/Utf8.h"

namespace korv {

namespace {
// 0x80..0x9F; zero marks the five codes Windows-1252 leaves undefined.
constexpr std::array<char32_t, 32> kFaixa80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

char32_t CaractereCp1252(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) {
    const char32_t c = kFaixa80[b - 0x80];
    return c ? c : b;
  }
  return b;
}

std::optional<unsigned char> CodigoCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < kFaixa80.size(); ++i)
    if (kFaixa80[i] == c && c != 0) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

std::string Cp1252ParaUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) out += ParaUtf8(CaractereCp1252(static_cast<unsigned char>(b)));
  return out;
}

std::string Utf8ParaCp1252(std::string_view utf8) {
  // ASCII is the same in both.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(utf8);
  std::string out;
  for (char32_t c : ParaCaracteres(utf8)) {
    const auto code = CodigoCp1252(c);
    out.push_back(code ? static_cast<char>(*code) : '?');
  }
  return out;
}

}  // namespace korv
