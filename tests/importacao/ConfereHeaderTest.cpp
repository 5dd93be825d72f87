/*
 * Checks ConfereHeader one field at a time. The example file's header, cut or padded to 374
 * characters with its period's end written in, must give no findings, and each copy with some
 * spans overwritten must give exactly its listed code and field pairs, in order. Com does the
 * overwriting at 1-based positions; Uf accepts only DF and SP.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "import/registros/ConfereHeader.h"

namespace korv {
namespace {

// The header our writer wrote for the example declaration, its period's end filled in.
std::string HeaderValido() {
  std::ifstream entrada(std::string(KORV_SOURCE_DIR) + "/tests/entrega/exemplo-202403.dec", std::ios::binary);
  std::string header;
  std::getline(entrada, header);
  // Truncates a longer line, or pads a shorter one with null characters.
  header.resize(374);
  // Index 139 is 1-based position 140, the span the "start after end" case overwrites again.
  return header.replace(139, 8, "31032024");
}

// The header is taken by value, so h stays unchanged and nested Com calls stack several edits on
// one copy.
std::string Com(std::string header, std::size_t posicao, std::string_view texto) {
  return header.replace(posicao - 1, texto.size(), texto);
}

}  // namespace

// Declared in korv, outside the anonymous namespace, so gtest finds it by argument lookup and
// prints a finding as its code, field and each parameter in brackets.
void PrintTo(const AchadoCampo& a, std::ostream* os) {
  *os << a.codigo << " campo " << a.campo;
  for (const auto& p : a.parametros) *os << " [" << p << "]";
}

namespace {

// Only DF and SP pass, so "XX" at position 100 gives 900020 on field 11.
bool Uf(std::string_view uf) { return uf == "DF" || uf == "SP"; }

TEST(ConfereHeader, EachFieldAndItsCode) {
  const auto h = HeaderValido();
  using Achados = std::vector<AchadoCampo>;
  const struct {
    const char* caso;
    std::string header;
    Achados achados;
  } casos[] = {
      {"as written", h, {}},
      {"identifier", Com(h, 1, "KORVX"), {{"900020", 1}}},
      {"reserved", Com(h, 9, "  x "), {{"900020", 3}}},
      {"year before 2014", Com(Com(h, 13, "2013"), 115, "2013"), {{"900016", 4}, {"900020", 15}}},
      {"after March 2025", Com(Com(Com(h, 13, "2025"), 115, "202504"), 132, "0104202530042025"), {{"900110", 16}}},
      {"constant", Com(h, 17, "1931"), {{"900020", 5}}},
      {"rectifying flag", Com(h, 21, "2"), {{"900020", 6}}},
      {"CNPJ", Com(h, 22, "11222333000180"), {{"900020", 7}}},
      {"layout version", Com(h, 37, "385"), {{"900020", 9}}},
      {"older layout", Com(h, 37, "310"), {}},
      {"company name", Com(h, 40, std::string(60, ' ')), {{"900020", 10}}},
      {"UF", Com(h, 100, "XX"), {{"900020", 11}}},
      {"running check", Com(h, 102, "12345X7890"), {{"900020", 12}}},
      {"situation", Com(h, 113, "07"), {{"900020", 14}}},
      {"no situation in January 2025",
       Com(Com(Com(h, 13, "2025"), 115, "202501"), 132, "0101202531012025"),
       {{"900017", 14}}},
      {"period of another year", Com(h, 115, "2023"), {{"900020", 15}}},
      {"month", Com(h, 119, "13"), {{"900020", 16}}},
      {"CPF", Com(h, 121, "12345678900"), {{"900020", 17}}},
      {"start outside the period", Com(h, 132, "01022024"), {{"900020", 18}}},
      {"start on the last day", Com(h, 132, "31032024"), {}},
      {"start after end", Com(Com(h, 132, "20032024"), 140, "10032024"), {{"900120", 18}}},
      {"event without situation", Com(h, 148, "15032024"), {{"900150", 20}}},
      {"situation without event", Com(h, 113, "01"), {{"900130", 20}}},
      {"situation with event", Com(Com(h, 113, "01"), 148, "15032024"), {}},
      {"import indicator", Com(h, 156, "x"), {{"900020", 21}}},
  };
  for (const auto& c : casos) EXPECT_EQ(ConfereHeader(c.header, Uf), c.achados) << c.caso;
}

}  // namespace
}  // namespace korv
