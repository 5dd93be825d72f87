#include <gtest/gtest.h>

#include "cli/CodigosSaida.h"
#include "tests/cli/PastaKorv.h"
#include "tests/support/DeclaracaoLimpa.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using teste::Contem;

std::vector<std::string> Arquivos(const fs::path& pasta) {
  std::vector<std::string> nomes;
  for (const auto& e : fs::recursive_directory_iterator(pasta))
    if (e.is_regular_file()) nomes.push_back(fs::relative(e.path(), pasta).string());
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

struct Pasta : teste::PastaKorv {
  fs::path destino = teste::PastaTemporaria("destino");
  std::string id(const char* cnpj, const char* mofg) {
    return std::to_string(teste::InsereDeclaracaoLimpa(banco.db(), cnpj, mofg));
  }
  teste::Resultado copia(std::vector<std::string> ids) {
    ids.insert(ids.begin(), "copia");
    ids.push_back("--destino");
    ids.push_back(destino.string());
    return korv(ids);
  }
};

TEST(KorvCopia, GravaNaOrdemDadaESubstituiACopiaAnterior) {
  Pasta p;
  const auto marco = p.id("11222333000181", "202403");
  const auto outra = p.id("33000167000101", "202403");
  const auto a = (p.destino / "11222333" / "11222333000181-KORVM38-202403-ORIGI.DBK").string();
  const auto b = (p.destino / "33000167" / "33000167000101-KORVM38-202403-ORIGI.DBK").string();

  const auto primeira = p.copia({outra, marco});
  ASSERT_EQ(primeira.codigo, 0) << primeira.erros;
  EXPECT_EQ(primeira.saida, outra + "\t" + b + "\n" + marco + "\t" + a + "\n");
  EXPECT_TRUE(Contem(primeira.erros, "Declarações gravadas com sucesso.")) << primeira.erros;

  const auto segunda = p.copia({marco});
  ASSERT_EQ(segunda.codigo, 0) << segunda.erros;
  EXPECT_EQ(segunda.saida, marco + "\t" + a + "\n");
  EXPECT_TRUE(Contem(segunda.erros, "Deseja substituí-la?\n(resposta: Sim)")) << segunda.erros;
  EXPECT_TRUE(Contem(segunda.erros, "Cópia de Segurança da Declaração gravada com sucesso.")) << segunda.erros;
  EXPECT_EQ(Arquivos(p.destino), (std::vector<std::string>{"11222333/11222333000181-KORVM38-202403-ORIGI.DBK",
                                                           "33000167/33000167000101-KORVM38-202403-ORIGI.DBK"}));
}

TEST(KorvCopia, IdDesconhecidoNadaGrava) {
  Pasta p;
  const auto id = p.id("11222333000181", "202403");
  const auto r = p.copia({id, "999"});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.saida, "");
  EXPECT_TRUE(Contem(r.erros, "não existe a declaração 999")) << r.erros;
  EXPECT_TRUE(Arquivos(p.destino).empty());
}

TEST(KorvCopia, DeclaracaoNaoCopiadaParaOLoteEMantemAsGravadas) {
  Pasta p;
  const auto boa = p.id("11222333000181", "202403");
  const auto ruim = p.id("11222333000181", "202404");
  const auto depois = p.id("11222333000181", "202405");
  p.banco.db().execute("UPDATE DECLARACAO SET No_Logradouro = ? WHERE Id_Declaracao = ?",
                       {std::string(41, 'x'), std::stoll(ruim)});

  const auto r = p.copia({boa, ruim, depois});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.saida.rfind(boa + "\t", 0), 0u) << r.saida;
  EXPECT_EQ(r.saida.find('\n'), r.saida.size() - 1) << r.saida;
  EXPECT_TRUE(Contem(r.erros, "No_Logradouro")) << r.erros;
  EXPECT_TRUE(Contem(r.erros, "(resposta: Não)")) << r.erros;
  EXPECT_EQ(Arquivos(p.destino), std::vector<std::string>{"11222333/11222333000181-KORVM38-202403-ORIGI.DBK"});
}

TEST(KorvCopia, ErrosDeArgumento) {
  Pasta p;
  const auto id = p.id("11222333000181", "202403");
  struct Caso {
    std::vector<std::string> args;
    int codigo;
    const char* trecho;
  };
  for (const auto& c : std::vector<Caso>{
           {{"copia", "--destino", p.destino.string()}, kSaidaArgumentoFaltando, "informe o id"},
           {{"copia", id}, kSaidaArgumentoFaltando, "falta a opção --destino"},
           {{"copia", id, "--destino", (p.destino / "nao-existe").string()}, kSaidaArgumentoInvalido, "não existe"},
           {{"copia", "x1", "--destino", p.destino.string()}, kSaidaArgumentoInvalido, "não é um id"}}) {
    const auto r = p.korv(c.args);
    EXPECT_EQ(r.codigo, c.codigo) << c.args[1] << r.erros;
    EXPECT_TRUE(Contem(r.erros, c.trecho)) << r.erros;
  }
  EXPECT_TRUE(Arquivos(p.destino).empty());
}

}  // namespace
}  // namespace korv
