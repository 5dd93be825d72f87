/*
 * Checks how the record-layout dictionary turns stored rows into fixed-width record texts. The
 * fixture builds the example declaration's database once per suite, and each test reads a
 * Dicionario from it. registros walks one ficha for an owner with CaminhaFicha, keeps each text
 * and fails on any reported falhas. campo cuts one field out of such a text, and tamanhoDosCampos
 * gives the width the text must have. The later tests skip the database: Ficha, Linha and kColunas
 * build a tiny layout, row and column list and hand them straight to MontaCampos, one rule each.
 */
#include "delivery/dicionario/CamposFicha.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/Utf8.h"
#include "delivery/dicionario/LinhasDaFicha.h"
#include "tests/entrega/DeclaracaoExemplo.h"
#include "tests/support/BancoTeste.h"

namespace korv {
namespace {

// The shipped dictionary walked over the example declaration, ficha by ficha.
class CamposDasFichas : public ::testing::Test {
 protected:
  // The database is shared by every test in the suite. The raw pointer is deleted and cleared in
  // TearDownTestSuite.
  static void SetUpTestSuite() { banco_ = new teste::BancoTeste(teste::PreparaDeclaracaoExemplo); }
  static void TearDownTestSuite() {
    delete banco_;
    banco_ = nullptr;
  }
  static Database& db() { return banco_->db(); }

  // The walked text of every row the ficha's query gives for the owner.
  std::vector<std::string> registros(const char* numero, std::int64_t dono, const char* tipo = "") {
    const auto& f = dic_.ficha(numero);
    // Fichas on tables DECLARACAO and DEBITO are walked in mode "VP", and all others with an empty
    // mode.
    const bool principal = f.tabela == "DECLARACAO" || f.tabela == "DEBITO";
    std::vector<std::string> out;
    CaminhaFicha(db(), dic_, numero, {.id = dono, .tipo = tipo, .modo = principal ? "VP" : ""}, teste::kCnpjExemplo,
                 [&](const Row&, const CamposFicha& campos) {
                   EXPECT_TRUE(campos.falhas.empty()) << "ficha " << numero << ": " << campos.falhas.front();
                   out.push_back(campos.texto);
                   // Returning true lets the walk go on over every row.
                   return true;
                 });
    return out;
  }
  // One field of a walked text, by its layout order number.
  std::string campo(const char* numero, const std::string& texto, int ordem) {
    const auto& f = dic_.ficha(numero);
    int chave = 0;
    // The key lines, ordered before priCpoLayout, are not in the walked text, so their widths come
    // off each field's 1-based start. With a key of width 3, a field starting at 4 begins at
    // offset 4 - 1 - 3 = 0.
    for (const auto& l : f.linhas)
      if (l.ordem < f.priCpoLayout) chave += l.tamanho;
    for (const auto& l : f.linhas)
      if (l.ordem == ordem) return Trecho(texto, static_cast<std::size_t>(l.posInicial - 1 - chave), static_cast<std::size_t>(l.tamanho));
    // A missing order number fails the test and gives an empty string.
    ADD_FAILURE() << "ficha " << numero << " sem o campo " << ordem;
    return {};
  }
  std::size_t tamanhoDosCampos(const char* numero) {
    const auto& f = dic_.ficha(numero);
    std::size_t n = 0;
    // Only lines from priCpoLayout on count, matching the text that registros returns.
    for (const auto& l : f.linhas)
      if (l.ordem >= f.priCpoLayout) n += static_cast<std::size_t>(l.tamanho);
    return n;
  }

