/*
 * Exercises ConfereChave, which checks one read key against its context and returns the code of
 * the first rule broken, or nothing. The context holds the declaration identity, the CNPJ root and
 * the period limits, plus, for credits and quotas, the debit key and quota number. The check also
 * uses the revenue table and the period tables. Keys are produced by the writer's own ChaveDebito,
 * ChaveDeclaracao and ChaveQuota, and then one or more fields are overwritten by position so that
 * each case isolates a rule. The tables are loaded once from a test database with a few extra
 * revenue codes. Each test is a table of cases run through Confere.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "delivery/gravacao/ChaveRegistro.h"
#include "import/registros/ConfereChave.h"
#include "tests/support/BancoTeste.h"

namespace korv {

// Lets gtest print a finding as its code in failure messages; it sits in korv so that
// argument-dependent lookup finds it.
void PrintTo(const AchadoChave& a, std::ostream* os) { *os << a.codigo; }

namespace {

// The shipped tables, with codes of the periodicities none of them has and
// a group-10 SCP code.
struct Referencias {
  TributosImportacao tributos;
  TabelasPeriodo tabelas;
};

// Built once, on first use. A temporary test database receives the extra codes, and both tables
// are loaded from it and held by value in Referencias. The database is destroyed when the lambda
// returns.
const Referencias& Tabelas() {
  static const Referencias r = [] {
    teste::BancoTeste banco;
    auto& db = banco.db();
    // Four group-06 codes carry the periodicities Q, B, U and E. One group-10 code has
    // In_Debito_SCP set; kScp is written with that code.
    for (const auto& [receita, grupo, periodicidade, scp] :
         {std::tuple{"990001", "06", "Q", "0"}, std::tuple{"990101", "06", "B", "0"},
          std::tuple{"990201", "06", "U", "0"}, std::tuple{"990301", "06", "E", "0"},
          std::tuple{"990401", "10", "M", "1"}})
      db.execute("INSERT INTO TRIBUTO (Co_Receita, In_Grupo_Tributo, In_Periodicidade, In_Debito_SCP, In_QEL) "
                 "VALUES (?, ?, ?, ?, '2')",
                 {receita, grupo, periodicidade, scp});
    return Referencias{TributosImportacao::Carrega(db), TabelasPeriodo::Carrega(db)};
  }();
  return r;
}

const DeclaracaoChave kMarco{"11222333000181", "202403", "0", "00000000"};

ContextoChave Contexto(const DeclaracaoChave& d = kMarco) {
  // Identity comes from d, and the root is the first eight characters of kMarco's CNPJ. There are
  // no period limits, no debit and no quota.
  return {{d.cnpj, d.mofg, d.situacaoEspecial, d.daEvento}, "11222333", "", "", std::nullopt, ""};
}

ContextoChave ComPeriodo(std::string inicial, std::string final, const DeclaracaoChave& d = kMarco) {
  auto c = Contexto(d);
  // Limits are passed as written; an empty string is the value Contexto itself uses.
  c.periodoInicial = std::move(inicial);
  c.periodoFinal = std::move(final);
  return c;
}

ContextoChave ComDebito(const std::string& debito, std::string quota = "") {
  auto c = Contexto();
  // The debit is parsed from its written line, exactly as the import would read it, and credit and
  // quota keys are checked against it.
  c.debito = ChaveLida::Le(debito);
  c.quota = std::move(quota);
  return c;
}

std::string Com(std::string chave, std::size_t posicao, std::string_view texto) {
  // Positions used throughout: CNPJ at 4 (14 characters), declaration month at 18 (6), situation
  // at 24, event at 25 (8), group at 33, revenue code at 35 (6), periodicity at 41, year at 42,
  // month at 46, day at 48, establishment at 50 (6), incorporation at 56 (14) and quotas at 70.
  return chave.replace(posicao - 1, texto.size(), texto);
}

// Keys as our writer writes them, for debits a declaration of March 2024
// may hold.
DebitoChave Debito(std::string grupo, std::string receita, std::string periodicidade, std::string ano,
                   std::string mes, std::string dia = "", std::string estabelecimento = "",
                   std::string incorporacao = "") {
  // Every debit built here has "0" quotas.
  return {grupo, receita, periodicidade, ano, mes, dia, estabelecimento, incorporacao, "0"};
}

// Writes a type-10 debit key for kMarco with the debit's own quota count.
std::string R10(const DebitoChave& d) { return ChaveDebito("10", kMarco, d, d.qtdQuotas); }

// A quarter of the previous year, used for the type-20 debit and for quotas.
const DebitoChave kAnterior = Debito("01", "022001", "T", "2023", "04");

// One written key per periodicity and per group rule, each valid for kMarco as written.
const std::string kMensal = R10(Debito("01", "236201", "M", "2024", "03"));
const std::string kDiario = R10(Debito("02", "042201", "D", "2024", "03", "15"));
const std::string kSemanal = R10(Debito("02", "555701", "S", "2024", "03", "01"));
const std::string kDecendial = R10(Debito("02", "091601", "X", "2024", "03", "02"));
const std::string kQuinzenal = R10(Debito("06", "990001", "Q", "2024", "03", "01"));
const std::string kBimestral = R10(Debito("06", "990101", "B", "2024", "02"));
const std::string kQuadrimestral = R10(Debito("06", "990201", "U", "2024", "01"));
const std::string kSemestral = R10(Debito("06", "990301", "E", "2024", "01"));
const std::string kTrimestral = R10(Debito("01", "022001", "T", "2024", "01"));
const std::string kFechamento = R10(Debito("01", "022010", "T", "2023", "03"));
const std::string kAnual = R10(Debito("01", "239001", "A", "2023", "00"));
// Written as a type-20 record with two quotas.
const std::string kTrimestreAnterior = ChaveDebito("20", kMarco, kAnterior, "2");
const std::string kIpi = R10(Debito("03", "066801", "M", "2024", "03", "", "000262"));
const std::string kCide = R10(Debito("09", "874101", "M", "2024", "03", "", "000262"));
// Only six incorporation characters are given here. The full form 11222333123429, the root
// followed by those characters, is overwritten at 56 further down.
const std::string kIncorporacao = R10(Debito("10", "106801", "M", "2024", "03", "", "", "123429"));
const std::string kScp = R10(Debito("10", "990401", "M", "2024", "03", "", "", "44555666000181"));
const std::string kCei = R10(Debito("13", "298506", "M", "2024", "03", "", "", "123456789068"));

struct Caso {
  const char* caso;
  std::string chave;
  std::optional<std::string> codigo;
  // Defaults to plain kMarco; cases that need limits, a debit or a quota replace it.
  ContextoChave contexto = Contexto();
};

void Confere(const Caso& c) {
  const auto& t = Tabelas();
  // The key is parsed first, so the check sees exactly what the import would read.
  const auto achado = ConfereChave(ChaveLida::Le(c.chave), c.contexto, t.tributos, t.tabelas);
  // Only the code is compared; a finding must also carry no parameters.
  EXPECT_EQ(achado ? std::optional(achado->codigo) : std::nullopt, c.codigo) << c.caso << ": " << c.chave;
  if (achado) {
    EXPECT_TRUE(achado->parametros.empty()) << c.caso;
  }
}

// Every written key passes, as do changes that stay valid: an earlier month, month 04 for the
// closing quarter of 2023, week 05 in March 2024 and the type-02 declaration key.
TEST(ConfereChave, TheWritersKeysPass) {
  for (const auto& chave : {kMensal, kDiario, kSemanal, kDecendial, kQuinzenal, kBimestral, kQuadrimestral,
                            kSemestral, kTrimestral, kFechamento, kAnual, kTrimestreAnterior, kIpi, kCide,
                            kIncorporacao, kScp, kCei})
    Confere({"as written", chave, std::nullopt});
  Confere({"declaration key", ChaveDeclaracao("02", kMarco), std::nullopt});
  Confere({"an earlier month", Com(kMensal, 46, "02"), std::nullopt});
  Confere({"a closing quarter of last year", Com(kFechamento, 46, "04"), std::nullopt});
  Confere({"the fifth week of a month that has one", Com(kSemanal, 48, "05"), std::nullopt});
}

// Identity is compared with the declaration. Then the revenue code is checked against the table,
// and the group and periodicity against the code. Lower-case m is rejected as an unknown
// periodicity, so the comparison is case-sensitive. A root from the right group with its variation
// blank gets a code apart from a root of another group.
TEST(ConfereChave, IdentityRevenueCodeGroupAndPeriodicity) {
  const Caso casos[] = {
      {"declaration's CNPJ", Com(kMensal, 4, "11444777000161"), "900230"},
      {"declaration key's CNPJ", Com(ChaveDeclaracao("03", kMarco), 4, "11444777000161"), "900230"},
      {"month of the declaration", Com(kMensal, 18, "202402"), "900240"},
      {"situation", Com(kMensal, 24, "1"), "900260"},
      {"event", Com(kMensal, 25, "20240301"), "900270"},
      {"code not in the table", Com(kMensal, 35, "100301"), "900280"},
      {"code with a wrong check digit", Com(kMensal, 35, "123401"), "900890"},
      {"blank code", Com(kMensal, 35, "      "), "900280"},
      {"unknown group", Com(kMensal, 33, "14"), "900250"},
      {"code of another group", Com(kMensal, 33, "02"), "900253"},
      {"root of another group", Com(kMensal, 35, "0422  "), "900253"},
      {"root of the group, variation missing", Com(kMensal, 35, "2362  "), "900255"},
      {"SCP code in group 10", Com(Com(kMensal, 33, "10"), 35, "208902"), "900810"},
      {"blank periodicity", Com(kMensal, 41, " "), "900070"},
      {"unknown periodicity", Com(kMensal, 41, "Z"), "900090"},
      {"lower-case periodicity", Com(kMensal, 41, "m"), "900090"},
      {"periodicity of another code", Com(kMensal, 41, "T"), "900690"},
      {"code never a debit (In_QEL 3)", Com(kMensal, 35, "901701"), "900290"},
      {"closing code as previous quarter", Com(kTrimestreAnterior, 35, "022010"), "900290"},
      {"monthly code as previous quarter", Com(Com(kTrimestreAnterior, 35, "236201"), 41, "M"), "900290"},
  };
  for (const auto& c : casos) Confere(c);
}

// Each case breaks one part of the period. Cases that move the key to February also switch the
// context to fevereiro, so only the intended field fails. Com(kDiario, 24, "120240320") overwrites
// the situation and the event together, nine characters from 24; this makes an event declaration
// dated 20240320, after which day 22 falls. March 2 and 3 of 2024 are a Saturday and a Sunday.
// Week 05 passes in March but fails in February.
TEST(ConfereChave, PeriodOfAssessment) {
  const DeclaracaoChave fevereiro{"11222333000181", "202402", "0", "00000000"};
  const DeclaracaoChave evento{"11222333000181", "202403", "1", "20240320"};
  const DeclaracaoChave eventoTardio{"11222333000181", "202403", "1", "20240325"};
  const Caso casos[] = {
      {"year not digits", Com(kMensal, 42, "20A4"), "900410"},
      {"year 0000", Com(kMensal, 42, "0000"), "900410"},
      {"year after the declaration's", Com(kMensal, 42, "2025"), "900420"},
      {"daily debit of another year", Com(kDiario, 42, "2023"), "900430"},
      {"IRPJ quarter of another year", Com(kTrimestral, 42, "2023"), "900450"},
      {"closing code before 2006", Com(kFechamento, 42, "2005"), "900450"},
      {"annual debit of the declaration's year", Com(kAnual, 42, "2024"), "900700"},
      {"previous quarter of this year", Com(kTrimestreAnterior, 42, "2024"), "900436"},
      {"quarterly debit outside a quarter's last month", Com(Com(kTrimestral, 18, "202402"), 46, "01"), "900440",
       Contexto(fevereiro)},
      {"bimester 7", Com(kBimestral, 46, "07"), "900370"},
      {"four-month period 4", Com(kQuadrimestral, 46, "04"), "900372"},
      {"half-year 3", Com(kSemestral, 46, "03"), "900374"},
      {"quarter 5", Com(kTrimestral, 46, "05"), "900376"},
      {"quarter as its last month", Com(kTrimestral, 46, "03"), "900830"},
      {"closing quarter not yet ended", Com(Com(kFechamento, 42, "2024"), 46, "02"), "900830"},
      {"previous quarter 5", Com(kTrimestreAnterior, 46, "05"), "900376"},
      {"not the previous quarter", Com(kTrimestreAnterior, 46, "03"), "900840"},
      {"annual month filled", Com(kAnual, 46, "12"), "900378"},
      {"month 13", Com(kMensal, 46, "13"), "900390"},
      {"month after the declaration's", Com(kMensal, 46, "04"), "900393"},
      {"daily debit of another month", Com(kDiario, 46, "02"), "900395"},
      {"bimester after the declaration's month", Com(kBimestral, 46, "03"), "900780"},
      {"day 32", Com(kDiario, 48, "32"), "900320"},
      {"30 February", Com(Com(Com(kDiario, 18, "202402"), 46, "02"), 48, "30"), "900320", Contexto(fevereiro)},
      {"a Saturday", Com(kDiario, 48, "02"), "900330"},
      {"a Sunday", Com(kDiario, 48, "03"), "900330"},
      {"week 6", Com(kSemanal, 48, "06"), "900340"},
      {"weekly debit without its week", Com(kSemanal, 48, "00"), "900340"},
      {"fifth week of a month without one", Com(Com(Com(kSemanal, 18, "202402"), 46, "02"), 48, "05"), "900345",
       Contexto(fevereiro)},
      {"ten-day period 4", Com(kDecendial, 48, "04"), "900350"},
      {"fortnight 3", Com(kQuinzenal, 48, "03"), "900355"},
      {"monthly debit with a day", Com(kMensal, 48, "05"), "900360"},
      {"previous quarter with a day", Com(kTrimestreAnterior, 48, "01"), "900360"},
      {"ten-day period before the declaration's start", Com(kDecendial, 48, "01"), "900400", ComPeriodo("1503", "")},
      {"fortnight before the declaration's start", kQuinzenal, "900400", ComPeriodo("1603", "")},
      {"day after the event", Com(Com(kDiario, 24, "120240320"), 48, "22"), "900480", ComPeriodo("", "2003", evento)},
      {"day after the declaration's last", Com(Com(kDiario, 24, "120240325"), 48, "22"), "900515",
       ComPeriodo("", "2003", eventoTardio)},
      {"day before the declaration's first", Com(kDiario, 48, "08"), "900605", ComPeriodo("1103", "")},
  };
  for (const auto& c : casos) Confere(c);
}

// Changing establishment 000262 to 000263 breaks the CNPJ check digits. All-zero incorporation
// fields fail as missing for both the group-10 and the CEI debit. The CEI moved to a monthly debit
// is padded with two spaces to fill the 14-character field. An incorporation on a code that takes
// none shares the code of a CNPJ outside group 10.
TEST(ConfereChave, EstablishmentIncorporationAndQuotas) {
  const Caso casos[] = {
      {"IPI without establishment", Com(kIpi, 50, "000000"), "900300"},
      {"establishment failing the CNPJ digits", Com(kIpi, 50, "000263"), "900310"},
      {"establishment outside IPI and CIDE", Com(kMensal, 50, "000262"), "900315"},
      {"incorporation required", Com(kIncorporacao, 56, "00000000000000"), "900460"},
      {"CEI required", Com(kCei, 56, "00000000000000"), "900460"},
      {"invalid incorporation CNPJ", Com(kIncorporacao, 56, "11222333123428"), "900465"},
      {"invalid SCP CNPJ", Com(kScp, 56, "44555666000182"), "900466"},
      {"invalid CEI", Com(kCei, 56, "123456789069"), "900475"},
      {"CEI outside group 13", Com(kMensal, 56, "123456789068  "), "900478"},
      {"CNPJ outside group 10", Com(kMensal, 56, "44555666000181"), "900485"},
      {"incorporation on a code without one", Com(Com(kIncorporacao, 35, "106802"), 56, "11222333123429"),
       "900485"},
      {"four quotas", Com(kTrimestreAnterior, 70, "4"), "900800"},
  };
  for (const auto& c : casos) Confere(c);
}

// Credit and quota keys are checked against the debit in the context. A type-16 deduction of the
// CIDE debit may carry either CIDE code, but under debit code 943801 no deduction is allowed. The
// quota key has one extra character appended, because a quota record continues with an amount
// after its key. The type-31 payment is written for quota 1, so it fails when the context's quota
// is 2, even with another month.
TEST(ConfereChave, CreditAndQuotaKeysAgainstTheirDebit) {
  const auto mensal = Debito("01", "236201", "M", "2024", "03");
  const auto cide = Debito("09", "874101", "M", "2024", "03", "", "000262");
  auto cideSemDeducao = cide;
  cideSemDeducao.receita = "943801";
  const auto pagamento = ChaveDebito("11", kMarco, mensal, "0");
  const auto deducao = ChaveDebito("16", kMarco, cide, "0");
  const auto quota = ChaveQuota(kMarco, kAnterior) + "9";  // an amount's first digit
  const auto pagamentoQuota = ChaveDebito("31", kMarco, kAnterior, "1");
  const Caso casos[] = {
      {"payment as written", pagamento, std::nullopt, ComDebito(kMensal)},
      {"payment's CNPJ", Com(pagamento, 4, "11444777000161"), "900230", ComDebito(kMensal)},
      {"payment's revenue code", Com(pagamento, 35, "022001"), "900550", ComDebito(kMensal)},
      {"payment's quota part", Com(pagamento, 70, "5"), "900800", ComDebito(kMensal)},
      {"deduction as written", deducao, std::nullopt, ComDebito(kCide)},
      {"deduction under the other CIDE code", Com(deducao, 35, "933101"), std::nullopt, ComDebito(kCide)},
      {"deduction's code", Com(deducao, 35, "236201"), "901050", ComDebito(kCide)},
      {"deduction of a debit that takes none", ChaveDebito("16", kMarco, cide, "0"), "901010",
       ComDebito(R10(cideSemDeducao))},
      {"deduction's establishment", Com(deducao, 50, "000181"), "900600", ComDebito(kCide)},
      {"previous quarter's credit year", Com(ChaveDebito("21", kMarco, kAnterior, "2"), 42, "2022"), "900990",
       ComDebito(kTrimestreAnterior)},
      {"quota as written", quota, std::nullopt, ComDebito(kTrimestreAnterior)},
      {"quota's group", Com(quota, 33, "02"), "900920", ComDebito(kTrimestreAnterior)},
      {"quota's payment as written", pagamentoQuota, std::nullopt, ComDebito(kTrimestreAnterior, "1")},
      {"quota's payment of another quota", pagamentoQuota, "901180", ComDebito(kTrimestreAnterior, "2")},
      {"quota's payment, another quota before another month", Com(pagamentoQuota, 46, "03"), "901180",
       ComDebito(kTrimestreAnterior, "2")},
  };
  for (const auto& c : casos) Confere(c);
}

// With two fields wrong, the code of the earlier check wins. Each pair fixes which check runs
// first: identity before group, group before periodicity, periodicity before year, year and month
// before day, day before establishment, establishment and incorporation before quotas, and quotas
// before the event's period limits.
TEST(ConfereChave, TwoFaultsGiveTheFirstRule) {
  const Caso casos[] = {
      {"identity before group", Com(Com(kMensal, 4, "11444777000161"), 33, "14"), "900230"},
      {"group before periodicity", Com(Com(kMensal, 33, "14"), 41, "Z"), "900250"},
      {"periodicity before year", Com(Com(kMensal, 41, "T"), 42, "0000"), "900690"},
      {"year before day", Com(Com(kDiario, 42, "2025"), 48, "32"), "900420"},
      {"month before day", Com(Com(kMensal, 46, "13"), 48, "05"), "900390"},
      {"day before establishment", Com(Com(kMensal, 48, "05"), 50, "000262"), "900360"},
      {"establishment before quotas", Com(Com(kIpi, 50, "000263"), 70, "7"), "900310"},
      {"incorporation before quotas", Com(Com(kCei, 56, "123456789069"), 70, "7"), "900475"},
      {"quotas before the event", Com(Com(Com(kDiario, 24, "120240320"), 48, "22"), 70, "7"), "900800",
       ComPeriodo("", "2003", {"11222333000181", "202403", "1", "20240320"})},
  };
  for (const auto& c : casos) Confere(c);
}

// Built directly from rows, with no database, and the fourth field of a row reads back as
// debitoScp. busca needs the whole code. existeComInicio accepts any code starting with the
// prefix, but never the empty prefix. existeComInicioNoGrupo does the same within one group, and
// grupoExiste needs only a group that some row has.
TEST(TributosImportacao, LooksUpByCodePrefixAndGroup) {
  const TributosImportacao t({{"236201", "01", "M", "0", "2"}, {"236208", "01", "M", "1", "2"},
                              {"042201", "02", "D", "0", "2"}});
  ASSERT_NE(t.busca("236208"), nullptr);
  EXPECT_EQ(t.busca("236208")->debitoScp, "1");
  EXPECT_EQ(t.busca("2362"), nullptr);
  EXPECT_TRUE(t.existeComInicio("2362"));
  EXPECT_TRUE(t.existeComInicio("042201"));
  EXPECT_FALSE(t.existeComInicio("2363"));
  EXPECT_FALSE(t.existeComInicio(""));
  EXPECT_TRUE(t.existeComInicioNoGrupo("0422", "02"));
  EXPECT_FALSE(t.existeComInicioNoGrupo("0422", "01"));
  EXPECT_TRUE(t.grupoExiste("02"));
  EXPECT_FALSE(t.grupoExiste("03"));
}

}  // namespace
}  // namespace korv
