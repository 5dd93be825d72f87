/*
 * Tests Monta_SQL_Tabela, which turns a PedidoTabela (table, owner id, type, mode, code, current
 * debit) into SQL text with parameters, or an empty result when the request is not accepted. The
 * fixture seeds a test database with the example declaration and keeps its ids. Each test builds a
 * query, runs it through db().query, and then counts or reads the rows that come back. The cases
 * cover per-table owner filters, the declaration joined with its representative, debit order and
 * mode filters, code lookups in import mode, rejected tables or modes, and the rule that every
 * ordering ends with the row id.
 */
#include "delivery/dicionario/MontaSqlTabela.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/entrega/DeclaracaoExemplo.h"
#include "tests/support/BancoTeste.h"

namespace korv {
namespace {

class MontaSqlTabela : public ::testing::Test {
 protected:
  Database& db() { return banco_.db(); }
  std::vector<Row> linhas(const PedidoTabela& pedido) {
    const auto c = Monta_SQL_Tabela(pedido);
    // Fails the test when no SQL was built, naming the table and mode in the message, and then
    // returns no rows instead of running an empty query.
    EXPECT_FALSE(c.vazia()) << pedido.tabela << " " << pedido.modo;
    return c.vazia() ? std::vector<Row>{} : db().query(c.sql, c.params);
  }
  std::vector<std::int64_t> valores(const PedidoTabela& pedido, const char* coluna) {
    std::vector<std::int64_t> out;
    // Reads one integer column from each returned row in the query's order, so tests can compare
    // orders of ids as well as counts.
    for (const auto& r : linhas(pedido)) out.push_back(r.integer(coluna));
    return out;
  }
  // banco_ is declared before ids_, so it is built and seeded before ids_ reads the example ids
  // from it.
  teste::BancoTeste banco_{teste::PreparaDeclaracaoExemplo};
  teste::DeclaracaoExemplo ids_ = teste::IdsDeclaracaoExemplo(banco_.db());
};

TEST_F(MontaSqlTabela, EachTableGivesItsOwnersRows) {
  const struct {
    const char* tabela;
    std::int64_t id;
    std::size_t linhas;
  } casos[] = {
      {"PAGAMENTO_COM_DARF", ids_.debitoMes, 2},
      {"COMPENSACAO_COM_DARF", ids_.debitoMes, 1},
      {"COMPENSACAO_SEM_DARF", ids_.debitoMes, 1},
      {"SUSPENSAO", ids_.debitoMes, 1},
      {"PARCELAMENTO_FORMALIZADO", ids_.debitoMes, 1},
      {"DEDUCAO_COM_DARF", ids_.debitoMes, 1},
      {"PAGAMENTO_COM_DARF", ids_.debitoNegativo, 0},
      {"QUOTA", ids_.debitoTrimestre, 1},
      {"QUOTA_PAGAMENTO_COM_DARF", ids_.quota, 0},
      {"QUOTA_COMPENSACAO_COM_DARF", ids_.quota, 0},
      {"QUOTA_COMPENSACAO_SEM_DARF", ids_.quota, 1},
      {"REPRESENTANTE_RESPONSAVEL", ids_.declaracao, 1},
      {"DECLARACAO", ids_.declaracao, 1},
      {"DECLARACAO", ids_.declaracao + 1, 0},
  };
  // Each case pairs a table with the id of the row that owns its lines and the expected count: the
  // month debit has 2 payments, the negative debit has none, and declaration id + 1 finds nothing.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabela);
    EXPECT_EQ(linhas({.tabela = c.tabela, .id = c.id}).size(), c.linhas);
  }
  // TRIBUTO is looked up by code rather than by id. Revenue 236201 gives one row whose group
  // field, once trimmed, is "01".
  const auto revenue = linhas({.tabela = "TRIBUTO", .codigo = "236201"});
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].trimmed("In_Grupo_Tributo"), "01");
}

