// The rules a new debit is held to against the debits already declared, and
// the checks of its identification, as tables of cases.
#include <gtest/gtest.h>

#include "debits/debitos/IdentificacaoDebito.h"
#include "debits/debitos/RegrasDebito.h"

namespace korv {
namespace {

// Group, code, periodicity, kind, day, month, year, establishment, incorporation.
DadosDebito D(const char* grupo, const char* receita, const char* p = "M", const char* scp = "0",
              const char* dia = "", const char* mes = "03", const char* ano = "2014", const char* estab = "",
              const char* inc = "") {
  return {grupo, receita, p, scp, dia, mes, ano, estab, inc};
}

struct CasoDuplicado {
  const char* nome;
  DadosDebito novo;
  DadosDebito existente;
  bool duplica;
};

TEST(Duplicado, MatchesCodePeriodicityPeriodAndIdentification) {
  const CasoDuplicado casos[] = {
      {"same ordinary debit", D("01", "236201"), D("01", "236201"), true},
      {"another month", D("01", "236201"), D("01", "236201", "M", "0", "", "02"), false},
      {"another year", D("01", "243001", "A", "0", "", "00", "2013"), D("01", "243001", "A", "0", "", "00", "2012"),
       false},
      {"another periodicity", D("01", "236201", "M"), D("01", "236201", "T"), false},
      {"another day", D("02", "042201", "D", "0", "01"), D("02", "042201", "D", "0", "02"), false},
      {"empty day is day 00", D("01", "236201", "M", "0", "00"), D("01", "236201", "M", "0", ""), true},
      {"SCP debits never repeat", D("01", "236208", "M", "1"), D("01", "236208", "M", "1"), false},
      {"IPI, same establishment", D("03", "106001", "M", "0", "", "03", "2014", "000262"),
       D("03", "106001", "M", "0", "", "03", "2014", "000262"), true},
      {"IPI, another establishment", D("03", "106001", "M", "0", "", "03", "2014", "000262"),
       D("03", "106001", "M", "0", "", "03", "2014", "000343"), false},
      {"RET SCP, same incorporation", D("10", "409501", "M", "2", "", "03", "2014", "", "000262"),
       D("10", "409501", "M", "2", "", "03", "2014", "", "000262"), true},
      {"RET SCP, another incorporation", D("10", "409501", "M", "2", "", "03", "2014", "", "000262"),
       D("10", "409501", "M", "2", "", "03", "2014", "", "000343"), false},
      {"CP, same CEI", D("13", "298506", "M", "0", "", "03", "2014", "", "123456789089"),
       D("13", "298506", "M", "0", "", "03", "2014", "", "123456789089"), true},
      {"CP, another CEI", D("13", "298506", "M", "0", "", "03", "2014", "", "123456789089"),
       D("13", "298506", "M", "0", "", "03", "2014", "", "112223337080"), false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Duplica(c.novo, c.existente), c.duplica);
  }
}

struct CasoConflito {
  const char* nome;
  DadosDebito novo;
  std::vector<DadosDebito> existentes;
  const char* tipo;
  const char* codigo;
};

const char* kCnpjA = "000262";
const char* kCnpjB = "000343";

DadosDebito Ret(const char* receita, const char* inc, const char* mes = "03") {
  return D("10", receita, "M", *inc ? "2" : "0", "", mes, "2014", "", inc);
}

TEST(CodigosRelacionados, EveryRuleOfTheTable) {
  const CasoConflito casos[] = {
      {"IRPJ same code and period", D("01", "236201"), {D("01", "236201", "T")}, "1", "001200"},
      {"IRPJ previous quarter", D("01", "022001", "T", "0", "", "01"), {D("01", "022001", "T", "0", "", "01")}, "2",
       "001980"},
      {"IRPJ existing SCP debit", D("01", "236201"), {D("01", "236201", "T", "1")}, "1", ""},
      {"IRPJ another period", D("01", "236201"), {D("01", "236201", "M", "0", "", "02")}, "1", ""},
      {"CSLL 2372-03 after 2372-01, any period", D("05", "237203", "T", "0", "", "02"),
       {D("05", "237201", "T", "0", "", "01", "2013")}, "1", "001215"},
      {"CSLL 2372-01 twice", D("05", "237201", "T", "0", "", "02"), {D("05", "237201", "T", "0", "", "01")}, "2",
       "001990"},
      {"CSLL same code and period", D("05", "248401"), {D("05", "248401", "A")}, "1", "001210"},
      {"CSLL previous quarter", D("05", "601201", "T"), {D("05", "601201", "T")}, "2", "002000"},
      {"RET 4095-01 after 1068-01", Ret("409501", kCnpjA), {Ret("106801", kCnpjA)}, "1", "002757"},
      {"RET 4095-01 after 4112-01", Ret("409501", kCnpjA), {Ret("411201", kCnpjA)}, "1", "002756"},
      {"RET 4095-01 after 4166-01 of another CNPJ", Ret("409501", kCnpjA), {Ret("416601", kCnpjB)}, "1", ""},
      {"RET 4095-01 after 4138-01 of another month", Ret("409501", kCnpjA), {Ret("413801", kCnpjA, "02")}, "1", ""},
      {"RET 1068-01 after 4095-01", Ret("106801", kCnpjA), {Ret("409501", kCnpjA)}, "1", "002757"},
      {"RET 1068-01 after 4153-02", Ret("106801", kCnpjA), {Ret("415302", kCnpjA)}, "1", "002755"},
      {"RET 1068-02 after 4112-03", Ret("106802", ""), {Ret("411203", "")}, "1", "002758"},
      {"RET 4112-01 after 4095-01", Ret("411201", kCnpjA), {Ret("409501", kCnpjA)}, "1", "002756"},
      {"RET 4138-02 after 1068-01", Ret("413802", kCnpjA), {Ret("106801", kCnpjA)}, "1", "002755"},
      {"RET 4166-03 after 1068-02", Ret("416603", ""), {Ret("106802", "")}, "1", "002758"},
      {"RET pair without an incorporation CNPJ", Ret("411201", ""), {Ret("409501", "")}, "1", ""},
      {"RET rules only for month debits", Ret("411201", kCnpjA), {Ret("409501", kCnpjA)}, "2", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(ConflitoCodigos(c.novo, c.existentes, c.tipo), c.codigo);
  }
}

TEST(QuintaSemana, OnlyMonthsWithFiveSaturdaysHaveIt) {
  struct Caso {
    int ano, mes, ultimoDia;
    bool sem;
  };
  const Caso casos[] = {
      {2014, 5, 31, false},  // Thursday, 31 days
      {2016, 9, 30, true},   // Thursday, 30 days
      {2014, 6, 30, true},   // Sunday
      {2015, 6, 30, true},   // Monday
      {2014, 8, 31, false},  // Friday
      {2019, 2, 28, true},   // Friday in February
      {2008, 2, 29, true},   // Friday in a leap February
      {2014, 3, 31, false},  // Saturday
      {2014, 2, 28, true},   // Saturday, 28 days
      {2020, 2, 29, false},  // Saturday, 29 days
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.ano) + "/" + std::to_string(c.mes));
    EXPECT_EQ(SemQuintaSemana(c.ano, c.mes, c.ultimoDia), c.sem);
  }
}

TEST(Identificacao, ChecksAndStoredForm) {
  struct Caso {
    const char* nome;
    IdentificacaoDebito tipo;
    const char* scp;
    const char* valor;
    bool brancoAceito;
    const char* codigo;
    const char* gravada;
  };
  const Caso casos[] = {
      {"establishment", IdentificacaoDebito::Estabelecimento, "0", "000262", false, "", "000262"},
      {"establishment blank", IdentificacaoDebito::Estabelecimento, "0", "", false, "001290", ""},
      {"establishment blank while typing", IdentificacaoDebito::Estabelecimento, "0", "", true, "", ""},
      {"establishment wrong digit", IdentificacaoDebito::Estabelecimento, "0", "000263", false, "001280", "000263"},
      {"incorporation six digits", IdentificacaoDebito::Incorporacao, "2", "000262", false, "", "000262"},
      {"incorporation full CNPJ of the root", IdentificacaoDebito::Incorporacao, "2", "11222333000262", false, "",
       "000262"},
      {"incorporation of another root", IdentificacaoDebito::Incorporacao, "2", "44555666000262", false, "",
       "44555666000262"},
      {"SCP keeps the full CNPJ", IdentificacaoDebito::Incorporacao, "1", "000262", false, "", "11222333000262"},
      {"incorporation blank", IdentificacaoDebito::Incorporacao, "1", "", false, "001290", ""},
      {"incorporation invalid", IdentificacaoDebito::Incorporacao, "1", "44555666000263", false, "000180",
       "44555666000263"},
      {"incorporation is the declarant", IdentificacaoDebito::Incorporacao, "2", "000181", false, "001456",
       "000181"},
      {"CEI", IdentificacaoDebito::Cei, "0", "123456789089", false, "", "123456789089"},
      {"CEI wrong digit", IdentificacaoDebito::Cei, "0", "123456789088", false, "000185", "123456789088"},
      {"CEI blank is left to the save", IdentificacaoDebito::Cei, "0", "", false, "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(ConfereIdentificacao(c.tipo, c.valor, "11222333000181", c.brancoAceito), c.codigo);
    EXPECT_EQ(IdentificacaoGravada(c.tipo, c.scp, c.valor, "11222333000181"), c.gravada);
  }
}

TEST(Identificacao, ShownMasked) {
  EXPECT_EQ(IdentificacaoExibida("03", "000262", "", "11222333000181"), "11.222.333/0002-62");
  EXPECT_EQ(IdentificacaoExibida("10", "", "44555666000262", "11222333000181"), "44.555.666/0002-62");
  EXPECT_EQ(IdentificacaoExibida("13", "", "123456789089", "11222333000181"), "12.345.67890/89");
  EXPECT_EQ(IdentificacaoExibida("10", "", "", "11222333000181"), "");
}

}  // namespace
}  // namespace korv
