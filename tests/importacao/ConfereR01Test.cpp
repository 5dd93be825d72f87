// Each field of an R01 our writer wrote for a clean declaration, changed one
// at a time, gives its code against its field and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delivery/gravacao/RegistrosDeclaracao.h"
#include "import/registros/ConfereR01.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/DeclaracaoLimpa.h"

namespace korv {

namespace {

using AchadosR01 = std::vector<AchadoCampo>;

// Copies the record and overwrites from 1-based posicao, as many characters as texto has.
std::string Com(std::string r01, std::size_t posicao, std::string_view texto) {
  return r01.replace(posicao - 1, texto.size(), texto);
}

class ConfereR01Test : public ::testing::Test {
 protected:
  // The R01 of a declaration the verification finds clean, with `outras` columns.
  std::string r01(const std::string& mofg, const teste::ColunasLimpas& outras = {}) {
    auto& db = ambiente.db();
    const auto id = teste::InsereDeclaracaoLimpa(db, teste::kCnpjDeclarante, mofg, outras);
    auto registro =
        R01_DadosIniciais(*db.first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id})) + "0123456789";
    db.execute("DELETE FROM DECLARACAO WHERE Id_Declaracao = ?", {id});
    return registro;
  }

  // Builds the references on the same database and checks the R01 read with LeR01 under "380".
  AchadosR01 confere(const std::string& registro) {
    const ReferenciasR01Banco refs(ambiente.db());
    return ConfereR01(LeR01(registro, "380"), refs);
  }

  teste::AmbienteTeste ambiente;
};

TEST_F(ConfereR01Test, EachFieldAndItsCode) {
  const auto r = r01("202403");
  // A special situation 3 with event 20240315 and period end 1503, the event's day and month. "end
  // not the event" writes 3103 there and gets 900170.
  const auto especial =
      r01("202403", {{"In_Situacao_Especial", "3"}, {"Da_Evento", "20240315"}, {"Da_Periodo_Final", "1503"}});
  // 201906 as a Simples Nacional and CPRB company, with form 9, variations 0 and end 3006, the
  // last day of June.
  const auto simples = r01("201906", {{"In_Optante_SN", true},
                                      {"In_PJ_Optante_CPRB", true},
                                      {"In_Forma_Tributacao", "9"},
                                      {"In_Variacoes_Monetarias", "0"},
                                      {"Da_Periodo_Final", "3006"}});
  const auto de2014 = r01("201408", {{"In_Opcao_MP", "1"}});
  const auto de2025 = r01("202503", {{"In_Forma_Tributacao", "9"}, {"In_Variacoes_Monetarias", "0"}});
  // Positions: CNPJ at 4, period AAAAMM at 17-22, situation at 24, event AAAAMMDD at 25-32, start
  // DDMM at 33-36, end DDMM at 37-40, rectifying flag at 41, receipt at 42-53. So Com(especial,
  // 29, "02") changes only the event's month.
  const struct {
    const char* caso;
    std::string registro;
    AchadosR01 achados;
  } casos[] = {
      {"as written", r, {}},
      {"special situation as written", especial, {}},
      {"simples nacional as written", simples, {}},
      {"2014 option as written", de2014, {}},
      {"2025 as written", de2025, {}},
      {"start day other than 01", Com(r, 33, "05"), {}},

      {"CNPJ", Com(r, 4, "11222333000180"), {{"900020", 2}}},
      {"period not AAAAMM", Com(r, 22, "13"), {{"900020", 3}}},
      {"situation", Com(r, 24, "7"), {{"900135", 4}}},
      {"special situation without event", Com(especial, 25, "00000000"), {{"900130", 5}}},
      {"event of year 0000", Com(especial, 25, "0000"), {{"900410", 5}}},
      {"event not a date", Com(especial, 31, "32"), {{"900020", 5}}},
      {"event after the declaration's year", Com(especial, 25, "2025"), {{"900420", 5}}},
      {"event in another month", Com(especial, 29, "02"), {{"900140", 5}}},
      {"event without special situation", Com(r, 25, "20240315"), {{"900150", 5}}},
      {"start not a day of the month", Com(r, 33, "32"), {{"900020", 6}}},
      {"start in another month", Com(r, 35, "02"), {{"900140", 6}}},
      {"end blank", Com(r, 37, "    "), {{"900165", 7}}},
      {"end in another month", Com(r, 37, "3004"), {{"900160", 7}}},
      {"start after end", Com(Com(r, 33, "20"), 37, "1503"), {{"900120", 7}}},
      {"end not the month's last day", Com(r, 37, "3003"), {{"900170", 7}}},
      {"end not the event", Com(especial, 37, "3103"), {{"900170", 7}}},
      {"rectifying flag", Com(r, 41, "2"), {{"900020", 8}}},
      {"receipt number not digits", Com(r, 42, "12345678900X"), {{"900020", 9}}},
      {"rectifying without receipt number", Com(r, 41, "1"), {{"900180", 9}}},
      {"rectifying with a wrong receipt number", Com(r, 41, "1123456789002"), {{"900180", 9}}},
      {"rectifying with a receipt number", Com(r, 41, "1123456789001"), {}},
      {"receipt number of an original", Com(r, 42, "123456789001"), {{"900180", 9}}},
      {"form of taxation", Com(r, 54, "6"), {{"900167", 10}}},
      {"form 9 of an active company", Com(r, 54, "9"), {{"900196", 10, {"Forma de Tributação do Lucro"}}}},
      {"qualification not digits", Com(r, 55, "0X"), {{"900020", 11}}},
      {"qualification not in the table", Com(r, 55, "13"), {{"900172", 11}}},
      {"financial entity under presumed profit", Com(r, 55, "01"), {{"900172", 11}}},
      {"flag blank", Com(r, 57, " "), {{"900165", 12}}},
      {"flag neither 0 nor 1", Com(r, 58, "2"), {{"900020", 13}}},
      {"simples nacional outside its years",
       Com(Com(Com(Com(r, 54, "9"), 59, "11"), 62, "0"), 55, "07"),
       {{"900202", 14, {"PJ optante pelo Simples Nacional"}}, {"900202", 15, {"PJ Optante pela CPRB"}}}},
      {"simples nacional without CPRB", Com(simples, 60, "0"), {{"900720", 14}}},
      {"CPRB outside its years", Com(r, 60, "1"), {{"900202", 15, {"PJ Optante pela CPRB"}}}},
      {"CPRB of a public body",
       Com(Com(simples, 59, "0"), 55, "09"),
       {{"900196", 10, {"Forma de Tributação do Lucro"}}, {"900720", 15}}},
      {"inactive outside its years",
       Com(Com(Com(r01("201505"), 61, "1"), 54, "9"), 62, "0"),
       {{"900202", 16, {"PJ inativa no mês da declaração"}}}},
      {"inactive with a form of taxation",
       Com(Com(r01("201805"), 61, "1"), 62, "0"),
       {{"900175", 10, {"Forma de Tributação do Lucro"}}}},
      {"variations not in the table", Com(r, 62, "7"), {{"900020", 17}}},
      {"monthly flags", Com(r, 70, "2"), {{"900020", 18}}},
      {"PIS/COFINS regime", Com(r, 74, "5"), {{"900179", 19}}},
      {"PIS/COFINS regime of presumed profit", Com(r, 74, "1"), {{"900195", 19}}},
      {"situation in the month", Com(r, 75, "0"), {{"900177", 20}}},
      {"Simples exclusion from a day other than 01", Com(Com(r, 33, "05"), 75, "2"), {{"900192", 20}}},
      {"option not in the table", Com(r, 76, "5"), {{"900193", 21}}},
      {"option outside 2014", Com(r, 76, "1"), {{"900193", 21}}},
      {"2014 option missing", Com(de2014, 76, "0"), {{"900193", 21}}},

      {"balance sheet flag in 2025",
       Com(de2025, 57, "1"),
       {{"900202", 12, {"PJ levantou balanço/balancete de suspensão no mês"}}}},
      {"variations in 2025",
       Com(de2025, 62, "4"),
       {{"900178", 17, {"Critério Reconhecimento das Variações Monetárias"}}}},
      {"situation in the month in 2025", Com(de2025, 75, "1"), {{"900192", 20}}},
  };
  // Each record must give exactly its findings, with the parameter text where a finding has one.
  for (const auto& c : casos) EXPECT_EQ(confere(c.registro), c.achados) << c.caso;
}

