#include <gtest/gtest.h>

#include "tests/cli/PastaKorv.h"

namespace korv {
namespace {

using teste::Contem;

TEST(KorvExclui, IdsAreDecimalAndInRangeOrRefusedBeforeAnyDelete) {
  const struct {
    const char* id;
    int codigo;
    std::int64_t excluida;  // 0: none
  } casos[] = {
      {"010", 0, 10},  // never octal (8)
      {"012", 0, 12},
      {"09", 0, 9},
      {"0x1", 105, 0},
      {"1e1", 105, 0},
      {"+1", 105, 0},
      {"-1", 105, 0},
      {"0", 105, 0},
      {"", 105, 0},
      {"12345678901234567890123", 105, 0},  // never clamped
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.id);
    teste::PastaKorv p;
    for (int mes = 1; mes <= 12; ++mes) {
      char mofg[7];
      std::snprintf(mofg, sizeof mofg, "2019%02d", mes);
      teste::InsereDeclaracao(p.banco.db(), {{"In_mofg", mofg}});
    }
    const auto r = p.korv({"exclui", c.id});
    EXPECT_EQ(r.codigo, c.codigo) << r.erros;
    EXPECT_EQ(p.declaracoes(), c.excluida ? 11 : 12);
    if (c.excluida) {
      EXPECT_EQ(r.saida, std::to_string(c.excluida) + "\texcluída\n");
      EXPECT_FALSE(p.banco.db().first("SELECT 1 FROM DECLARACAO WHERE Id_Declaracao = ?", {c.excluida}));
    } else {
      EXPECT_TRUE(Contem(r.erros, "não é um id de declaração")) << r.erros;
    }
  }
}

TEST(KorvArgumentos, EveryMistakeIsRefusedInPortugueseWithACodeFromOneHundredOn) {
  const struct {
    std::vector<std::string> args;
    int codigo;
    const char* texto;
  } casos[] = {
      {{}, 106, "informe o verbo"},
      {{"xpto"}, 109, "verbo desconhecido: xpto"},
      {{"lista", "extra"}, 109, "argumento inesperado: extra"},
      {{"lista", "--xpto"}, 109, "argumento inesperado: --xpto"},
      {{"lista", "--pasta"}, 114, "a opção --pasta exige um valor"},
      {{"nova", "--mes", "201908"}, 106, "falta a opção --cnpj"},
      {{"nova", "--cnpj", "11222333000181"}, 106, "falta a opção --mes"},
      {{"nova", "--cnpj", "--mes", "201908"}, 114, "a opção --cnpj exige um valor"},
      {{"nova", "--cnpj", "11222333000181", "--mes", "202003", "--situacao", "1"}, 107, "--evento"},
      {{"nova", "--cnpj", "11222333000181", "--mes", "202003", "--evento", "15032020"}, 107, "--situacao"},
      {{"nova", "--cnpj", "11222333000181", "--mes", "201908", "--copiar", "--nao-copiar"}, 108, "--nao-copiar"},
      {{"exclui"}, 106, "informe o id"},
      {{"exclui", "1", "--xpto"}, 109, "argumento inesperado: --xpto"},
      {{"resumo"}, 106, "informe o id da declaração"},
      {{"resumo", "0x1"}, 105, "\"0x1\" não é um id de declaração"},
      {{"resumo", "1", "2"}, 109, "argumento inesperado: 2"},
      {{"resumo", "1", "--trimestre", "--pasta"}, 114, "a opção --pasta exige um valor"},
      {{"valida"}, 106, "informe o TIPO"},
      {{"valida", "xpto", "1"}, 105, "tipo desconhecido \"xpto\""},
      {{"valida", "processo", "--cnpj"}, 114, "a opção --cnpj exige um valor"},
  };
  teste::PastaKorv p;
  for (const auto& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const auto r = teste::RodaKorv(c.args, p.banco.pasta());
    EXPECT_EQ(r.codigo, c.codigo) << r.erros;
    EXPECT_TRUE(Contem(r.erros, c.texto)) << r.erros;
    EXPECT_TRUE(Contem(r.erros, "--help mostra o uso")) << r.erros;
    for (const char* ingles : {"required", "Expected", "expected", "following", "not", "Run with"})
      EXPECT_FALSE(Contem(r.erros, ingles)) << r.erros;
    EXPECT_EQ(r.saida, "");
  }
  EXPECT_EQ(p.declaracoes(), 0);
}

TEST(KorvArgumentos, HelpIsInPortuguese) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"--help"}, {"nova", "--help"}}) {
    SCOPED_TRACE(args.front());
    const auto r = teste::RodaKorv(args, "/nao/existe");
    EXPECT_EQ(r.codigo, 0);
    EXPECT_TRUE(Contem(r.saida, "Uso:")) << r.saida;
    EXPECT_TRUE(Contem(r.saida, "mostra esta ajuda")) << r.saida;
    for (const char* ingles : {"Usage", "Options", "Subcommands", "Print this help", "TEXT", "REQUIRED"})
      EXPECT_FALSE(Contem(r.saida, ingles)) << r.saida;
  }
}

}  // namespace
}  // namespace korv
