// The field domains of imported records, on the records our writer wrote for
// the example declaration with one field changed at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "delivery/dicionario/Dicionario.h"
#include "import/leitura/ImportaRegistro.h"
#include "import/registros/ConfereDominios.h"
#include "import/registros/ReferenciasImportacao.h"
#include "tests/support/BancoTeste.h"

namespace korv {
namespace {

// Maps each line of the example file by its first three characters, e.g. "R02", to the line
// without its last character. emplace keeps the first line of each type. If the file cannot be
// opened the map stays empty and every at() lookup throws std::out_of_range.
std::map<std::string, std::string> RegistrosDoExemplo() {
  std::ifstream entrada(std::string(KORV_SOURCE_DIR) + "/tests/entrega/exemplo-202403.dec", std::ios::binary);
  std::map<std::string, std::string> porTipo;
  for (std::string l; std::getline(entrada, l);) porTipo.emplace(l.substr(0, 3), l.substr(0, l.size() - 1));
  return porTipo;
}

// A failure as field number and code. The defaulted == lets EXPECT_EQ compare vectors of them, and
// operator<< prints them as "6:900020".
struct Falha {
  int campo;
  std::string codigo;
  bool operator==(const Falha&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Falha& f) { return os << f.campo << ":" << f.codigo; }

// Takes an example record, rewrites its type to ficha, and puts each field in place; falhas lists
// the expected failures in order.
struct Caso {
  const char* base;  // a record of the example
  const char* ficha;
  // A std::map, so fields are written in ascending field number however the case lists them.
  std::map<int, std::string> campos;
  std::vector<Falha> falhas;
};

class ConfereDominiosTest : public ::testing::Test {
 protected:
  // The record's type changed to `ficha` and each field given put in its place.
  std::string registro(const std::string& base, const std::string& ficha, const std::map<int, std::string>& campos) {
    std::string r = registros_.at(base);
    // Overwrites the two characters after the R. For example, base "R11" with ficha "21" becomes
    // an R21 holding R11's data.
    r.replace(1, 2, ficha);
    for (const auto& [numero, valor] : campos) {
      // The layout of the target ficha gives each field's start and width; the field is the layout
      // line whose ordem equals its number.
      const auto& linhas = dicionario_.ficha(ficha).linhas;
      const auto linha =
          std::find_if(linhas.begin(), linhas.end(), [&](const LinhaLayout& l) { return l.ordem == numero; });
      EXPECT_NE(linha, linhas.end());
      std::string texto = valor;
      // Pads with spaces or cuts to the field's width, so "" blanks the whole field.
      texto.resize(static_cast<std::size_t>(linha->tamanho), ' ');
      // posInicial counts from 1, hence the - 1.
      r.replace(static_cast<std::size_t>(linha->posInicial - 1), texto.size(), texto);
    }
    return r;
  }

  // The reading's failures, then the domains'.
  std::vector<Falha> confere(const std::string& ficha, const std::string& registro) {
    const auto& layout = dicionario_.ficha(ficha);
    const auto lido = Importa_Registro(layout, registro, "380", dicionario_.colunas(layout.tabela));
    std::vector<Falha> falhas;
    for (const auto& f : lido.falhas) falhas.push_back({f.campo, f.codigo});
    for (const auto& f : ConfereDominios(layout, lido, refs_)) falhas.push_back({f.campo, f.codigo});
    return falhas;
  }

  void confere(const std::vector<Caso>& casos) {
    for (const auto& c : casos) {
      // Names the case by type and changed fields, e.g. R02 6="...", since cases have no label of
      // their own.
      std::string nome = std::string("R") + c.ficha;
      for (const auto& [campo, valor] : c.campos) nome += " " + std::to_string(campo) + "=\"" + valor + "\"";
      SCOPED_TRACE(nome);
      EXPECT_EQ(confere(c.ficha, registro(c.base, c.ficha, c.campos)), c.falhas);
    }
  }