// The periods the checks accept. April 2025 gives 900110, 2026 gives 900015 and 2013 gives 900016,
// all on field 3. January 2025 without a situation and February 2025 starting on day 10 both give
// 900017.
TEST_F(ConfereR01Test, TheYearsThisProgramAccepts) {
  // Captures this by reference to call r01. Form 9 and variations 0 match the clean 2025 record
  // used above.
  const auto de2025 = [&](const char* mofg, const char* fim) {
    return r01(mofg, {{"In_Forma_Tributacao", "9"}, {"In_Variacoes_Monetarias", "0"}, {"Da_Periodo_Final", fim}});
  };
  const struct {
    const char* caso;
    std::string registro;
    AchadosR01 achados;
  } casos[] = {
      {"April 2025", de2025("202504", "3004"), {{"900110", 3}}},
      {"2026", r01("202601"), {{"900015", 3}}},
      {"2013", r01("201312"), {{"900016", 3}}},
      {"January 2025 without situation", de2025("202501", "3101"), {{"900017", 4}}},
      {"February 2025 from day 10",
       Com(r01("202502", {{"In_Forma_Tributacao", "9"},
                          {"In_Variacoes_Monetarias", "0"},
                          {"In_Situacao_Especial", "1"},
                          {"Da_Evento", "20250220"},
                          {"Da_Periodo_Final", "2002"}}),
           33, "10"),
       {{"900017", 6}}},
  };
  for (const auto& c : casos) EXPECT_EQ(confere(c.registro), c.achados) << c.caso;
}

// A CNPJ of zeros, rectifying with no receipt and form 7, then cut to 60 characters so every field
// from position 61 is gone. Each field must be reported once, in field order; fields 11 to 15,
// still within 55-60, give nothing.
TEST_F(ConfereR01Test, ABrokenRecordReportsEachFieldOnceInFieldOrder) {
  auto r = r01("202403");
  r = Com(r, 4, "00000000000000");
  r = Com(r, 41, "1");
  r = Com(r, 54, "7");
  // The cut removes field 16 at 61 and fields 17 to 21 at 62, 70, 74, 75 and 76, which gives the
  // last six findings.
  r.resize(60);
  EXPECT_EQ(confere(r), (AchadosR01{{"900020", 2},
                                 {"900180", 9},
                                 {"900167", 10},
                                 {"900165", 16},
                                 {"900020", 17},
                                 {"900020", 18},
                                 {"900179", 19},
                                 {"900177", 20},
                                 {"900193", 21}}));
}

}  // namespace
}  // namespace korv
