/*
 * Exercises the database layer under the rest of the program. The schema is checked for
 * declaration identity, cascades, sequences, column positions and indexes; Row for forgiving
 * reads; Transaction for nesting as savepoints; kept statements for rebinding, failures, schema
 * changes, interleaved cursors and re-entrant use; and QuotedIdentifier for plain names.
 * BuildDatabase turns schema and TSV rows into a file and must report the file and line of a bad
 * cell. InstallDatabase copies a template into place or refreshes only its reference rows. Each
 * test opens its own database, so no state crosses tests.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/db/DatabaseBuilder.h"
#include "tests/support/BancoTeste.h"

namespace korv {
namespace {

using teste::BancoTeste;

// Inserts the smallest declaration the schema accepts, with a fixed month, situation and date.
// Operation 0 and no replaced id mean normal use. Returns the new row id.
std::int64_t NovaDeclaracao(Database& db, const std::string& cnpj, int operacao = 0, std::int64_t excluida = 0) {
  db.execute("INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg, In_Situacao_Especial, Da_Evento, In_Operacao, "
             "In_Decla_Excluida) VALUES (?, '202501', '0', '00000000', ?, ?)",
             {cnpj, operacao, excluida});
  return db.lastInsertId();
}

TEST(Esquema, DeclarationIdentityIsUniqueInNormalUse) {
  BancoTeste b;
  NovaDeclaracao(b.db(), "11222333000181");
  // A second declaration with the same fixed identity fields is refused.
  EXPECT_THROW(NovaDeclaracao(b.db(), "11222333000181"), ErroBanco);
}

TEST(Esquema, SameIdentityCoexistsWhileAReplacementIsUnderWay) {
  BancoTeste b;
  const auto antiga = NovaDeclaracao(b.db(), "11222333000181");
  // With operation 1 and the old id recorded, a row with the same identity is accepted next to the
  // old one.
  const auto nova = NovaDeclaracao(b.db(), "11222333000181", 1, antiga);
  // The old row can then be marked with its own operation value and the new id while both still
  // exist.
  EXPECT_NO_THROW(b.db().execute("UPDATE DECLARACAO SET In_Operacao = 999, In_Decla_Excluida = ? "
                                 "WHERE Id_Declaracao = ?",
                                 {nova, antiga}));
}

TEST(Esquema, DeletingADeclarationDeletesEverythingBelowIt) {
  BancoTeste b;
  auto& db = b.db();
  const auto id = NovaDeclaracao(db, "11222333000181");
  db.execute("INSERT INTO REPRESENTANTE_RESPONSAVEL (Id_Declaracao) VALUES (?)", {id});
  db.execute("INSERT INTO DEBITO (Id_Declaracao, In_Grupo_Tributo) VALUES (?, '01')", {id});
  const auto debito = db.lastInsertId();
  db.execute("INSERT INTO QUOTA (Id_Debito, Nu_Quota) VALUES (?, 1)", {debito});
  const auto quota = db.lastInsertId();
  db.execute("INSERT INTO PAGAMENTO_COM_DARF (Id_Debito, Va_Pago_Debito) VALUES (?, 10000)", {debito});
  db.execute("INSERT INTO QUOTA_COMPENSACAO_SEM_DARF (Id_Quota) VALUES (?)", {quota});
  db.execute("INSERT INTO PARCELAMENTO_FORMALIZADO (Id_Debito) VALUES (?)", {debito});
  db.execute("INSERT INTO Chaves_TXT (Co_Chave, Id_Declaracao) VALUES ('R01', ?)", {id});

  // One DELETE on the declaration must empty every level below it, including quota credits two
  // levels down and Chaves_TXT.
  db.execute("DELETE FROM DECLARACAO WHERE Id_Declaracao = ?", {id});
  for (const char* tabela : {"REPRESENTANTE_RESPONSAVEL", "DEBITO", "QUOTA", "PAGAMENTO_COM_DARF",
                             "QUOTA_COMPENSACAO_SEM_DARF", "PARCELAMENTO_FORMALIZADO", "Chaves_TXT"}) {
    SCOPED_TRACE(tabela);
    EXPECT_EQ(db.first(std::string("SELECT COUNT(*) AS n FROM ") + tabela)->integer("n"), 0);
  }
}

TEST(Esquema, CreditSequenceFollowsInsertionOrder) {
  BancoTeste b;
  auto& db = b.db();
  const auto id = NovaDeclaracao(db, "11222333000181");
  db.execute("INSERT INTO DEBITO (Id_Declaracao, In_Grupo_Tributo) VALUES (?, '01')", {id});
  const auto debito = db.lastInsertId();
  // Three inserts must get increasing In_Seq_Reg values in rowid order.
  for (int i = 0; i < 3; ++i) db.execute("INSERT INTO SUSPENSAO (Id_Debito) VALUES (?)", {debito});
  const auto rows = db.query("SELECT In_Seq_Reg FROM SUSPENSAO ORDER BY rowid");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_LT(rows[0].integer("In_Seq_Reg"), rows[1].integer("In_Seq_Reg"));
  EXPECT_LT(rows[1].integer("In_Seq_Reg"), rows[2].integer("In_Seq_Reg"));
}

TEST(Esquema, DeclarationColumnsKeepTheirPositions) {
  BancoTeste b;
  const auto colunas = b.db().columns("DECLARACAO");
  ASSERT_GE(colunas.size(), 4u);
  EXPECT_EQ(colunas.front().name, "Id_Declaracao");
  const auto n = colunas.size();
  // The last three columns of DECLARACAO keep their names and places, and In_Operacao keeps its
  // declared type.
  EXPECT_EQ(colunas[n - 3].name, "In_Importacao");
  EXPECT_EQ(colunas[n - 2].name, "In_Operacao");
  EXPECT_EQ(colunas[n - 2].declaredType, "SMALLINT");
  EXPECT_EQ(colunas[n - 1].name, "In_Decla_Excluida");
  EXPECT_EQ(colunas[1].declaredType, "TEXT");
  // The second column, the CNPJ, is declared TEXT with size 14.
  EXPECT_EQ(colunas[1].size, 14);
  EXPECT_EQ(b.db().columns("REPRESENTANTE_RESPONSAVEL").front().name, "Id_Declaracao");
}

TEST(Linha, ReadsForgivinglyAndByAnyCase) {
  BancoTeste b;
  const auto r = b.db().first("SELECT NULL AS Va_Debito, NULL AS No_Nome, '  x ' AS Co_X, 12345 AS Va_Y, "
                              "'007' AS In_Z");
  ASSERT_TRUE(r);
  // A NULL reads as an empty Money or empty text, and column names match in any case.
  EXPECT_EQ(r->money("va_debito"), Money());
  EXPECT_EQ(r->text("NO_NOME"), "");
  EXPECT_EQ(r->trimmed("co_x"), "x");
  // The integer 12345 read as money formats as "1,23".
  EXPECT_EQ(r->money("Va_Y").format(), "1,23");
  // Text keeps its leading zeros.
  EXPECT_EQ(r->text("In_Z"), "007");
  // Only a missing column throws.
  EXPECT_THROW(r->text("Inexistente"), ErroBanco);
}

TEST(Transacao, RollsBackUnlessCommitted) {
  BancoTeste b;
  {
    Transaction tx(b.db());
    // The Transaction goes out of scope without commit, so the insert is rolled back.
    NovaDeclaracao(b.db(), "11222333000181");
  }
  EXPECT_EQ(b.db().first("SELECT COUNT(*) AS n FROM DECLARACAO")->integer("n"), 0);
  {
    Transaction tx(b.db());
    NovaDeclaracao(b.db(), "11222333000181");
    tx.commit();
  }
  EXPECT_EQ(b.db().first("SELECT COUNT(*) AS n FROM DECLARACAO")->integer("n"), 1);
}

std::set<std::string> Cnpjs(const Database& db) {
  std::set<std::string> cnpjs;
  for (const auto& r : db.query("SELECT Nu_CNPJ FROM DECLARACAO")) cnpjs.insert(r.text("Nu_CNPJ"));
  return cnpjs;
}

TEST(Transacao, AnInnerOneIsASavepointOfTheOuter) {
  // The inner commit keeps its row only if the outer transaction also commits. An outer rollback
  // removes both rows.
  struct Caso {
    const char* nome;
    bool internaConfirma;
    bool externaConfirma;
    std::set<std::string> ficam;
  } casos[] = {
      {"both commit", true, true, {"11111111000191", "22222222000191"}},
      {"inner rolled back, outer kept", false, true, {"11111111000191"}},
      {"outer rolled back takes the committed inner", true, false, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    BancoTeste b;
    {
      Transaction externa(b.db());
      NovaDeclaracao(b.db(), "11111111000191");
      {
        Transaction interna(b.db());
        NovaDeclaracao(b.db(), "22222222000191");
        if (c.internaConfirma) interna.commit();
      }
      if (c.externaConfirma) externa.commit();
    }
    EXPECT_EQ(Cnpjs(b.db()), c.ficam);
  }
}

TEST(Transacao, AFailedInnerWriterLeavesTheOuterUsable) {
  BancoTeste b;
  {
    Transaction externa(b.db());
    NovaDeclaracao(b.db(), "11111111000191");
    try {
      // The exception unwinds the inner transaction. The second CNPJ, inserted before the failure,
      // goes with it, and the outer transaction stays open.
      Transaction interna(b.db());
      NovaDeclaracao(b.db(), "22222222000191");
      NovaDeclaracao(b.db(), "11111111000191");  // same identity: refused
      interna.commit();
      FAIL() << "a repeated identity was stored";
    } catch (const ErroBanco&) {
    }
    // The outer transaction still accepts writes and commits the first and third rows.
    NovaDeclaracao(b.db(), "33333333000191");
    externa.commit();
  }
  EXPECT_EQ(Cnpjs(b.db()), (std::set<std::string>{"11111111000191", "33333333000191"}));
}

TEST(Instrucoes, AKeptStatementAnswersEachUseWithItsOwnValues) {
  BancoTeste b;
  auto& db = b.db();
  const auto um = NovaDeclaracao(db, "11111111000191");
  const auto dois = NovaDeclaracao(db, "22222222000191");
  const char* sql = "SELECT Id_Declaracao FROM DECLARACAO WHERE Nu_CNPJ = ?";
  for (int volta = 0; volta < 2; ++volta) {
    // The same SQL text with different bindings returns each call's own row, in either order and
    // on each round.
    EXPECT_EQ(db.first(sql, {"22222222000191"})->integer("Id_Declaracao"), dois);
    EXPECT_EQ(db.first(sql, {"11111111000191"})->integer("Id_Declaracao"), um);
    // No match yields an empty result, which tests as false.
    EXPECT_FALSE(db.first(sql, {"99999999000191"}));
  }
  // A value left out of a later use is NULL, not the earlier one.
  db.first("SELECT ? AS a, ? AS b", {1, 2});
  EXPECT_TRUE(db.first("SELECT ? AS a, ? AS b", {3})->isNull("b"));
}

TEST(Instrucoes, AFailedStatementLeavesNoLockAndStaysUsable) {
  BancoTeste b;
  auto& db = b.db();
  const char* insere = "INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg, In_Situacao_Especial, Da_Evento) "
                       "VALUES (?, '202501', '0', '00000000')";
  db.execute(insere, {"11111111000191"});
  EXPECT_THROW(db.execute(insere, {"11111111000191"}), ErroBanco);
  // A second connection to the same file can begin and commit a transaction, which shows the
  // failed insert left no lock behind.
  Database outra(b.arquivo(), Database::Mode::ReadWrite);
  EXPECT_NO_THROW(Transaction(outra).commit());
  // The connection whose insert failed still inserts and reports one changed row.
  EXPECT_EQ(db.execute(insere, {"22222222000191"}), 1);
  EXPECT_EQ(Cnpjs(db), (std::set<std::string>{"11111111000191", "22222222000191"}));
}

TEST(Instrucoes, AKeptStatementFollowsTheTableItReads) {
  BancoTeste b;
  auto& db = b.db();
  db.execute("CREATE TABLE t (a INTEGER)");
  db.execute("INSERT INTO t VALUES (1)");
  const char* todas = "SELECT * FROM t";
  EXPECT_EQ(db.first(todas)->size(), 1u);
  // After ALTER TABLE, the same SELECT text sees the new column and its default.
  db.execute("ALTER TABLE t ADD COLUMN b TEXT DEFAULT 'x'");
  const auto linha = db.first(todas);
  ASSERT_EQ(linha->size(), 2u);
  EXPECT_EQ(linha->text("b"), "x");
  EXPECT_NO_THROW(db.execute("DROP TABLE t"));
  // Once the table is dropped, reusing the kept text throws instead of reading stale rows.
  EXPECT_THROW(db.first(todas), ErroBanco);
}

// One row is refilled while stepping: a value never leaks into the next row,
// whatever type each row holds in that column.
TEST(Instrucoes, RowsReadOneByOneKeepEachRowsOwnValues) {
  BancoTeste b;
  auto& db = b.db();
  db.execute("CREATE TABLE t (n INTEGER PRIMARY KEY, v)");
  // A long text is followed by NULL, an integer, a short text and a real, so a value left in the
  // reused row from the previous step would show.
  db.execute("INSERT INTO t (v) VALUES ('um texto longo o bastante'), (NULL), (7), ('b'), (2.5)");
  std::vector<std::string> vistos;
  // each hands every row to the callback in turn. query then keeps all five rows apart.
  db.each("SELECT v FROM t ORDER BY n", {}, [&](const Row& r) { vistos.push_back(r.isNull("v") ? "NULL" : r.text("v")); });
  EXPECT_EQ(vistos, (std::vector<std::string>{"um texto longo o bastante", "NULL", "7", "b", "2.5"}));
  const auto linhas = db.query("SELECT v FROM t ORDER BY n");
  ASSERT_EQ(linhas.size(), 5u);
  EXPECT_EQ(linhas[0].text("v"), "um texto longo o bastante");
  EXPECT_TRUE(linhas[1].isNull("v"));
  EXPECT_EQ(linhas[3].text("v"), "b");
}

TEST(Instrucoes, CursorsStepSideBySideWithTheirOwnValues) {
  BancoTeste b;
  auto& db = b.db();
  db.execute("CREATE TABLE t (n INTEGER PRIMARY KEY, k TEXT)");
  db.execute("INSERT INTO t (k) VALUES ('a'), ('b'), ('a'), ('b')");
  // The key is taken by value, so the bound text outlives the string built at the call.
  const auto le = [&](std::string chave) { return db.cursor("SELECT n FROM t WHERE k = ? ORDER BY n", {chave}); };
  // The values bound outlive the texts they came from, and one kept
  // statement serves both cursors at once.
  auto a = le(std::string("a"));
  auto bs = le(std::string("b"));
  std::vector<std::int64_t> vistos;
  // The two cursors alternate: a yields 1 and 3, and bs yields 2 and 4, so vistos reads 1, 2, 3,
  // 4.
  while (const Row* ra = a.next()) {
    vistos.push_back(ra->integer("n"));
    if (const Row* rb = bs.next()) vistos.push_back(rb->integer("n"));
  }
  // A finished cursor keeps returning nullptr.
  EXPECT_EQ(a.next(), nullptr);
  EXPECT_EQ(vistos, (std::vector<std::int64_t>{1, 2, 3, 4}));
}

// A SQL function that runs its own statement again while that statement is
// still stepping: f(n) = n + f(n - 1), f(0) = 0.
void SomaAteZero(sqlite3_context* contexto, int, sqlite3_value** argumentos) {
  // The Database pointer comes back from the user data given at registration.
  auto& db = *static_cast<Database*>(sqlite3_user_data(contexto));
  const auto n = sqlite3_value_int64(argumentos[0]);
  // Base case. For example, f(4) = 4 + 3 + 2 + 1 + 0 = 10.
  if (n == 0) return sqlite3_result_int64(contexto, 0);
  try {
    // Runs the same SQL text again while the outer use of it is still stepping, so the database
    // must use a second statement.
    const auto abaixo = db.first("SELECT soma_ate_zero(?) AS n", {static_cast<long long>(n - 1)});
    sqlite3_result_int64(contexto, n + abaixo->integer("n"));
  } catch (const ErroBanco& e) {
    // A database error becomes a SQL error of the outer call instead of an exception crossing
    // SQLite.
    sqlite3_result_error(contexto, e.what(), -1);
  }
}

TEST(Instrucoes, AStatementUsedWhileItRunsGetsASecondCopy) {
  BancoTeste b;
  auto& db = b.db();
  // Registers the one-argument function with the database as user data.
  ASSERT_EQ(sqlite3_create_function(db.handle(), "soma_ate_zero", 1, SQLITE_UTF8, &db, SomaAteZero, nullptr,
                                    nullptr),
            SQLITE_OK);
  EXPECT_EQ(db.first("SELECT soma_ate_zero(?) AS n", {4})->integer("n"), 10);
  EXPECT_EQ(db.first("SELECT soma_ate_zero(?) AS n", {3})->integer("n"), 6);
}

// Every table a cascade or a look-up by declaration reaches is searched by
// index, so deleting declarations does not scan growing tables.
TEST(Esquema, CascadesAndLookUpsByDeclarationUseAnIndex) {
  BancoTeste b;
  auto& db = b.db();
  // Table and condition.
  std::vector<std::pair<std::string, std::string>> buscas = {
      {"ERRO", "Id_Declaracao = ?"},
      {"Chaves_TXT", "Id_Declaracao = ? AND Co_Chave = ?"},
  };
  for (const auto& t : db.query("SELECT name FROM sqlite_master WHERE type = 'table'"))
    for (const auto& fk : db.query("SELECT \"from\" AS coluna FROM pragma_foreign_key_list(?) "
                                   "WHERE \"table\" IN ('DECLARACAO', 'DEBITO', 'QUOTA')",
                                   {t.text("name")}))
      buscas.emplace_back(t.text("name"), QuotedIdentifier(fk.text("coluna")) + " = ?");
  for (const auto& [tabela, condicao] : buscas) {
    SCOPED_TRACE(tabela + ": " + condicao);
    for (const auto& passo :
         db.query("EXPLAIN QUERY PLAN SELECT 1 FROM " + QuotedIdentifier(tabela) + " WHERE " + condicao))
      EXPECT_EQ(passo.text("detail").rfind("SCAN", 0), std::string::npos) << passo.text("detail");
  }
}

TEST(Identificadores, OnlyPlainNamesReachStatementText) {
  // Non-ASCII letters are accepted and wrapped in double quotes.
  EXPECT_EQ(QuotedIdentifier("In_Balanço_Redução"), "\"In_Balanço_Redução\"");
  // Empty names, semicolons, quotes, spaces and comment dashes are refused with ErroBanco.
  for (const char* ruim : {"", "DEBITO; DROP TABLE x", "a\"b", "x y", "t--"}) {
    SCOPED_TRACE(ruim);
    EXPECT_THROW(QuotedIdentifier(ruim), ErroBanco);
  }
}

TEST(Construcao, MalformedRowNamesItsFileAndLine) {
  const auto pasta = teste::PastaTemporaria("linhas");
  std::filesystem::create_directories(pasta / "rows");
  std::ofstream(pasta / "rows/CB_UF.tsv") << "# comentário\nCo_UF\tNo_UF\nSP\tSão Paulo\nRJ\n";
  const std::filesystem::path fonte = KORV_SOURCE_DIR;
  try {
    BuildDatabase(fonte / "data/schema.sql", pasta / "rows", pasta / "x.mdb");
    FAIL() << "a row with a missing cell was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("CB_UF.tsv:4"), std::string::npos) << e.what();
  }
  // A failed build leaves no database file behind.
  EXPECT_FALSE(std::filesystem::exists(pasta / "x.mdb"));
}

TEST(Construcao, ANumberCellIsDecimalDigitsInRange) {
  const auto pasta = teste::PastaTemporaria("numeros");
  std::filesystem::create_directories(pasta / "rows");
  const std::filesystem::path fonte = KORV_SOURCE_DIR;
  for (const char* ruim : {"0x1", "12abc", "1.5", "99999999999999999999", " 7"}) {
    SCOPED_TRACE(ruim);
    std::ofstream(pasta / "rows/DIC_SIMBOLO.tsv") << "Co_Simbolo\tNo_Simbolo\n1\tA\n" << ruim << "\tB\n";
    try {
      BuildDatabase(fonte / "data/schema.sql", pasta / "rows", pasta / "x.mdb");
      ADD_FAILURE() << "a malformed number was loaded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("DIC_SIMBOLO.tsv:3"), std::string::npos) << e.what();
    }
  }
  // The folder is removed after the last case.
  std::filesystem::remove_all(pasta);
}

// Each test builds a fresh template. alvo is where the install puts the working database.
class Instalacao : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = teste::PastaTemporaria("instala");
    teste::ConstroiBanco(modelo());
  }
  std::filesystem::path modelo() const { return pasta_ / "modelo.mdb"; }
  std::filesystem::path alvo() const { return pasta_ / "KORVMensal38.mdb"; }
  std::filesystem::path pasta_;
};

TEST_F(Instalacao, AFolderWithoutDatabaseReceivesTheTemplate) {
  EXPECT_EQ(InstallDatabase(modelo(), alvo()), InstallResult::Created);
  Database db(alvo(), Database::Mode::ReadOnly);
  EXPECT_TRUE(db.first("SELECT * FROM HEADER"));
}

TEST_F(Instalacao, ReinstallingRefreshesReferenceRowsAndKeepsTheUsersWork) {
  InstallDatabase(modelo(), alvo());
  {
    // The inner scope closes the connection before the template is changed and installed again.
    Database db(alvo(), Database::Mode::ReadWrite);
    // The user's work: a declaration and a user tax code, along with a reference table emptied, an
    // index dropped and a column dropped.
    NovaDeclaracao(db, "11222333000181");
    db.execute("INSERT INTO TRIBUTO (Co_Receita, In_Grupo_Tributo, No_Receita, In_QEL) "
               "VALUES ('999901', '01', 'Código do usuário', '1')");
    db.execute("DELETE FROM CB_UF");
    db.execute("DROP INDEX Chaves_TXT_Declaracao");  // as made by an earlier release
    db.execute("ALTER TABLE DIC_FICHAS DROP COLUMN Nu_Seq_Apresentacao");
  }
  {
    Database m(modelo(), Database::Mode::ReadWrite);
    // A new reference row added only to the template.
    m.execute("INSERT INTO CB_UF (Co_UF, No_UF) VALUES ('ZZ', 'Nova')");
  }
  EXPECT_EQ(InstallDatabase(modelo(), alvo()), InstallResult::Refreshed);
  Database db(alvo(), Database::Mode::ReadOnly);
  EXPECT_EQ(db.first("SELECT COUNT(*) AS n FROM DECLARACAO")->integer("n"), 1);
  // The refresh keeps the user's rows, reloads CB_UF from the template with the new row, and
  // restores the index and the dropped column with their values.
  EXPECT_TRUE(db.first("SELECT 1 FROM TRIBUTO WHERE Co_Receita = '999901'"));
  EXPECT_TRUE(db.first("SELECT 1 FROM CB_UF WHERE Co_UF = 'ZZ'"));
  EXPECT_TRUE(db.first("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'Chaves_TXT_Declaracao'"));
  EXPECT_TRUE(db.first("SELECT 1 FROM DIC_FICHAS WHERE Nu_Seq_Apresentacao = 10"));
}

TEST_F(Instalacao, ADatabaseOfAnotherVersionIsLeftAlone) {
  InstallDatabase(modelo(), alvo());
  {
    Database db(alvo(), Database::Mode::ReadWrite);
    // A target whose HEADER names another version.
    db.execute("UPDATE HEADER SET Versao = 'KORVM3.7370'");
    db.execute("DELETE FROM CB_UF");
  }
  EXPECT_EQ(InstallDatabase(modelo(), alvo()), InstallResult::OtherVersion);
  Database db(alvo(), Database::Mode::ReadOnly);
  // CB_UF stays empty, so nothing was refreshed.
  EXPECT_FALSE(db.first("SELECT 1 FROM CB_UF"));
}

TEST_F(Instalacao, ReferenceRowsThatBreakARelationAreNotInstalled) {
  InstallDatabase(modelo(), alvo());
  {
    Database m(modelo(), Database::Mode::ReadWrite);
    // With foreign keys off, the template can take a row whose Nu_Pasta 42 breaks a relation.
    m.execute("PRAGMA foreign_keys = OFF");
    m.execute("INSERT INTO DIC_FICHAS (Nu_Ficha, Nu_Pasta) VALUES (99, 42)");
    m.execute("DELETE FROM CB_UF");
  }
  EXPECT_THROW(InstallDatabase(modelo(), alvo()), ErroBanco);
  Database db(alvo(), Database::Mode::ReadOnly);
  // The install fails as a whole: the bad row is not copied, and the old CB_UF rows are still
  // there.
  EXPECT_FALSE(db.first("SELECT 1 FROM DIC_FICHAS WHERE Nu_Ficha = 99"));
  EXPECT_TRUE(db.first("SELECT 1 FROM CB_UF"));
}

}  // namespace
}  // namespace korv
