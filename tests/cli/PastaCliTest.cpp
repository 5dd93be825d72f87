/*
 * Checks how korv's verbs behave when the program folder or its database cannot be used. The cases
 * cover a damaged or emptied file, a missing table or row, a missing or foreign accounts file, a
 * database locked by another connection, and a folder without write permission. Each one expects
 * exit 3, a message on standard error that names the cause, and nothing on standard output. The
 * last test leaves half-finished replacements in the database and expects the first verb to finish
 * them before doing its own work.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/cli/PastaKorv.h"
#include "tests/support/SemPermissao.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using teste::Contem;

// Overwrites quantos bytes from inicio with zeros in place. Opening for both reading and writing
// keeps the rest of the file and its size.
void Zera(const fs::path& arquivo, std::streamoff inicio, std::size_t quantos) {
  std::fstream f(arquivo, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(inicio);
  f.write(std::string(quantos, '\0').data(), static_cast<std::streamsize>(quantos));
}

// A folder whose database cannot be used: every verb that opens it says why
// on standard error, exits 3 and never crashes.
TEST(KorvPasta, EachUnusableDatabaseIsNamedForWhatItIs) {
  // The first three cases change the file itself after closing the test's connection, the HEADER
  // cases change it through SQL, and the last two touch only the accounts file.
  const struct {
    const char* nome;
    void (*estraga)(teste::PastaKorv&);
    const char* texto;
  } casos[] = {
      {"zeroed header", [](teste::PastaKorv& p) { p.banco.fecha(); Zera(p.banco.arquivo(), 0, 100); },
       "não é um banco de dados do KORV Mensal 3.8 ou está danificado"},
      {"truncated", [](teste::PastaKorv& p) {
         p.banco.fecha();
         // Keeps only the first half of the file's bytes.
         fs::resize_file(p.banco.arquivo(), fs::file_size(p.banco.arquivo()) / 2);
       }, "não é um banco de dados do KORV Mensal 3.8 ou está danificado"},
      {"empty", [](teste::PastaKorv& p) { p.banco.fecha(); fs::resize_file(p.banco.arquivo(), 0); },
       "não é um banco de dados do KORV Mensal 3.8 ou está danificado (o arquivo está vazio)"},
      {"no HEADER table", [](teste::PastaKorv& p) { p.banco.db().execute("DROP TABLE HEADER"); },
       "falta a tabela HEADER"},
      {"no HEADER row", [](teste::PastaKorv& p) { p.banco.db().execute("DELETE FROM HEADER"); },
       "não tem o registro da sua versão"},
      {"no accounts file", [](teste::PastaKorv& p) { fs::remove(p.banco.pasta() / kArquivoGrupoTrabalho); },
       "arquivo de contas"},
      {"another account", [](teste::PastaKorv& p) {
         // Replaces the accounts file with one whose only entry is not this folder's.
         std::ofstream(p.banco.pasta() / kArquivoGrupoTrabalho) << "OUTRO:sal:1000:00\n";
       }, "não é reconhecida"},
  };
  // Each case builds a new folder, and every verb runs against the same damage.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    teste::PastaKorv p;
    c.estraga(p);
    // The five verbs that open the database. The id 1 given to exclui, demonstrativo and grava
    // must fail on the damage with exit 3, not as an unknown id.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"lista"}, {"nova", "--cnpj", "11222333000181", "--mes", "201908"}, {"exclui", "1"},
             {"demonstrativo", "1"}, {"grava", "1"}}) {
      SCOPED_TRACE(args.front());
      const auto r = p.korv(args);
      EXPECT_EQ(r.codigo, 3);
      EXPECT_TRUE(Contem(r.erros, c.texto)) << r.erros;
      EXPECT_EQ(r.saida, "");
    }
  }
}

TEST(KorvPasta, ALockedDatabaseIsBusyNotDamaged) {
  teste::PastaKorv p;
  // A second connection to the same file. BEGIN EXCLUSIVE keeps korv from using the database until
  // the rollback.
  Database outro(p.banco.arquivo(), Database::Mode::ReadWrite);
  outro.execute("BEGIN EXCLUSIVE");
  const auto r = p.korv({"lista"});
  EXPECT_EQ(r.codigo, 3);
  EXPECT_TRUE(Contem(r.erros, "está bloqueado por outro programa")) << r.erros;
  EXPECT_TRUE(Contem(r.erros, p.banco.arquivo().string())) << r.erros;
  // A busy database must not be reported as damaged or as another version.
  EXPECT_FALSE(Contem(r.erros, "danificado. ")) << r.erros;
  EXPECT_FALSE(Contem(r.erros, "outra versão")) << r.erros;
  outro.execute("ROLLBACK");
  // Once the lock is released, the same folder lists normally, so the lock was the only cause.
  EXPECT_EQ(p.korv({"lista"}).codigo, 0);
}

TEST(KorvPasta, AReadOnlyFolderIsAMatterOfPermission) {
  teste::PastaKorv p;
  p.banco.fecha();
  // Takes write permission away from owner, group and others, after the database is closed.
  fs::permissions(p.banco.pasta(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // The lambda packs the exit code, a bar and standard error into one string, which is checked
  // after the folder is restored.
  const auto erros = teste::RodaSemPermissao([&] {
    const auto r = p.korv({"nova", "--cnpj", "11222333000181", "--mes", "201908"});
    return std::to_string(r.codigo) + "|" + r.erros;
  });
  // Restores the owner's write permission before the checks, so the folder is writable again
  // whatever they find.
  fs::permissions(p.banco.pasta(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(erros.substr(0, 2), "3|") << erros;
  EXPECT_TRUE(Contem(erros, "Sem permissão para ler e gravar " + p.banco.pasta().string())) << erros;
  // A permission problem must not be reported as the program being open.
  EXPECT_FALSE(Contem(erros, "aberto")) << erros;
}

// An import or restore killed half way, then korv: the verb finishes it as
// the program's start does, before listing or creating anything.
TEST(KorvPasta, EveryVerbFinishesAnInterruptedReplacementFirst) {
  // Ids of the declaration being replaced and of its replacement. antiga is 0 when nothing was
  // replaced.
  struct Estado {
    std::int64_t antiga, nova;
  };
  const struct {
    const char* nome;
    Estado (*interrompe)(Database&);
    const char* lista;  // after korv lista
  } casos[] = {
      {"state 1 over a marked declaration",
       [](Database& db) {
         const auto antiga = teste::InsereDeclaracao(db, {{"In_mofg", "201907"}, {"No_Nome_Empresarial", "ANTIGA"}});
         const auto nova = teste::InsereDeclaracao(
             db, {{"In_mofg", "201907"}, {"No_Nome_Empresarial", "NOVA"}, {"In_Operacao", "1"},
                  {"In_Decla_Excluida", std::to_string(antiga)}});
         // State 1: the new declaration is marked with operation 1 and points to the old one, and
         // the old one is marked 999 and points back. Finishing this keeps ANTIGA, listed as id 1.
         db.execute("UPDATE DECLARACAO SET In_Operacao = 999, In_Decla_Excluida = ? WHERE Id_Declaracao = ?",
                    {nova, antiga});
         return Estado{antiga, nova};
       },
       "1\t11.222.333/0001-81\tJUL 2019\tANTIGA\tNormal\t\tOriginal\n"},
      {"state 2",
       [](Database& db) {
         const auto antiga = teste::InsereDeclaracao(db, {{"In_mofg", "201907"}, {"No_Nome_Empresarial", "ANTIGA"}});
         const auto nova = teste::InsereDeclaracao(
             db, {{"In_mofg", "201907"}, {"No_Nome_Empresarial", "NOVA"}, {"In_Operacao", "2"},
                  {"In_Decla_Excluida", std::to_string(antiga)}});
         // The same marks with operation 2. Here NOVA survives, listed as id 2.
         db.execute("UPDATE DECLARACAO SET In_Operacao = 999, In_Decla_Excluida = ? WHERE Id_Declaracao = ?",
                    {nova, antiga});
         return Estado{antiga, nova};
       },
       "2\t11.222.333/0001-81\tJUL 2019\tNOVA\tNormal\t\tOriginal\n"},
      {"state 3, an import that replaced nothing",
       [](Database& db) {
         const auto nova = teste::InsereDeclaracao(db, {{"In_mofg", "201907"}, {"In_Operacao", "3"}});
         // State 3 points the new declaration at its own id. Finishing it removes that
         // declaration, so the list is empty.
         db.execute("UPDATE DECLARACAO SET In_Decla_Excluida = Id_Declaracao WHERE Id_Declaracao = ?", {nova});
         return Estado{0, nova};
       },
       ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    teste::PastaKorv p;
    c.interrompe(p.banco.db());
    const auto r = p.korv({"lista"});
    EXPECT_EQ(r.codigo, 0) << r.erros;
    EXPECT_EQ(r.saida, c.lista);
    // After lista, no declaration carries an operation or a replaced id.
    EXPECT_FALSE(p.banco.db().first("SELECT 1 FROM DECLARACAO WHERE In_Operacao <> 0 OR In_Decla_Excluida <> 0"));

    // The declaration that survived is the one korv nova finds; nothing is created twice.
    const auto n = p.declaracoes();
    const auto nova = p.korv({"nova", "--cnpj", "11222333000181", "--mes", "201907"});
    EXPECT_EQ(nova.codigo, 0) << nova.erros;
    // In state 3 no declaration is left, so nova creates one and the count becomes 1. In states 1
    // and 2 one July 2019 declaration survives, so nova finds it and the count stays the same.
    EXPECT_EQ(p.declaracoes(), n == 0 ? 1 : n);
  }
}

}  // namespace
}  // namespace korv
