/*
 * Checks two pieces of import rule logic against literal case tables. NomeImportavel decides from
 * a file name and a year whether the file shows in the import list. ConfereContexto takes a record
 * type, the type of the record before it and a ContextoRegistro, and returns either no finding or
 * a code with its parameters.
 */
#include <gtest/gtest.h>

#include "import/arquivo/NomeImportavel.h"
#include "import/sequencia/ContextoRegistro.h"

namespace korv {
namespace {

// The second argument matters: with "2025", "KORV2025.TXT" is listed and "KORV2024.TXT" is not, so
// the name is checked against the year passed. Upper- and lower-case extensions are both accepted.
TEST(NomeImportavel, ListedNames) {
  const struct {
    const char* nome;
    bool listado;
  } casos[] = {
      {"11222333000181-KORV-0324.txt", true},
      {"11222333000181-KORVM38-202403-ORIGI.dec", true},
      {"11222333000181-KORVM38-202403-ORIGI.DEC", true},
      {"1122233300018-KORV-0324.txt", false},
      {"123456789012", false},
      {"123456789910", true},
      {"123456789912", true},
      {"123456789913", false},
      {"12345678991", false},
      {"korvmensal.txt", true},
      {"KORV2025.TXT", true},
      {"KORV2024.TXT", false},
      {"arquivo.zav", true},
      {"notas.txt", false},
      {"dec", true},
  };
  // Streaming the name makes a failure report which case broke.
  for (const auto& c : casos) EXPECT_EQ(NomeImportavel(c.nome, "2025"), c.listado) << c.nome;
}

// The previous record for each case, and what R01 and the current debit say.
TEST(ContextoRegistro, SequenceAndContextRules) {
  // Base context with no flags set. Each variant below copies it and changes one field, so each
  // case exercises a single rule.
  ContextoRegistro marco;
  marco.ano = "2024";
  marco.mes = "03";
  auto maio = marco;
  maio.mes = "05";
  auto especialMaio = maio;
  especialMaio.situacaoEspecial = true;
  auto simplesJunho = marco;
  simplesJunho.mes = "06";
  simplesJunho.optanteSimples = true;
  auto inativa = marco;
  inativa.inativa = true;
  auto ano2025 = marco;
  ano2025.ano = "2025";
  auto emQuotas = marco;
  emQuotas.debitoEmQuotas = true;
  auto grupo10 = marco;
  grupo10.grupoDebito = "10";

  const struct {
    const char* tipo;
    const char* anterior;
    ContextoRegistro contexto;
    // nullopt means the pair is accepted. A finding holds a code and, for sequence errors, three
    // strings: the current type, another record type and a list of types.
    std::optional<AchadoContexto> achado;
  } casos[] = {
      {"R12", "R10", marco, std::nullopt},
      {"R12", "R11", marco, std::nullopt},
      {"R12", "R12", marco, std::nullopt},
      {"R12", "R14", marco, AchadoContexto{"900055", {"R12", "R10", "R11, R12"}}},
      {"R13", "R12", marco, std::nullopt},
      {"R11", "R03", marco, AchadoContexto{"900055", {"R11", "R10", "R11"}}},
      {"R16", "R20", marco, AchadoContexto{"900055", {"R16", "R10", "R11, R12, R13, R14, R15, R16"}}},
      {"R22", "R21", marco, std::nullopt},
      {"R25", "R30", marco, AchadoContexto{"900055", {"R25", "R20", "R21, R22, R23, R24, R25"}}},
      {"R33", "R31", marco, std::nullopt},
      {"R31", "R20", marco, AchadoContexto{"900055", {"R31", "R30", "R31"}}},
      {"R10", "R16", inativa, AchadoContexto{"900036", {}}},
      {"R12", "R10", ano2025, AchadoContexto{"900037", {}}},
      {"R11", "R10", emQuotas, AchadoContexto{"900085", {}}},
      {"R10", "R03", emQuotas, std::nullopt},
      {"R15", "R10", grupo10, AchadoContexto{"900045", {}}},
      {"R20", "R10", maio, AchadoContexto{"900035", {}}},
      {"R20", "R10", especialMaio, std::nullopt},
      {"R30", "R20", simplesJunho, AchadoContexto{"900035", {}}},
      {"R20", "R03", marco, std::nullopt},
  };
  // std::optional compares both emptiness and contents, so an unexpected finding and a wrong
  // parameter fail alike.
  for (const auto& c : casos)
    EXPECT_EQ(ConfereContexto(c.tipo, c.anterior, c.contexto), c.achado) << c.tipo << " after " << c.anterior;
}

}  // namespace
}  // namespace korv
