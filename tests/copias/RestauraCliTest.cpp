// korv restaura: one line per copy, a folder read as its copy files in name
// order, the flags answering the replacement, and the exit codes.
#include <gtest/gtest.h>

#include "tests/cli/PastaKorv.h"
#include "tests/copias/CopiasAntigas.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using teste::Contem;

// Writes copies 8 and 5 under their standard names and copy 6 under a non-standard name. All of
// them share one CNPJ and period.
struct Restaura : teste::PastaKorv {
  Restaura() {
    fs::create_directories(origem);
    for (const int n : {8, 5}) teste::GravaLinhasCopia(teste::LinhasCopiaAntiga(banco.db(), n), origem / teste::NomeCopiaAntiga(n));
    teste::GravaLinhasCopia(teste::LinhasCopiaAntiga(banco.db(), 6), origem / "fora-do-padrao.dbk");
  }
  std::string id(const char* nome) {
    return banco.db()
        .first("SELECT Id_Declaracao FROM DECLARACAO WHERE No_Nome_Empresarial = ?", {nome})
        ->text("Id_Declaracao");
  }
  fs::path origem = banco.pasta() / "origem";
};

// Without a flag, the first copy read in name order is restored and the second, the same
// declaration, is not processed, giving exit code 1. --mantem keeps both and exits 0. --substitui
// with copy 8 replaces, leaving one declaration.
TEST(KorvRestaura, APastaNaOrdemDosNomesEAsRespostasDasOpcoes) {
  Restaura p;
  auto r = p.korv({"restaura", p.origem.string()});
  EXPECT_EQ(r.codigo, 1);
  const std::string linha = "11.222.333/0001-81\tMAR 2020\t";
  EXPECT_EQ(r.saida, linha + "restaurada\t" + p.id("EMPRESA DA VERSAO 3.5") + "\n" + linha + "não processada\n");

  r = p.korv({"restaura", p.origem.string(), "--mantem"});
  EXPECT_EQ(r.codigo, 0);
  EXPECT_EQ(r.saida, linha + "mantida\n" + linha + "mantida\n");

  r = p.korv({"restaura", (p.origem / teste::NomeCopiaAntiga(8)).string(), "--substitui"});
  EXPECT_EQ(r.codigo, 0) << r.erros;
  EXPECT_EQ(r.saida, linha + "substituída\t" + p.id("EMPRESA DA VERSAO 3.8") + "\n");
  EXPECT_EQ(p.declaracoes(), 1);
}

// A missing file prints empty CNPJ and period with "não restaurada", and its question goes to the
// error output. The non-standard name still restores, but one failure makes the exit code 1.
TEST(KorvRestaura, UmArquivoQueNaoSeRestauraDaCodigoUm) {
  Restaura p;
  const auto r = p.korv({"restaura", (p.origem / "nao-existe.dbk").string(), (p.origem / "fora-do-padrao.dbk").string()});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.saida, "\t\tnão restaurada\n11.222.333/0001-81\tMAR 2020\trestaurada\t" + p.id("EMPRESA DA VERSAO 3.6") + "\n");
  EXPECT_TRUE(Contem(r.erros, "Deseja continuar com a recuperação da cópia de segurança?"));
}

// No path gives 106 and both flags together give 108; neither restores anything.
TEST(KorvRestaura, ArgumentosRecusados) {
  Restaura p;
  EXPECT_EQ(p.korv({"restaura"}).codigo, 106);
  EXPECT_EQ(p.korv({"restaura", p.origem.string(), "--substitui", "--mantem"}).codigo, 108);
  EXPECT_EQ(p.declaracoes(), 0);
}

}  // namespace
}  // namespace korv
