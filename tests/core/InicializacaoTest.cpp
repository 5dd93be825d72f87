/*
 * Tests program start-up and the recovery of half-finished declaration replacements, using a
 * temporary program folder and a test database. The PastaPrograma fixture builds a complete
 * folder, starts the program through IniciaPrograma with a fake user interface and a configurable
 * test machine, and reads back the message boxes the fake recorded. Each test breaks one thing in
 * the folder, the machine or the database, then checks whether start-up returned a program and
 * which boxes it showed. The Recuperacao fixture writes DECLARACAO and DEBITO rows in the states
 * an interrupted import leaves behind and checks what RecuperaOperacoesInterrompidas keeps or
 * deletes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/inicio/Inicializacao.h"
#include "core/inicio/Recuperacao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/PastaPrograma.h"
#include "tests/support/SemPermissao.h"

namespace korv {
namespace {

namespace fs = std::filesystem;

// A complete program folder, as the build lays it out.
class PastaPrograma : public ::testing::Test {
 protected:
  // Each test gets its own folder, so files removed or a database edited by one test do not reach
  // the next.
  void SetUp() override {
    dir = teste::PastaTemporaria("programa");
    teste::CriaPastaPrograma(dir);
  }
  // Resets the process working directory to the system temporary folder, so a directory change
  // made during the test does not outlive it.
  void TearDown() override { fs::current_path(fs::temp_directory_path()); }

  // Every call starts a new program on the same folder, interface and machine, so boxes from
  // several starts pile up in ui.caixas until a test clears them.
  std::unique_ptr<Programa> inicia() { return IniciaPrograma(dir, ui, maquina); }
  // Opens the database directly in read-write mode, outside start-up, so tests can spoil it or
  // read it back.
  Database banco() { return Database(dir / kArquivoBanco, Database::Mode::ReadWrite); }
  // Builds the expected text of a message code from the folder's own database, using a separate
  // silent interface so the lookup adds no box to ui.
  std::string mensagem(const char* codigo) {
    const auto db = banco();
    teste::FakeUserInterface mudo;
    return Mensagens(db, mudo).MontaMensagem(codigo);
  }
  // Collects the box texts, mainly to print them when an assertion fails.
  std::vector<std::string> textos() const {
    std::vector<std::string> out;
    for (const auto& c : ui.caixas) out.push_back(c.texto);
    return out;
  }

  fs::path dir;
  teste::FakeUserInterface ui;
  teste::MaquinaTeste maquina;
};

// A clean start shows no box at all. The month table holds December at index 0 and January at
// index 13, both padded with leading spaces.
TEST_F(PastaPrograma, StartsAndSetsUpTheSharedState) {
  const auto p = inicia();
  ASSERT_TRUE(p) << ::testing::PrintToString(textos());
  EXPECT_TRUE(ui.caixas.empty()) << ::testing::PrintToString(textos());
  EXPECT_EQ(p->estado.anoExercicio, "2025");
  EXPECT_TRUE(fs::is_directory(dir / "Declaracoes Gravadas"));
  EXPECT_EQ(p->estado.codigosGrupo.size(), 14u);
  EXPECT_EQ(p->mensagens.modoInteracao(), ModoInteracao::Edicao);
  EXPECT_EQ(TabelaMeses()[0], " Dezembro");
  EXPECT_EQ(TabelaMeses()[13], "  Janeiro");
}

// The first program is kept alive in primeira, so its session is still open when the second start
// runs. The refusal is the only box shown.
TEST_F(PastaPrograma, ASecondInstanceIsRefused) {
  const auto primeira = inicia();
  ASSERT_TRUE(primeira);
  EXPECT_FALSE(inicia());
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].texto, "Já existe uma seção aberta para o aplicativo. ");
  EXPECT_EQ(ui.caixas[0].titulo, "KORV Mensal 3.8  - Declaração de Débitos e Créditos Tributários Federais.");
}

// Both regional faults are reported, one box each, before start-up ends; it does not stop at the
// first one.
TEST_F(PastaPrograma, BrokenRegionalSettingsShowEveryMessageThenEnd) {
  maquina.regional.moedaDecimal = ".";
  maquina.regional.dataSeparador = "-";
  maquina.regional.dataFormatoCurto = "dd-MM-yyyy";
  EXPECT_FALSE(inicia());
  ASSERT_EQ(ui.caixas.size(), 2u);
  EXPECT_NE(ui.caixas[0].texto.find("na guia Moeda"), std::string::npos);
  EXPECT_NE(ui.caixas[1].texto.find("na guia Data"), std::string::npos);
}

// The second half clears the missing font, so only the removed help file can end the start. Its
// message carries the file's full path.
TEST_F(PastaPrograma, MissingFontOrHelpFileEnds) {
  maquina.fonteAusente = "MS Sans Serif";
  EXPECT_FALSE(inicia());
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_NE(ui.caixas[0].texto.find("instale a fonte 'MS Sans Serif'"), std::string::npos);

  maquina.fonteAusente.clear();
  ui.caixas.clear();
  fs::remove(dir / kArquivoAjuda);
  EXPECT_FALSE(inicia());
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].texto, "Reinstale o Programa KORV Mensal 3.8\nArquivo do sistema, " +
                                    (dir / kArquivoAjuda).string() + " não encontrado. Sistema corrompido.");
}

// A width of 640 is below 800 x 600, which gives one warning box, but the program still starts.
TEST_F(PastaPrograma, ASmallScreenIsOnlyAWarning) {
  maquina.largura = 640;
  EXPECT_TRUE(inicia());
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_NE(ui.caixas[0].texto.find("800 x 600"), std::string::npos);
}

// The last check confirms that start-up does not create an empty database in place of the missing
// one.
TEST_F(PastaPrograma, AMissingDatabaseEndsWithAClearMessage) {
  fs::remove(dir / kArquivoBanco);
  EXPECT_FALSE(inicia());
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_NE(ui.caixas[0].texto.find("não foi encontrado"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / kArquivoBanco));
}

// The expected text is message 998007, read from the same database.
TEST_F(PastaPrograma, AnOlderVersionKeyEnds) {
  banco().execute("UPDATE HEADER SET Versao = 'KORVM3.7370'");
  EXPECT_FALSE(inicia());
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].texto, mensagem("998007"));
}

// At least two boxes appear: the first names the missing workgroup file and the last is message
// 998007.
TEST_F(PastaPrograma, AMissingWorkgroupFileIsNamedAndNoSessionOpens) {
  fs::remove(dir / kArquivoGrupoTrabalho);
  EXPECT_FALSE(inicia());
  const auto t = textos();
  ASSERT_GE(t.size(), 2u);
  EXPECT_NE(t.front().find((dir / kArquivoGrupoTrabalho).string()), std::string::npos);
  EXPECT_EQ(t.back(), mensagem("998007"));
}

// Deleting a table's rows leaves free pages for compaction to reclaim. The "Nw" file stands in for
// the copy left by an interrupted compaction. After start-up that copy is gone, the file is no
// larger, and the one declaration is still there.
TEST_F(PastaPrograma, CompactionReplacesALeftoverCopyAndKeepsTheData) {
  {
    auto db = banco();
    db.execute("INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg) VALUES ('11222333000181', '202501')");
    db.execute("DELETE FROM CB_ATIVIDADE_ECONOMICA");  // free pages to reclaim
  }
  std::ofstream(dir / ("Nw" + std::string(kArquivoBanco))) << "sobra de uma compactação interrompida";
  const auto antes = fs::file_size(dir / kArquivoBanco);
  const auto p = inicia();
  ASSERT_TRUE(p);
  EXPECT_FALSE(fs::exists(dir / ("Nw" + std::string(kArquivoBanco))));
  EXPECT_LE(fs::file_size(dir / kArquivoBanco), antes);
  EXPECT_EQ(ContaDeclaracoes(p->db), 1);
}

// Overwrites quantos bytes with 0xFF starting at offset inicio. Opening with both in and out keeps
// the rest of the file and its size.
void Zera(const fs::path& arquivo, std::streamoff inicio, std::size_t quantos) {
  std::fstream f(arquivo, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(inicio);
  f.write(std::string(quantos, '\xff').data(), static_cast<std::streamsize>(quantos));
}

// Each way the database can be unusable ends the start with one box that
// names the file and the real cause, and touches nothing.
TEST_F(PastaPrograma, AnUnusableDatabaseIsOneBoxNamingTheRealCause) {
  // Each case pairs a name, a function that spoils the database file, and a piece of text the
  // single box must contain.
  const struct {
    const char* nome;
    void (*estraga)(const fs::path& banco);
    const char* texto;
  } casos[] = {
      {"overwritten header", [](const fs::path& b) { Zera(b, 0, 100); },
       "não é um banco de dados do KORV Mensal 3.8 ou está danificado"},
      {"broken first page", [](const fs::path& b) { Zera(b, 100, 8); },  // past the header, into the cell pointers
       "não é um banco de dados do KORV Mensal 3.8 ou está danificado"},
      {"truncated", [](const fs::path& b) { fs::resize_file(b, fs::file_size(b) / 2); },
       "não é um banco de dados do KORV Mensal 3.8 ou está danificado"},
      {"empty", [](const fs::path& b) { fs::resize_file(b, 0); }, "(o arquivo está vazio)"},
      {"no HEADER row", [](const fs::path& b) { Database(b, Database::Mode::ReadWrite).execute("DELETE FROM HEADER"); },
       "não tem o registro da sua versão"},
  };
  // The folder is rebuilt from scratch for each case, so one spoiled file never leaks into the
  // next case.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(dir);
    fs::create_directories(dir);
    teste::CriaPastaPrograma(dir);
    const auto banco = dir / kArquivoBanco;
    c.estraga(banco);
    const auto antes = fs::file_size(banco);
    ui.caixas.clear();
    EXPECT_FALSE(inicia());
    ASSERT_EQ(ui.caixas.size(), 1u) << ::testing::PrintToString(textos());
    EXPECT_NE(ui.caixas[0].texto.find(c.texto), std::string::npos) << ui.caixas[0].texto;
    EXPECT_NE(ui.caixas[0].texto.find(banco.string()), std::string::npos) << ui.caixas[0].texto;
    // The message table cannot be read from a broken database, so the box must not fall back to
    // the "message not available" text.
    EXPECT_EQ(ui.caixas[0].texto.find("Mensagem não disponível"), std::string::npos);
    // The size is compared with the size after spoiling, which shows that start-up neither rewrote
    // nor compacted the file.
    EXPECT_EQ(fs::file_size(banco), antes);
  }
}

// A second connection holds an exclusive transaction. The start must report the lock and must not
// suggest a restore. Once the lock is released by ROLLBACK, the program starts normally.
TEST_F(PastaPrograma, ALockedDatabaseIsBusyNotAnotherVersionNorDamaged) {
  Database outro(dir / kArquivoBanco, Database::Mode::ReadWrite);
  outro.execute("BEGIN EXCLUSIVE");
  EXPECT_FALSE(inicia());
  ASSERT_EQ(ui.caixas.size(), 1u) << ::testing::PrintToString(textos());
  EXPECT_NE(ui.caixas[0].texto.find("está bloqueado por outro programa"), std::string::npos) << ui.caixas[0].texto;
  EXPECT_EQ(ui.caixas[0].texto.find("Restaure"), std::string::npos);
  outro.execute("ROLLBACK");
  ui.caixas.clear();
  EXPECT_TRUE(inicia()) << ::testing::PrintToString(textos());
}

// Write permission is removed from the folder. The lambda returns "iniciou" if the program
// started, followed by "|" and the text of each box. The first check requires the string to begin
// with the permission box, which rules out a start. The second check allows no further box.
TEST_F(PastaPrograma, AReadOnlyFolderIsAMatterOfPermissionNotASecondCopy) {
  fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const auto caixas = teste::RodaSemPermissao([&] {
    const bool iniciou = inicia() != nullptr;
    std::string out = iniciou ? "iniciou" : "";
    for (const auto& c : ui.caixas) out += "|" + c.texto;
    return out;
  });
  // Gives the owner write access again so the folder can be removed and rebuilt later.
  fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(caixas.rfind("|Sem permissão para ler e gravar " + dir.string(), 0), 0u) << caixas;
  EXPECT_EQ(caixas.find('|', 1), std::string::npos) << caixas;
}

// A single malformed line in the workgroup file must end the start with one box naming that file.
TEST_F(PastaPrograma, ADamagedAccountsFileEndsWithAMessageNotACrash) {
  std::ofstream(dir / kArquivoGrupoTrabalho) << "MANUT001:sal:0x10:00\n";
  EXPECT_FALSE(inicia());
  ASSERT_EQ(ui.caixas.size(), 1u) << ::testing::PrintToString(textos());
  EXPECT_NE(ui.caixas[0].texto.find((dir / kArquivoGrupoTrabalho).string()), std::string::npos);
}

// Recovery of a replacement that stopped half way.
class Recuperacao : public ::testing::Test {
 protected:
  // Every call uses the same CNPJ and period, so rows differ only in In_Operacao and
  // In_Decla_Excluida. The tests rely on a second row with both set to 0 being refused with
  // ErroBanco.
  std::int64_t declaracao(int operacao, std::int64_t excluida) {
    b.db().execute("INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg, In_Operacao, In_Decla_Excluida) "
                   "VALUES ('11222333000181', '202501', ?, ?)",
                   {operacao, excluida});
    return b.db().lastInsertId();
  }
  std::int64_t debitoDe(std::int64_t id) {
    b.db().execute("INSERT INTO DEBITO (Id_Declaracao, In_Grupo_Tributo) VALUES (?, '01')", {id});
    return b.db().lastInsertId();
  }
  // Returns (-1, -1) once the row has been deleted.
  std::pair<int, std::int64_t> estadoDe(std::int64_t id) {
    const auto r = b.db().first("SELECT In_Operacao, In_Decla_Excluida FROM DECLARACAO WHERE Id_Declaracao = ?", {id});
    if (!r) return {-1, -1};
    return {static_cast<int>(r->integer("In_Operacao")), r->integer("In_Decla_Excluida")};
  }
  teste::BancoTeste b;
};

// Here the old declaration is marked 999 and points at the new one, while the new one still has
// operation 1. Recovery deletes the new row together with its debit and puts the old row back to
// (0, 0).
TEST_F(Recuperacao, AnImportStoppedWhileWritingLeavesTheOldDeclarationInUse) {
  const auto antiga = declaracao(0, 0);
  const auto nova = declaracao(1, antiga);
  b.db().execute("UPDATE DECLARACAO SET In_Operacao = 999, In_Decla_Excluida = ? WHERE Id_Declaracao = ?",
                 {nova, antiga});
  debitoDe(nova);
  RecuperaOperacoesInterrompidas(b.db());
  EXPECT_EQ(estadoDe(nova).first, -1);
  EXPECT_EQ(estadoDe(antiga), std::make_pair(0, std::int64_t{0}));
  EXPECT_EQ(b.db().first("SELECT COUNT(*) AS n FROM DEBITO")->integer("n"), 0);
  // The identity is protected again: a duplicate is refused.
  EXPECT_THROW(declaracao(0, 0), ErroBanco);
}

// Here the new row has reached operation 2, so the import is treated as finished. Recovery deletes
// the old row and its debit, and the new row becomes (0, 0).
TEST_F(Recuperacao, AFinishedImportDeletesTheReplacedDeclarationAndReturnsToNormal) {
  const auto antiga = declaracao(0, 0);
  const auto debitoAntigo = debitoDe(antiga);
  const auto nova = declaracao(1, antiga);
  b.db().execute("UPDATE DECLARACAO SET In_Operacao = 999, In_Decla_Excluida = ? WHERE Id_Declaracao = ?",
                 {nova, antiga});
  b.db().execute("UPDATE DECLARACAO SET In_Operacao = 2 WHERE Id_Declaracao = ?", {nova});
  RecuperaOperacoesInterrompidas(b.db());
  EXPECT_EQ(estadoDe(antiga).first, -1);
  EXPECT_FALSE(b.db().first("SELECT 1 FROM DEBITO WHERE Id_Debito = ?", {debitoAntigo}));
  EXPECT_EQ(estadoDe(nova), std::make_pair(0, std::int64_t{0}));
  EXPECT_THROW(declaracao(0, 0), ErroBanco);
}

// The temporary row has operation 3 and points at itself. The other declaration sits in another
// period and must come out unchanged.
TEST_F(Recuperacao, AnImportThatReplacedNothingIsDeletedLikeAHalfWrittenOne) {
  const auto outra = declaracao(0, 0);
  b.db().execute("UPDATE DECLARACAO SET In_mofg = '202502' WHERE Id_Declaracao = ?", {outra});
  const auto temporaria = declaracao(3, 0);
  b.db().execute("UPDATE DECLARACAO SET In_Decla_Excluida = Id_Declaracao WHERE Id_Declaracao = ?", {temporaria});
  debitoDe(temporaria);
  RecuperaOperacoesInterrompidas(b.db());
  EXPECT_EQ(estadoDe(temporaria).first, -1);
  EXPECT_EQ(estadoDe(outra), std::make_pair(0, std::int64_t{0}));
  EXPECT_EQ(b.db().first("SELECT COUNT(*) AS n FROM DEBITO")->integer("n"), 0);
}

// A plain (0, 0) declaration comes through recovery untouched.
TEST_F(Recuperacao, NothingInterruptedChangesNothing) {
  const auto a = declaracao(0, 0);
  RecuperaOperacoesInterrompidas(b.db());
  EXPECT_EQ(estadoDe(a), std::make_pair(0, std::int64_t{0}));
}

}  // namespace
}  // namespace korv