  static teste::BancoTeste* banco_;
  // dic_ is read in each fixture's constructor, which runs after SetUpTestSuite, so banco_ is
  // already set.
  Dicionario dic_{db()};
  teste::DeclaracaoExemplo ids_ = teste::IdsDeclaracaoExemplo(db());
};
teste::BancoTeste* CamposDasFichas::banco_ = nullptr;

TEST_F(CamposDasFichas, EveryRecordHasTheWidthItsFichaDeclares) {
  const struct {
    const char* ficha;
    std::int64_t dono;
    const char* tipo;
    std::size_t registros;
  } casos[] = {
      {"02", ids_.declaracao, "", 1},          {"03", ids_.declaracao, "", 1},
      {"10", ids_.declaracao, "1", 2},         {"11", ids_.debitoMes, "", 2},
      {"12", ids_.debitoMes, "", 1},           {"13", ids_.debitoMes, "", 1},
      {"14", ids_.debitoMes, "", 1},           {"15", ids_.debitoMes, "", 1},
      {"16", ids_.debitoMes, "", 1},           {"20", ids_.declaracao, "2", 1},
      {"30", ids_.debitoTrimestre, "", 1},     {"33", ids_.quota, "", 1},
  };
  // Fichas 10 and 20 share the declaration as owner and are told apart by tipo "1" and "2".
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string("ficha ") + c.ficha);
    const auto feitos = registros(c.ficha, c.dono, c.tipo);
    ASSERT_EQ(feitos.size(), c.registros);
    for (const auto& t : feitos) EXPECT_EQ(Comprimento(t), tamanhoDosCampos(c.ficha)) << "[" << t << "]";
  }
}

TEST_F(CamposDasFichas, CompanyAndRepresentative) {
  const auto r02 = registros("02", ids_.declaracao).at(0);
  EXPECT_EQ(campo("02", r02, 6), "Padaria São João Ltda" + std::string(94, ' '));
  EXPECT_EQ(campo("02", r02, 17), "1");  // In_Inativa_Inicio_Ano
  EXPECT_EQ(campo("02", r02, 31), "1");  // In_AD_Mes12
  EXPECT_EQ(campo("02", r02, 38), "2062");
  EXPECT_EQ(campo("02", r02, 43), "Brasília" + std::string(42, ' '));
  EXPECT_EQ(campo("02", r02, 44), "DF");
  // Columns R01 carries and the import's own marks write nothing.
  EXPECT_EQ(campo("02", r02, 7), "");
  // An empty field means the layout gives that line width 0.
  EXPECT_EQ(campo("02", r02, 54), "");

  const auto r03 = registros("03", ids_.declaracao).at(0);
  EXPECT_EQ(campo("03", r03, 6), "12345678909");
  EXPECT_EQ(campo("03", r03, 7), "Maria Souza" + std::string(49, ' '));
  EXPECT_EQ(campo("03", r03, 23), "jose@exemplo.com.br" + std::string(41, ' '));
  EXPECT_EQ(Trecho(r03, Comprimento(r03) - 15), std::string(15, ' '));  // fillers after the last column
}

TEST_F(CamposDasFichas, DebitsOfTheMonth) {
  const auto r10 = registros("10", ids_.declaracao, "1");
  ASSERT_EQ(r10.size(), 2u);
  // For tipo "1" the walk gives two records: a negative one first, then the group 10 debit.
  const auto& negativo = r10[0];
  const auto& grupo10 = r10[1];
  const struct {
    int ordem;
    const char* esperado;
  } campos[] = {
      {15, "10"}, {16, "429001"}, {17, "M"}, {18, "  "}, {19, "03"}, {20, "1"}, {21, "2024"},
      {22, ""},                           // No_Pa: the import makes it
      {23, "              "},             // establishment
      {24, "11222333123456"},             // incorporation of 6 characters takes the declarant's root
      {25, "0"}, {26, " "}, {27, "0"}, {28, "0"},
      {29, "00000000123457"},             // 1.234,5678
      {30, "00000000000100"},             // the payments' total, as kept on the debit
  };
  // Amounts are 14 zero-padded characters of cents. 1.234,5678 is 123456,78 cents and is written
  // 123457, so the extra places round rather than cut.
  for (const auto& c : campos) {
    SCOPED_TRACE(c.ordem);
    EXPECT_EQ(campo("10", grupo10, c.ordem), c.esperado);
  }
  EXPECT_EQ(campo("10", negativo, 15), "01");
  EXPECT_EQ(campo("10", negativo, 18), "15");
  EXPECT_EQ(campo("10", negativo, 24), "00000000000000");
  // A negative amount puts its sign in the first of the 14 places, leaving 13 digits.
  EXPECT_EQ(campo("10", negativo, 29), "-0000000001234");
}

