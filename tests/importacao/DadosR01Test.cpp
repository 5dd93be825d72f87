// R01 read back from what our writer writes gives a declaration row that the
// writer turns into the same R01.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "delivery/gravacao/RegistrosDeclaracao.h"
#include "import/registros/DadosR01.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/DeclaracaoLimpa.h"

namespace korv {
namespace {

// Ten characters appended after the writer's R01 so the record reaches the full length of layout
// "380"; only the writer's part is ever compared, so these characters are never checked.
const std::string kValorVerificacao = "0123456789";

// Dereferences the query result without checking it, so the id must belong to an existing row.
Row Declaracao(const Database& db, std::int64_t id) {
  return *db.first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id});
}

// Inserts the row R01 makes, apart from any other declaration of that identity.
std::int64_t InsereDoR01(Database& db, const DadosR01& r01) {
  // In_Operacao goes first, with the 1 already in valores, so each later column name lines up with
  // its own placeholder and value.
  std::string colunas = "In_Operacao";
  std::string marcas = "?";
  Params valores{1};
  for (const auto& [coluna, valor] : ColunasDeclaracaoR01(r01)) {
    colunas += ", " + QuotedIdentifier(coluna);
    marcas += ", ?";
    valores.push_back(valor);
  }
  db.execute("INSERT INTO DECLARACAO (" + colunas + ") VALUES (" + marcas + ")", valores);
  // The id of the row just inserted, which the tests read back through Declaracao.
  return db.lastInsertId();
}

class DadosR01Test : public ::testing::Test {
 protected:
  teste::AmbienteTeste ambiente;
};

// Each case starts from a clean declaration with a few columns changed, writes its R01, reads that
// back and writes it again; the table is emptied after each case so the next one starts alone.
TEST_F(DadosR01Test, WrittenR01ReadsBackIntoARowThatWritesTheSameR01) {
  const std::string recibo = "123456789001";
  const struct {
    const char* caso;
    teste::ColunasLimpas colunas;
  } casos[] = {
      {"clean month", {{"In_AD_Mes3", true}, {"In_AD_Mes11", true}, {"In_Opcao_MP", "0"}}},
      {"rectifying", {{"In_Retificadora", true}, {"Nu_Retificada", recibo}}},
      {"special situation from day 05",
       {{"In_Situacao_Especial", "3"},
        {"Da_Evento", "20240315"},
        {"Da_Periodo_Inicial", "05"},
        {"Da_Periodo_Final", "1503"},
        {"In_Situacao_PJ_Mes_Decla", "3"}}},
      {"simples nacional",
       {{"In_Optante_SN", true},
        {"In_PJ_Optante_CPRB", true},
        {"In_Forma_Tributacao", "9"},
        {"In_Variacoes_Monetarias", "0"},
        {"In_Balanco_Suspensao", true},
        {"In_PJ_SCP", true},
        {"In_PJ_Inativa", true}}},
  };
  auto& db = ambiente.db();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const auto origem = teste::InsereDeclaracaoLimpa(db, teste::kCnpjDeclarante, "202403", c.colunas);
    const auto r01 = R01_DadosIniciais(Declaracao(db, origem));
    // With the ten-character tail the record must be exactly TamanhoR01("380") long, which fixes
    // the writer's part at that length minus ten.
    const auto registro = r01 + kValorVerificacao;
    EXPECT_EQ(registro.size(), TamanhoR01("380"));

    const auto lida = Declaracao(db, InsereDoR01(db, LeR01(registro, "380")));
    EXPECT_EQ(R01_DadosIniciais(lida), r01);
    // Writing the same R01 is not enough: these two columns must also keep the exact text stored
    // in the original row.
    EXPECT_EQ(lida.text("Da_Periodo_Inicial"), Declaracao(db, origem).text("Da_Periodo_Inicial"));
    EXPECT_EQ(lida.text("Nu_Retificada"), Declaracao(db, origem).text("Nu_Retificada"));
    EXPECT_EQ(lida.text("In_Importacao"), "1");
    db.execute("DELETE FROM DECLARACAO");
  }
}

TEST_F(DadosR01Test, TheReferenceFilesR01RoundTrips) {
  std::ifstream arquivo(std::string(KORV_SOURCE_DIR) + "/tests/entrega/exemplo-202403.dec", std::ios::binary);
  std::string linha;
  // The first line is skipped; the R01 is the file's second line.
  std::getline(arquivo, linha);
  std::getline(arquivo, linha);
  // The file is opened in binary mode, so getline leaves the carriage return at the end of the
  // line.
  linha.resize(linha.size() - 1);  // the CR
  ASSERT_EQ(linha.size(), TamanhoR01("380"));

  const auto lida = Declaracao(ambiente.db(), InsereDoR01(ambiente.db(), LeR01(linha, "380")));
  // This holds only if R01_DadosIniciais gives back exactly the line's first 76 characters; the
  // rest of the line is kept from the file.
  EXPECT_EQ(R01_DadosIniciais(lida) + linha.substr(76), linha);
}

TEST_F(DadosR01Test, ColumnsKeepTheProgramsOwnForms) {
  const auto r01 =
      LeR01("R011122233300018120240332024031505031503112345678900120700000410000000001030" + kValorVerificacao, "380");
  const auto id = InsereDoR01(ambiente.db(), r01);
  const auto linha = *ambiente.db().first(
      "SELECT Da_Periodo_Inicial, Da_Periodo_Final, Da_Evento, typeof(In_Retificadora) AS tipo, In_Retificadora, "
      "In_Inativa_Inicio_Ano, In_PJ_Obrigada_Ano_Anterior, In_AD_Mes1, In_AD_Mes5, In_AD_Mes11, In_AD_Mes12 "
      "FROM DECLARACAO WHERE Id_Declaracao = ?",
      {id});
  // The day keeps its leading zero, stored as text.
  EXPECT_EQ(linha.text("Da_Periodo_Inicial"), "05");
  EXPECT_EQ(linha.text("Da_Periodo_Final"), "1503");
  EXPECT_EQ(linha.text("Da_Evento"), "20240315");
  // typeof is SQLite's storage-class function: the flag must be stored as an integer, not as the
  // text it was read from.
  EXPECT_EQ(linha.text("tipo"), "integer");
  EXPECT_TRUE(linha.flag("In_Retificadora"));
  EXPECT_FALSE(linha.flag("In_Inativa_Inicio_Ano"));
  EXPECT_FALSE(linha.flag("In_PJ_Obrigada_Ano_Anterior"));
  EXPECT_TRUE(linha.flag("In_AD_Mes1"));
  EXPECT_FALSE(linha.flag("In_AD_Mes5"));
  EXPECT_TRUE(linha.flag("In_AD_Mes11"));
  EXPECT_FALSE(linha.flag("In_AD_Mes12"));
}

// A "310" record that ends early: fields past its end come back as empty strings instead of
// failing.
TEST(LeR01, AShortRecordLeavesTheMissingFieldsEmpty) {
  const auto r01 = LeR01("R0111222333000181202403020240315010", "310");
  EXPECT_EQ(r01.cnpj, "11222333000181");
  EXPECT_EQ(r01.mofg, "202403");
  EXPECT_EQ(r01.evento, "20240315");
  EXPECT_EQ(r01.inicio, "010");
  EXPECT_EQ(r01.fim, "");
  EXPECT_EQ(r01.opcaoMp, "");
}

}  // namespace
}  // namespace korv
