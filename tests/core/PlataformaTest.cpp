#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "core/acesso/Credentials.h"
#include "core/acesso/Workgroup.h"
#include "core/inicio/ConfiguracaoRegional.h"
#include "core/platform/ErrorNumbers.h"
#include "core/platform/InstanceLock.h"
#include "tests/support/BancoTeste.h"

namespace korv {
namespace {

namespace fs = std::filesystem;

TEST(ConfiguracaoRegional, OnlyTheComparedPartsMatter) {
  struct Case {
    const char* nome;
    void (*muda)(ConfiguracaoRegional&);
    std::vector<std::string> guias;
  } cases[] = {
      {"program's own", [](ConfiguracaoRegional&) {}, {}},
      {"date format in other case", [](ConfiguracaoRegional& c) { c.dataFormatoCurto = "DD/MM/YYYY"; }, {}},
      {"grouping starting with 3", [](ConfiguracaoRegional& c) { c.moedaGrupo = "3;2;0"; }, {}},
      {"text past a NUL is ignored", [](ConfiguracaoRegional& c) { c.numeroDecimal = std::string(",\0x", 3); }, {}},
      {"dash dates fail once", [](ConfiguracaoRegional& c) {
         c.dataSeparador = "-";
         c.dataFormatoCurto = "dd-MM-yyyy";
       }, {"Data"}},
      {"number decimals", [](ConfiguracaoRegional& c) { c.numeroDecimais = "3"; }, {"Número"}},
      {"currency and number", [](ConfiguracaoRegional& c) {
         c.moedaAgrupamento = ",";
         c.numeroGrupo = "2";
       }, {"Moeda", "Número"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nome);
    auto cfg = ConfiguracaoDoPrograma();
    c.muda(cfg);
    const auto textos = CriticaConfiguracaoRegional(cfg);
    ASSERT_EQ(textos.size(), c.guias.size());
    for (std::size_t i = 0; i < textos.size(); ++i)
      EXPECT_NE(textos[i].find("na guia " + c.guias[i]), std::string::npos);
  }
}

TEST(NumeroErro, PlatformFailuresBecomeTheProgramsNumbers) {
  const auto pasta = teste::PastaTemporaria("erros");
  const auto code = [](int e) { return std::error_code(e, std::generic_category()); };
  EXPECT_EQ(NumeroErro(code(ENOENT), pasta / "falta.txt"), 53);
  EXPECT_EQ(NumeroErro(code(ENOENT), pasta / "nao" / "existe.txt"), 76);
  EXPECT_EQ(NumeroErro(code(ENOSPC)), 61);
  EXPECT_EQ(NumeroErro(code(EACCES)), 70);
  EXPECT_EQ(NumeroErro(code(EROFS)), 70);
  EXPECT_EQ(NumeroErro(code(EIO)), 57);
  EXPECT_EQ(NumeroErro(std::error_code()), 0);

  std::error_code real;
  fs::copy_file(pasta / "nada", pasta / "copia", real);
  EXPECT_EQ(NumeroErro(real, pasta / "nada"), 53);
}

TEST(InstanceLock, OneHolderPerFolderUntilReleased) {
  const auto pasta = teste::PastaTemporaria("trava");
  {
    InstanceLock primeira(pasta);
    EXPECT_TRUE(primeira.acquired());
    InstanceLock segunda(pasta);
    EXPECT_FALSE(segunda.acquired());
  }
  InstanceLock depois(pasta);
  EXPECT_TRUE(depois.acquired());
}

TEST(Acesso, WorkingAccountIsAssembledFromTheSettings) {
  const auto s = Settings::Parse(
      "[Acesso]\nAlfabeto = abcdefghijklmnopqrstuvwxyz12345\nPosicoesUsuario=1,2,3,4,5,6,7,27\n"
      "PosicoesSenha=31,30,29,28,27,26,25,24,23\n");
  const auto c = WorkingCredentials(s);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->user, "ABCDEFG1");
  EXPECT_EQ(c->password, "54321ZYXW");
  EXPECT_FALSE(WorkingCredentials(Settings::Parse("[Acesso]\nAlfabeto=abc\n")));
  EXPECT_FALSE(WorkingCredentials(Settings::Parse(
      "[Acesso]\nAlfabeto=abcdefghijklmnopqrstuvwxyz12345\nPosicoesUsuario=1,2,3,40,5,6,7,8\n"
      "PosicoesSenha=1,2,3,4,5,6,7,8,9\n")));
}

TEST(Acesso, WorkgroupFileKeepsNoPasswordAndChecksIt) {
  const auto arquivo = teste::PastaTemporaria("grupo") / "KORVMensal38.mdw";
  WriteWorkgroup(arquivo, {{"USUARIO1", "SENHA1234"}});
  std::ifstream in(arquivo);
  const std::string conteudo((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(conteudo.find("SENHA1234"), std::string::npos);
  EXPECT_TRUE(WorkgroupAccepts(arquivo, {"USUARIO1", "SENHA1234"}));
  EXPECT_FALSE(WorkgroupAccepts(arquivo, {"USUARIO1", "SENHA1235"}));
  EXPECT_FALSE(WorkgroupAccepts(arquivo, {"OUTRO", "SENHA1234"}));
}

TEST(Acesso, ADamagedIterationCountIsNamedNotReadInAnotherBase) {
  const auto arquivo = teste::PastaTemporaria("grupo") / "KORVMensal38.mdw";
  for (const char* iteracoes : {"abc", "0x10", "010x", "99999999999", "0", ""}) {
    SCOPED_TRACE(iteracoes);
    std::ofstream(arquivo) << "USUARIO1:sal:" << iteracoes << ":00\n";
    try {
      WorkgroupAccepts(arquivo, {"USUARIO1", "SENHA1234"});
      ADD_FAILURE() << "aceitou";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(arquivo.string()), std::string::npos) << e.what();
    }
  }
  fs::remove_all(arquivo.parent_path());
}

}  // namespace
}  // namespace korv