TEST_F(CamposDasFichas, CreditsOfADebit) {
  const auto r11 = registros("11", ids_.debitoMes);
  ASSERT_EQ(r11.size(), 2u);
  // The two credit rows give identical texts.
  EXPECT_EQ(r11[0], r11[1]);
  // Dates are written as day, month and year with no separators.
  EXPECT_EQ(campo("11", r11[0], 15), "31032024");
  EXPECT_EQ(campo("11", r11[0], 16), "12345678909   ");  // a CPF keeps its own digits
  EXPECT_EQ(campo("11", r11[0], 17), "4290");
  EXPECT_EQ(campo("11", r11[0], 20), "00000000010000");
  EXPECT_EQ(campo("11", r11[0], 21), "00000000000200");
  EXPECT_EQ(campo("11", r11[0], 23), "00000000010000");

  const auto r13 = registros("13", ids_.debitoMes).at(0);
  EXPECT_EQ(campo("13", r13, 15), "03");
  EXPECT_EQ(campo("13", r13, 16), "");  // the origin's order is the import's to look up
  EXPECT_EQ(campo("13", r13, 17), "1");

  const auto r14 = registros("14", ids_.debitoMes).at(0);
  EXPECT_EQ(campo("14", r14, 15), "00000000000400");
  EXPECT_EQ(campo("14", r14, 18), "1");  // with judicial deposit
  EXPECT_EQ(campo("14", r14, 21), "Goiânia" + std::string(43, ' '));

  const auto r16 = registros("16", ids_.debitoMes).at(0);
  EXPECT_EQ(campo("16", r16, 16), teste::kCnpjExemplo);
  EXPECT_EQ(campo("16", r16, 23), "00000000000200");
}

TEST_F(CamposDasFichas, TheVisitStopsWhenAsked) {
  int vistos = 0;
  CaminhaFicha(db(), dic_, "11", {.id = ids_.debitoMes}, teste::kCnpjExemplo, [&](const Row& r, const CamposFicha&) {
    ++vistos;
    // The first row has a non-zero Va_Pago_Debito, so the visitor returns false and the walk stops
    // after one row.
    return r.money("Va_Pago_Debito").isZero();
  });
  EXPECT_EQ(vistos, 1);
  int semConsulta = 0;
  CaminhaFicha(db(), dic_, "17", {.id = ids_.debitoMes}, teste::kCnpjExemplo, [&](const Row&, const CamposFicha&) {
    ++semConsulta;
    return true;
  });
  // For ficha 17 the visitor is never called.
  EXPECT_EQ(semConsulta, 0);
}

TEST_F(CamposDasFichas, QuotaCarriesOnlyItsThreeCreditTotals) {
  const auto r30 = registros("30", ids_.debitoTrimestre);
  ASSERT_EQ(r30.size(), 1u);
  // Ficha 30 writes nothing but three 14-digit totals: 100,00, 50,00 and 25,00.
  EXPECT_EQ(r30[0], "00000000010000" "00000000005000" "00000000002500");
  const auto r20 = registros("20", ids_.declaracao, "2").at(0);
  EXPECT_EQ(campo("20", r20, 26), "2");
  EXPECT_EQ(campo("20", r20, 27), "1");
}

// Small dictionaries that show one rule of the walk each.
Row Linha(std::vector<std::string> nomes, std::vector<Value> valores) {
  return Row(std::make_shared<const std::vector<std::string>>(std::move(nomes)), std::move(valores));
}