  // banco_ comes first because dicionario_ and refs_ are built from its database, and members are
  // built in declaration order.
  teste::BancoTeste banco_;
  Dicionario dicionario_{banco_.db()};
  ReferenciasImportacao refs_{banco_.db()};
  std::map<std::string, std::string> registros_ = RegistrosDoExemplo();
};

// Each type's record from the example is read under its own type, its "R" stripped for the ficha,
// and must give no failures at all.
TEST_F(ConfereDominiosTest, TheWritersRecordsAreInTheirDomains) {
  for (const char* tipo : {"R02", "R03", "R10", "R11", "R12", "R14", "R15", "R16", "R20"}) {
    SCOPED_TRACE(tipo);
    EXPECT_EQ(confere(std::string(tipo).substr(1), registros_.at(tipo)), std::vector<Falha>{});
  }
}

// Field 53 rejects a comma and a space but accepts dot, hyphen and underscore. Blanking fields 6
// and 14 of R03 together gives nothing.
TEST_F(ConfereDominiosTest, CompanyAndRepresentatives) {
  const std::vector<Caso> casos = {
      {"R02", "02", {{6, "PADARIA S\xC3O JO\xC3O & FILHOS/ME - \"A\""}}, {{6, "900020"}}},
      {"R02", "02", {{6, "PADARIA S\xC3O JO\xC3O & FILHOS/ME-1, LTDA.: <A>!'?*+_@"}}, {}},
      {"R02", "02", {{38, "9999"}}, {{38, "900020"}}},
      {"R02", "02", {{38, "0000"}}, {}},
      {"R02", "02", {{41, "SALA #3"}}, {{41, "900020"}}},
      {"R02", "02", {{44, "XX"}}, {{44, "900020"}}},
      {"R02", "02", {{44, ""}}, {{44, "900020"}}},
      {"R02", "02", {{45, "7000-000"}}, {{45, "900020"}}},
      {"R02", "02", {{47, "3322 1100"}}, {{47, "900020"}}},
      {"R02", "02", {{50, "CP12"}}, {{50, "900020"}}},
      {"R02", "02", {{51, "ZZ"}, {49, "12345678"}}, {{51, "900020"}}},
      {"R02", "02", {{53, "PADARIA,SJ@EXEMPLO.COM"}}, {{53, "900020"}}},
      {"R02", "02", {{53, "PADARIA SJ@EXEMPLO.COM"}}, {{53, "900020"}}},
      {"R02", "02", {{53, "PADARIA.SJ-1_A@EXEMPLO.COM"}}, {}},
      {"R03", "03", {{6, "12345678900"}}, {{6, "900020"}}},
      {"R03", "03", {{6, ""}, {14, ""}}, {}},
      {"R03", "03", {{7, "MARIA % SOUZA"}}, {{7, "900020"}}},
      {"R03", "03", {{9, "99A88"}}, {{9, "900020"}}},
      {"R03", "03", {{10, "12 3"}}, {{10, "900020"}}},
      {"R03", "03", {{13, "MARIA!@EXEMPLO.COM"}}, {{13, "900020"}}},
      {"R03", "03", {{14, "98765432101"}}, {{14, "900020"}}},
      {"R03", "03", {{17, "XX"}}, {{17, "900020"}}},
      {"R03", "03", {{17, "SP"}, {22, "X"}, {23, "JOSE@"}}, {{22, "900020"}}},
  };
  confere(casos);
}

// With periodicity S, day 05 passes and 07 fails. Field 26 set to 2 passes once field 23 holds a
// full CNPJ.
TEST_F(ConfereDominiosTest, DebitsTakeTheCodesOfTheirTables) {
  const std::vector<Caso> casos = {
      {"R10", "10", {{15, "99"}}, {{15, "900020"}}},
      {"R10", "10", {{16, "236299"}}, {{16, "900020"}}},
      {"R10", "10", {{17, "Z"}}, {{17, "900020"}}},
      // A day is an ordinal of its periodicity.
      {"R10", "10", {{18, "32"}}, {{18, "900020"}}},
      {"R10", "10", {{17, "S"}, {18, "05"}}, {}},
      {"R10", "10", {{17, "S"}, {18, "07"}}, {{18, "900020"}}},
      {"R10", "10", {{19, "13"}}, {{19, "900020"}}},
      {"R10", "10", {{20, "5"}}, {{20, "900020"}}},
      {"R10", "10", {{25, "7"}}, {{25, "900020"}}},
      {"R10", "10", {{26, "4"}}, {{26, "900020"}}},
      {"R10", "10", {{23, "11222333000181"}, {26, "2"}}, {}},
      {"R10", "10", {{23, "11222333/0001"}}, {{23, "900020"}}},
      {"R20", "20", {{15, "00"}, {19, "00"}}, {{15, "900020"}}},
  };
  confere(casos);
}

// Code 4291 gives 900630 on R11 and R21 but 900940 on R31, as in the cross checks. Reference 12344
// fails on R11, while 12343 passes on R31.
TEST_F(ConfereDominiosTest, PaymentDarfs) {
  const std::vector<Caso> casos = {
      {"R11", "11", {{15, "30022024"}}, {{15, "900020"}}},
      {"R11", "11", {{15, "31121999"}}, {{15, "900915"}}},
      // The due date is not compared with a period that failed.
      {"R11", "11", {{15, "3103202A"}}, {{15, "900020"}}},
      {"R11", "11", {{16, ""}}, {{16, "900165"}}},
      {"R11", "11", {{16, "12345678900"}}, {{16, "900466"}}},
      {"R11", "11", {{16, "11222333000182"}}, {{16, "900466"}}},
      {"R11", "11", {{16, "11222333000181"}}, {}},
      {"R11", "11", {{17, "4291"}}, {{17, "900630"}}},
      {"R11", "21", {{17, "4291"}}, {{17, "900630"}}},
      {"R11", "31", {{17, "4291"}}, {{17, "900940"}}},
      {"R11", "11", {{18, "31042024"}}, {{18, "900020"}}},
      {"R11", "11", {{18, "01011999"}}, {{18, "900915"}}},
      {"R11", "11", {{18, "30032024"}}, {{18, "900778"}}},
      {"R11", "11", {{18, "31032024"}}, {}},
      {"R11", "11", {{17, "4028"}, {19, "12344"}}, {{19, "900651"}}},
      {"R11", "31", {{17, "4028"}, {19, "12343"}}, {}},
      // Two failures come back in field order.
      {"R11", "11", {{18, "01011999"}, {16, "1"}}, {{16, "900466"}, {18, "900915"}}},
  };
  confere(casos);
}

// Field 15 of R12 takes 3 as R32 but rejects 2 as R12 and 5 as R22; R15 takes 5 only as R25. A
// negative amount fails as a zero one does.
TEST_F(ConfereDominiosTest, OtherCredits) {
  const std::vector<Caso> casos = {
      {"R16", "16", {{23, "00000000000000"}}, {{23, "900706"}}},
      {"R16", "16", {{16, ""}}, {{16, "900165"}}},
      {"R16", "16", {{18, "19022024"}}, {{18, "900778"}}},
      {"R16", "16", {{15, "01011990"}}, {{15, "900915"}}},
      {"R12", "12", {{15, "2"}}, {{15, "900725"}}},
      {"R12", "22", {{15, "5"}}, {{15, "900725"}}},
      {"R12", "32", {{15, "3"}}, {}},
      {"R12", "12", {{17, "00000000000000"}}, {{17, "900905"}}},
      {"R15", "15", {{15, "3"}}, {{15, "900725"}}},
      {"R15", "25", {{15, "5"}}, {}},
      {"R15", "15", {{17, "00000000000000"}}, {{17, "900910"}}},
      {"R15", "15", {{17, "-0000000000010"}}, {{17, "900910"}}},
      {"R14", "14", {{15, "00000000000000"}}, {{15, "900910"}}},
      {"R14", "24", {{19, "00105889420154058300"}}, {{19, "901030"}}},
      {"R14", "14", {{22, "XX"}}, {{22, "900020"}}},
      {"R14", "14", {{26, "31032024"}, {27, "19042024"}}, {}},
      {"R14", "14", {{26, "31132024"}}, {{26, "900020"}}},
      {"R14", "14", {{27, "19041999"}}, {{27, "900915"}}},
  };
  confere(casos);
}

}  // namespace
}  // namespace korv
