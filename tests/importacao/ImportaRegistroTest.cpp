/*
 * Tests Importa_Registro, which walks a FichaLayout's lines over one fixed-width record, checks
 * each field by its format code, and returns the values for the table's mapped columns along with
 * failures naming their layout field. Small layouts built from Linha, Colunas and Valor let each
 * case state its expected columns and failures directly. The cases cover how columns pair with
 * fields, reading on past a failure, a format without treatment, a table too narrow for its
 * mapping, the shorter field at position 71, where negative amounts are allowed, and a layout that
 * only checks.
 */
#include "import/leitura/ImportaRegistro.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korv {
namespace {

// The end is posicao + tamanho - 1, so Linha(2, 4, 2, …) spans positions 4 to 5. A width of 0 ends
// before it starts. Only the first format slot is set; the other two are "0".
LinhaLayout Linha(int ordem, int posicao, int tamanho, const char* formato) {
  return {ordem, posicao, posicao + tamanho - 1, tamanho, {formato, "0", "0"}};
}

// Columns C0 to Cn-1, so Colunas(3) reaches index 2.
std::vector<ColumnInfo> Colunas(int n) {
  std::vector<ColumnInfo> colunas;
  for (int i = 0; i < n; ++i) colunas.push_back({"C" + std::to_string(i), "TEXT", 0});
  return colunas;
}

// The expected value for column posicao, named as Colunas names it.
ColunaLida Valor(int posicao, ValorLido valor) { return {posicao, "C" + std::to_string(posicao), std::move(valor)}; }

// Field numbers of the failures, in the order they were reported.
std::vector<int> Campos(const RegistroLido& lido) {
  std::vector<int> campos;
  for (const auto& f : lido.falhas) campos.push_back(f.campo);
  return campos;
}

// Two mapped columns (1 and 2) fed by the fields from layout number 2 on; a
// line without a field between them; the last three lines are checked only.
FichaLayout FichaPequena() {
  FichaLayout f;
  f.numero = "11";
  f.tabela = "T";
  f.priCpoTabela = 1;
  f.ultCpoTabela = 2;
  f.priCpoLayout = 2;
  f.ultCpoLayout = 8;
  f.linhas = {Linha(1, 1, 3, "6"),  Linha(2, 4, 2, "4"), Linha(3, 6, 4, "0"),  Linha(4, 6, 3, "6"),
              Linha(5, 9, 1, "22"), Linha(6, 10, 0, "9"), Linha(7, 10, 4, "12"), Linha(8, 14, 2, "1")};
  return f;
}

TEST(ImportaRegistro, FollowsTheWritersWalkOverColumnsAndPositions) {
  const auto lido = Importa_Registro(FichaPequena(), "R1107abc10000  ", "380", Colunas(3));
  EXPECT_TRUE(lido.aceito());
  // The line without a field takes no column; past the last mapped column the
  // flag repeats column 2; the checked-only lines store nothing.
  EXPECT_EQ(lido.valores, (std::vector<ColunaLida>{Valor(1, std::string("07")), Valor(2, std::string("abc")),
                                                     Valor(2, true)}));
}

TEST(ImportaRegistro, FailuresNameTheFieldAndTheRecordGoesOnBeingRead) {
  struct Caso {
    const char* nome;
    std::string registro;
    std::vector<int> campos;
  };
  const Caso casos[] = {
      {"digits with a letter", "R110xabc10000  ", {2}},
      {"a flag of 2", "R1107abc20000  ", {5}},
      {"a checked-only field is still checked", "R1107abc100A0  ", {7}},
      {"a filler with text", "R1107abc10000 x", {8}},
      {"two failures", "R110xabc20000  ", {2, 5}},
      {"a record cut short", "R1107ab", {5, 7}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto lido = Importa_Registro(FichaPequena(), c.registro, "380", Colunas(3));
    EXPECT_EQ(Campos(lido), c.campos);
    // Every field its format rejects carries message code 900020.
    for (const auto& f : lido.falhas) EXPECT_EQ(f.codigo, "900020");
  }
}

TEST(ImportaRegistro, FormatWithoutTreatmentIsNamedAndLaterFieldsKeepTheirPlace) {
  auto ficha = FichaPequena();
  // Index 3 is layout field 4, the one filling column 2. With untreated format 77 the failure has
  // no code, only a text naming field, record and format. Column 2 gets no text, and the flag
  // after it still lands in column 2.
  ficha.linhas[3].formatos[0] = "77";
  const auto lido = Importa_Registro(ficha, "R1107abc10000  ", "380", Colunas(3));
  ASSERT_EQ(lido.falhas.size(), 1u);
  EXPECT_EQ(lido.falhas[0].campo, 4);
  EXPECT_EQ(lido.falhas[0].codigo, "");
  EXPECT_EQ(lido.falhas[0].parametros,
            std::vector<std::string>{" Campo Leiaute: 4 Registro: R11  Formato: 77  sem tratamento."});
  EXPECT_EQ(lido.valores, (std::vector<ColunaLida>{Valor(1, std::string("07")), Valor(2, true)}));
}

TEST(ImportaRegistro, TableWithoutTheMappedColumnsIsRefused) {
  // Colunas(2) has no index 2 for mapped column 2, and the std::out_of_range reaches the caller
  // instead of becoming a failure.
  EXPECT_THROW(Importa_Registro(FichaPequena(), "R1107abc10000  ", "380", Colunas(2)), std::out_of_range);
}

// A key of 70 characters, then a text at position 71, digits and three fillers.
FichaLayout FichaDePosicao71(const char* numero) {
  FichaLayout f;
  f.numero = numero;
  f.priCpoTabela = 1;
  f.ultCpoTabela = 2;
  f.priCpoLayout = 2;
  f.ultCpoLayout = 6;
  f.linhas = {Linha(1, 1, 70, "6"), Linha(2, 71, 5, "6"), Linha(3, 76, 3, "4"),
              Linha(4, 79, 1, "1"), Linha(5, 80, 1, "1"), Linha(6, 81, 1, "1")};
  return f;
}

TEST(ImportaRegistro, InstalmentsOfOldLayoutsHaveTheFieldAtPosition71TwoCharactersShorter) {
  const std::string chave(70, 'K');
  const std::string atual = chave + "ABCDE123   ";
  const std::string antigo = chave + "ABC123   ";
  struct Caso {
    const char* versao;
    const char* ficha;
    std::string registro;
    std::vector<ColunaLida> valores;
    std::vector<int> campos;
  };
  const std::vector<ColunaLida> longos{Valor(1, std::string("ABCDE")), Valor(2, std::string("123"))};
  const std::vector<ColunaLida> curtos{Valor(1, std::string("ABC")), Valor(2, std::string("123"))};
  // In these cases, versions 340 and 310 read the text at 71 as 3 characters for records 15 and
  // 25, shifting the rest 2 left. 380, 350 and record 14 keep 5. In the last case, reading "ABC123
  // " with 5 gives "ABC12" and leaves "3  " for the digits, which fails field 3.
  const Caso casos[] = {
      {"380", "15", atual, longos, {}},
      {"350", "25", atual, longos, {}},
      {"340", "15", antigo, curtos, {}},
      {"310", "25", antigo, curtos, {}},
      {"340", "14", atual, longos, {}},
      // A 350 record cut as an old one loses its digits' place.
      {"350", "15", antigo, {Valor(1, std::string("ABC12"))}, {3}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.versao) + " R" + c.ficha);
    const auto lido = Importa_Registro(FichaDePosicao71(c.ficha), c.registro, c.versao, Colunas(3));
    EXPECT_EQ(lido.valores, c.valores);
    EXPECT_EQ(Campos(lido), c.campos);
  }
}

TEST(ImportaRegistro, NegativeAmountsOnlyWhereTheRecordAllowsThem) {
  struct Caso {
    const char* ficha;
    int campo;
    bool aceito;
  };
  // A negative amount is accepted only for field 2 of records 10, 15, 20, 25 and 32, and for field
  // 15 of records 14 and 24. Field 16 of record 14, field 2 of records 11 and 31, and field 15 of
  // record 16 refuse it.
  const Caso casos[] = {{"10", 2, true},  {"15", 2, true},  {"20", 2, true},  {"25", 2, true},
                        {"32", 2, true},  {"14", 15, true}, {"24", 15, true}, {"14", 16, false},
                        {"11", 2, false}, {"31", 2, false}, {"16", 15, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string("R") + c.ficha + " campo " + std::to_string(c.campo));
    FichaLayout f;
    f.numero = c.ficha;
    f.priCpoTabela = 1;
    f.ultCpoTabela = 1;
    f.priCpoLayout = c.campo;
    f.linhas = {Linha(1, 1, 3, "6"), Linha(c.campo, 4, 6, "10"), Linha(c.campo + 1, 10, 1, "1"),
                Linha(c.campo + 2, 11, 1, "1"), Linha(c.campo + 3, 12, 1, "1")};
    // Positions 4–9 hold "-00123", read as -123 cents into column 1; the fillers at 10–12 are
    // blank.
    const auto lido = Importa_Registro(f, "RNN-00123   ", "380", Colunas(2));
    EXPECT_EQ(lido.aceito(), c.aceito);
    if (c.aceito) {
      EXPECT_EQ(lido.valores, std::vector<ColunaLida>{Valor(1, Money::FromCents(-123))});
    }
  }
}

// Colunas(13) reaches the mapped columns 10 to 12, yet nothing is stored. Field 2's "xx", which
// format 4 would refuse, raises no failure. In the second record, field 4's "AA" fails while
// fields 3 and 5 pass.
TEST(ImportaRegistro, QuotaReadsOnlyItsLastThreeFieldsAndStoresNone) {
  FichaLayout f;
  f.numero = "30";
  f.priCpoTabela = 10;
  f.ultCpoTabela = 12;
  f.priCpoLayout = 2;
  f.ultCpoLayout = 5;
  f.linhas = {Linha(1, 1, 3, "6"), Linha(2, 4, 2, "4"), Linha(3, 6, 2, "12"), Linha(4, 8, 2, "12"),
              Linha(5, 10, 2, "12")};
  EXPECT_TRUE(Importa_Registro(f, "R30xx000102", "380", Colunas(13)).aceito());
  const auto lido = Importa_Registro(f, "R30xx00AA02", "380", Colunas(13));
  EXPECT_TRUE(lido.valores.empty());
  EXPECT_EQ(Campos(lido), std::vector<int>{4});
}

}  // namespace
}  // namespace korv