FichaLayout Ficha(std::string numero, int pri, int ult, std::vector<std::string> codigos) {
  FichaLayout f;
  f.numero = std::move(numero);
  f.priCpoTabela = pri;
  f.ultCpoTabela = ult;
  f.priCpoLayout = 2;
  int ordem = 1;
  f.linhas.push_back({ordem, 1, 3, 3, {"6", "0", "0"}});  // the key's line
  for (auto& c : codigos) {
    ++ordem;
    f.linhas.push_back({ordem, 0, 0, c == "0" ? 0 : 2, {c, "0", "0"}});
  }
  f.ultCpoLayout = ordem;
  return f;
}

// Id comes first, then text columns A, B and C and the currency column Va_X.
const std::vector<ColumnInfo> kColunas = {
    {"Id", "INTEGER", 0}, {"A", "TEXT", 2}, {"B", "TEXT", 2}, {"C", "TEXT", 2}, {"Va_X", "CURRENCY", 0}};

TEST(CamposFicha, ALineWithCodeZeroTakesNoColumn) {
  // The "0" line takes no column, so the next two lines take B and C, each value padded to two
  // places.
  const auto campos = MontaCampos(Ficha("11", 1, 3, {"6", "0", "6", "6"}),
                                  Linha({"Id", "A", "B", "C", "Va_X"}, {Value(std::int64_t{1}), Value("a"), Value("b"),
                                                                       Value("c"), Value(std::int64_t{0})}),
                                  kColunas, "");
  EXPECT_EQ(campos.texto, "a b c ");
}

TEST(CamposFicha, PastTheLastColumnTheLastOneRepeats) {
  // Only A and B are in range. The lines with codes 4 and 1 run past B and read it again: code 4
  // writes "07" and code 1 writes two spaces.
  const auto campos = MontaCampos(Ficha("11", 1, 2, {"6", "6", "4", "1"}),
                                  Linha({"Id", "A", "B", "C", "Va_X"}, {Value(std::int64_t{1}), Value("a"), Value("7"),
                                                                       Value("c"), Value(std::int64_t{0})}),
                                  kColunas, "");
  EXPECT_EQ(campos.texto, "a 7 07  ");
}

TEST(CamposFicha, QuotaRecordJumpsToItsLastThreeFields) {
  std::vector<std::string> nomes;
  std::vector<Value> valores;
  std::vector<ColumnInfo> colunas;
  for (int i = 0; i < 13; ++i) {
    nomes.push_back("c" + std::to_string(i));
    valores.emplace_back(std::to_string(i));
    colunas.push_back({nomes.back(), "TEXT", 2});
  }
  // Over columns 1 to 12, ficha 30 writes only the last three, c10 to c12, though it has five
  // lines. The same layout numbered 31 walks c1 to c5 in order.
  auto f = Ficha("30", 1, 12, {"6", "6", "6", "6", "6"});
  const auto campos = MontaCampos(f, Linha(nomes, valores), colunas, "");
  EXPECT_EQ(campos.texto, "101112");
  f.numero = "31";
  EXPECT_EQ(MontaCampos(f, Linha(nomes, valores), colunas, "").texto, "1 2 3 4 5 ");
}

TEST(CamposFicha, ACodeWithoutTreatmentIsReportedAndWritesNothing) {
  // The range covers C and Va_X. Code 18 on Va_X writes nothing, not even its width, and one
  // failure naming the column comes back in falhas.
  const auto campos = MontaCampos(Ficha("11", 3, 4, {"6", "18"}),
                                  Linha({"Id", "A", "B", "C", "Va_X"}, {Value(std::int64_t{1}), Value("a"), Value("b"),
                                                                       Value("c"), Value(std::int64_t{5})}),
                                  kColunas, "");
  EXPECT_EQ(campos.texto, "c ");
  EXPECT_EQ(campos.falhas, (std::vector<std::string>{" Campo: Va_X  Tipo: 5  sem tratamento."}));
}

}  // namespace
}  // namespace korv