TEST_F(MontaSqlTabela, DeclarationRowCarriesItsRepresentativeAfterItsOwnColumns) {
  // In VP mode the declaration row carries its representative's columns after its own. Its width
  // is therefore the sum of both tables' column counts, and representative values start at index
  // proprias.
  const auto r = linhas({.tabela = "DECLARACAO", .id = ids_.declaracao, .modo = "VP"});
  ASSERT_EQ(r.size(), 1u);
  const auto proprias = db().columns("DECLARACAO").size();
  ASSERT_EQ(r[0].size(), proprias + db().columns("REPRESENTANTE_RESPONSAVEL").size());
  EXPECT_EQ(Row::ToText(r[0].at(3)), "Padaria São João Ltda");
  EXPECT_EQ(Row::ToText(r[0].at(proprias + 1)), "12345678909");
}

TEST_F(MontaSqlTabela, DebitsByModeAndType) {
  // In VP mode with type 1, both type-1 debits come back ordered by group, so the negative debit
  // comes before the month debit.
  EXPECT_EQ(valores({.tabela = "DEBITO", .id = ids_.declaracao, .tipo = "1", .modo = "VP"}, "Id_Debito"),
            (std::vector<std::int64_t>{ids_.debitoNegativo, ids_.debitoMes}));  // group 01 before 10
  EXPECT_EQ(valores({.tabela = "DEBITO", .id = ids_.declaracao, .tipo = "2", .modo = "VP"}, "Id_Debito"),
            (std::vector<std::int64_t>{ids_.debitoTrimestre}));
  // In CVQ mode only the debit named by debitoCorrente is returned, and only if it has the
  // requested type. The quarter debit is type 2, so asking for type 1 yields nothing.
  EXPECT_EQ(valores({.tabela = "DEBITO", .id = ids_.declaracao, .tipo = "1", .modo = "CVQ", .debitoCorrente = ids_.debitoMes},
                    "Id_Debito"),
            (std::vector<std::int64_t>{ids_.debitoMes}));
  EXPECT_TRUE(valores({.tabela = "DEBITO", .id = ids_.declaracao, .tipo = "1", .modo = "CVQ",
                       .debitoCorrente = ids_.debitoTrimestre},
                      "Id_Debito")
                  .empty());

  // With no type and no mode all three debits come back ordered by type first, which puts the
  // type-2 quarter debit last.
  const auto todos = linhas({.tabela = "DEBITO", .id = ids_.declaracao});
  ASSERT_EQ(todos.size(), 3u);
  EXPECT_EQ(todos[0].text("Co_Grupo_Tributo"), "IRPJ");
  EXPECT_EQ(todos[2].text("In_Tipo"), "2");  // type first
  EXPECT_EQ(linhas({.tabela = "DEBITO", .id = ids_.declaracao, .tipo = "2"}).size(), 1u);
  // IMP is not a mode DEBITO accepts, so no SQL is built at all.
  EXPECT_TRUE(Monta_SQL_Tabela({.tabela = "DEBITO", .id = ids_.declaracao, .modo = "IMP"}).vazia());
}

TEST_F(MontaSqlTabela, LookUpsByCodeOnlyInImportMode) {
  // Without a mode CB_UF returns the whole table (27 rows). With IMP and a code it narrows to the
  // matching row.
  EXPECT_EQ(linhas({.tabela = "CB_UF"}).size(), 27u);
  EXPECT_EQ(linhas({.tabela = "CB_UF", .modo = "IMP", .codigo = "DF"}).size(), 1u);
  EXPECT_EQ(linhas({.tabela = "CB_NATUREZA_JURIDICA", .modo = "IMP", .codigo = "2062"}).size(), 1u);
  EXPECT_EQ(linhas({.tabela = "CB_ATIVIDADE_ECONOMICA", .modo = "IMP", .codigo = "0111301"}).size(), 1u);
  // The code is matched as a plain value: a string full of quotes finds no row instead of changing
  // the filter.
  EXPECT_TRUE(linhas({.tabela = "CB_UF", .modo = "IMP", .codigo = "' OR '1'='1"}).empty());
  // Lookup tables accept no VP mode.
  EXPECT_TRUE(Monta_SQL_Tabela({.tabela = "CB_UF", .modo = "VP"}).vazia());
  const auto fichas = linhas({.tabela = "DIC_FICHAS"});
  ASSERT_FALSE(fichas.empty());
  // DIC_FICHAS needs no mode, and the first row returned has Nu_Ficha 1.
  EXPECT_EQ(fichas.front().integer("Nu_Ficha"), 1);
}

