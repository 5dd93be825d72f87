#include <gtest/gtest.h>

#include "core/platform/InstanceLock.h"
#include "tests/cli/PastaKorv.h"

namespace korv {
namespace {

using teste::Contem;
using Pasta = teste::PastaKorv;

TEST(KorvNova, CreatesOnceAndReportsTheExistingDeclarationAfterwards) {
  Pasta p;
  auto r = p.korv({"nova", "--cnpj", "11222333000181", "--mes", "201602"});
  EXPECT_EQ(r.codigo, 0);
  EXPECT_EQ(r.saida, "1\tcriada\n");
  EXPECT_EQ(p.banco.db().first("SELECT Da_Periodo_Final FROM DECLARACAO")->text("Da_Periodo_Final"), "2902");

  r = p.korv({"nova", "--cnpj", "11222333000181", "--mes", "201602"});
  EXPECT_EQ(r.codigo, 0);
  EXPECT_EQ(r.saida, "1\texistente\n");
  EXPECT_TRUE(Contem(r.erros, "Esta declaração já existe."));
  EXPECT_EQ(p.declaracoes(), 1);

  r = p.korv({"nova", "--cnpj", "11222333000181", "--mes", "202003", "--situacao", "1", "--evento", "15032020"});
  EXPECT_EQ(r.codigo, 0);
  EXPECT_EQ(r.saida, "2\tcriada\n");
  const auto especial = p.banco.db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = 2");
  EXPECT_EQ(especial->text("Da_Evento"), "20200315");
  EXPECT_EQ(especial->text("Da_Periodo_Final"), "1503");
}

TEST(KorvNova, RefusalsPrintTheMessageAndCreateNothing) {
  struct Caso {
    std::vector<std::string> args;
    const char* texto;
  } casos[] = {
      {{"--cnpj", "11222333000180", "--mes", "201908"}, "O CNPJ informado é inválido."},
      {{"--cnpj", "", "--mes", "201908"}, "informe o CNPJ"},
      {{"--cnpj", "11222333000181", "--mes", "201407"}, "anteriores a agosto de 2014"},
      {{"--cnpj", "11222333000181", "--mes", "202504"}, "Para o ano de 2025"},
      {{"--cnpj", "11222333000181", "--mes", "202501"}, "Para o ano de 2025"},
      {{"--cnpj", "11222333000181", "--mes", "201913"}, "201913"},
      {{"--cnpj", "11222333000181", "--mes", "202603"}, "202603"},
      {{"--cnpj", "11222333000181", "--mes", "202003", "--situacao", "9", "--evento", "15032020"}, "situação especial 9"},
      {{"--cnpj", "11222333000181", "--mes", "202003", "--situacao", "1", "--evento", "15042020"},
       "compreendida no mês e ano"},
      {{"--cnpj", "11222333000181", "--mes", "202003", "--situacao", "1", "--evento", "32032020"},
       "A data do evento é inválida."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    Pasta p;
    auto args = c.args;
    args.insert(args.begin(), "nova");
    const auto r = p.korv(args);
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.saida, "");
    EXPECT_TRUE(Contem(r.erros, c.texto)) << r.erros;
    EXPECT_EQ(p.declaracoes(), 0);
  }
}

TEST(KorvNova, January2025OnlyWithASpecialSituation) {
  Pasta p;
  const auto r = p.korv({"nova", "--cnpj", "11222333000181", "--mes", "202501", "--situacao", "2", "--evento",
                         "20012025"});
  EXPECT_EQ(r.codigo, 0);
  EXPECT_EQ(p.declaracoes(), 1);
}

TEST(KorvNova, CopiesTheCompanyDataOnlyWhenAsked) {
  struct Caso {
    std::vector<std::string> flags;
    const char* nome;
    const char* resposta;
  } casos[] = {{{}, "", "(resposta: Não)"},
               {{"--nao-copiar"}, "", "(resposta: Não)"},
               {{"--copiar"}, "ACME", "(resposta: Sim)"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Pasta p;
    teste::InsereDeclaracao(p.banco.db(), {{"In_mofg", "201907"}, {"No_Nome_Empresarial", "ACME"}});
    std::vector<std::string> args = {"nova", "--cnpj", "11222333000181", "--mes", "201908"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    const auto r = p.korv(args);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    EXPECT_TRUE(Contem(r.erros, "Existe declaração anterior deste contribuinte:\nACME\n11.222.333/0001-81\nJUL 2019\n"));
    EXPECT_TRUE(Contem(r.erros, c.resposta));
    const auto nova = p.banco.db().first("SELECT * FROM DECLARACAO WHERE In_mofg = '201908'");
    EXPECT_EQ(nova->text("No_Nome_Empresarial"), c.nome);
  }
  Pasta p;
  EXPECT_NE(p.korv({"nova", "--cnpj", "11222333000181", "--mes", "201908", "--copiar", "--nao-copiar"}).codigo, 0);
  EXPECT_EQ(p.declaracoes(), 0);
}

TEST(KorvLista, OneLinePerDeclarationInTheListsOrder) {
  Pasta p;
  EXPECT_EQ(p.korv({"lista"}).saida, "");
  teste::InsereDeclaracao(p.banco.db(), {{"In_mofg", "201907"}, {"No_Nome_Empresarial", "ACME"}});
  teste::InsereDeclaracao(p.banco.db(), {{"In_mofg", "202003"},
                                         {"In_Situacao_Especial", "1"},
                                         {"Da_Evento", "20200315"},
                                         {"In_Retificadora", "1"}});
  const auto r = p.korv({"lista"});
  EXPECT_EQ(r.codigo, 0);
  EXPECT_EQ(r.saida,
            "2\t11.222.333/0001-81\tMAR 2020\t\tExtinção\t15/03/2020\tRetificadora\n"
            "1\t11.222.333/0001-81\tJUL 2019\tACME\tNormal\t\tOriginal\n");
}

TEST(KorvExclui, DeletesAllOrNone) {
  Pasta p;
  const auto a = teste::InsereDeclaracao(p.banco.db(), {{"In_mofg", "201907"}});
  const auto b = teste::InsereDeclaracao(p.banco.db(), {{"In_mofg", "201908"}});
  teste::InsereDeclaracao(p.banco.db(), {{"In_mofg", "201909"}});

  auto r = p.korv({"exclui", std::to_string(a), "999"});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_TRUE(Contem(r.erros, "999"));
  EXPECT_EQ(p.declaracoes(), 3);

  r = p.korv({"exclui", std::to_string(a), std::to_string(b), std::to_string(a)});
  EXPECT_EQ(r.codigo, 0);
  EXPECT_EQ(r.saida, std::to_string(a) + "\texcluída\n" + std::to_string(b) + "\texcluída\n");
  EXPECT_EQ(p.declaracoes(), 1);
  EXPECT_NE(p.korv({"exclui"}).codigo, 0);
}

TEST(KorvPasta, RefusesAFolderWhoseProgramIsOpen) {
  Pasta p;
  InstanceLock programa(p.banco.pasta());
  ASSERT_TRUE(programa.acquired());
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"lista"}, {"nova", "--cnpj", "11222333000181", "--mes", "201908"}, {"exclui", "1"}, {"grava", "1"}}) {
    SCOPED_TRACE(args[0]);
    const auto r = p.korv(args);
    EXPECT_EQ(r.codigo, 3);
    EXPECT_TRUE(Contem(r.erros, "está aberto na pasta")) << r.erros;
  }
  EXPECT_EQ(p.declaracoes(), 0);
}

TEST(KorvPasta, RefusesADatabaseOfAnotherVersionOrAMissingOne) {
  Pasta p;
  p.banco.db().execute("UPDATE HEADER SET Versao = 'RUDAD3.7370'");
  auto r = p.korv({"nova", "--cnpj", "11222333000181", "--mes", "201908"});
  EXPECT_EQ(r.codigo, 3);
  EXPECT_TRUE(Contem(r.erros, "outra versão (RUDAD3.7370")) << r.erros;
  EXPECT_EQ(p.declaracoes(), 0);

  p.banco.db().execute("DELETE FROM HEADER");
  EXPECT_EQ(p.korv({"lista"}).codigo, 3);

  EXPECT_EQ(teste::RodaKorv({"lista"}, p.banco.pasta() / "vazia").codigo, 3);
  std::filesystem::create_directories(p.banco.pasta() / "vazia");
  r = teste::RodaKorv({"lista"}, p.banco.pasta() / "vazia");
  EXPECT_EQ(r.codigo, 3);
  EXPECT_TRUE(Contem(r.erros, "não foi encontrado"));
}

}  // namespace
}  // namespace korv