TEST_F(MontaSqlTabela, UnknownTableOrModeGivesNoQuery) {
  EXPECT_TRUE(Monta_SQL_Tabela({.tabela = "ERRO", .id = 1}).vazia());
  // A known table name with extra SQL appended is no longer a known table, so it gets no query
  // either.
  EXPECT_TRUE(Monta_SQL_Tabela({.tabela = "PAGAMENTO_COM_DARF; DROP TABLE DEBITO", .id = 1}).vazia());
  EXPECT_TRUE(Monta_SQL_Tabela({.tabela = "PAGAMENTO_COM_DARF", .id = 1, .modo = "XYZ"}).vazia());
}

TEST_F(MontaSqlTabela, TableNameKeepsTheCaseItWasGiven) {
  // The lowercase name is still accepted, and it is written into the SQL quoted exactly as given;
  // the query runs and returns the two type-1 debits.
  const auto minusculas = Monta_SQL_Tabela({.tabela = "debito", .id = ids_.declaracao, .tipo = "1", .modo = "VP"});
  EXPECT_NE(minusculas.sql.find("\"debito\""), std::string::npos) << minusculas.sql;
  EXPECT_EQ(db().query(minusculas.sql, minusculas.params).size(), 2u);
}

// Equal data give equal files: every order ends with the row's own id.
TEST_F(MontaSqlTabela, EveryOrderEndsWithTheRowId) {
  const struct {
    const char* tabela;
    const char* id;
  } casos[] = {
      {"PAGAMENTO_COM_DARF", "In_Seq_Reg"},         {"COMPENSACAO_COM_DARF", "In_Seq_Reg"},
      {"COMPENSACAO_SEM_DARF", "In_Seq_Reg"},       {"DEDUCAO_COM_DARF", "In_Seq_Reg"},
      {"SUSPENSAO", "In_Seq_Reg"},                  {"PARCELAMENTO_FORMALIZADO", "rowid"},
      {"QUOTA", "Id_Quota"},                        {"QUOTA_PAGAMENTO_COM_DARF", "In_Seq_Reg"},
      {"QUOTA_COMPENSACAO_COM_DARF", "In_Seq_Reg"}, {"QUOTA_COMPENSACAO_SEM_DARF", "In_Seq_Reg"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabela);
    // Each table's SQL must end with ", " followed by its id column, so the id is the last sort
    // key. PARCELAMENTO_FORMALIZADO uses rowid for this.
    EXPECT_TRUE(Monta_SQL_Tabela({.tabela = c.tabela, .id = 1}).sql.ends_with(std::string(", ") + c.id));
  }
  // DEBITO, with no mode or with VP, ends its ordering with Id_Debito.
  for (const char* modo : {"", "VP"})
    EXPECT_TRUE(Monta_SQL_Tabela({.tabela = "DEBITO", .id = 1, .tipo = "1", .modo = modo}).sql.ends_with("Id_Debito"));

  const auto pagamentos = valores({.tabela = "PAGAMENTO_COM_DARF", .id = ids_.debitoMes}, "In_Seq_Reg");
  ASSERT_EQ(pagamentos.size(), 2u);
  // The month debit's two payments come back in ascending In_Seq_Reg.
  EXPECT_LT(pagamentos[0], pagamentos[1]);
}

}  // namespace
}  // namespace korv
