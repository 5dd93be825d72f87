/*
 * Runs korv grava, which writes declarations as .dec files, and checks where the files land, that
 * TestaArquivoDeclaracao finds them intact, and when an existing file is replaced or left alone.
 * Pasta adds a clean declaration for one company. It also gives the path where a written file is
 * expected: a subfolder of Declaracoes Gravadas with the file's own name. Standard output lists
 * one path per written file, while messages and questions go to standard error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "delivery/TestaDecla.h"
#include "tests/cli/PastaKorv.h"
#include "tests/support/DeclaracaoLimpa.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using teste::Contem;

// The name expected for the clean declaration of 202403, used both for the subfolder and for the
// file.
constexpr const char* kNome = "11222333000181-KORVM38-202403-ORIGI";

// Reads the whole file as bytes, so the appended mark is compared exactly.
std::string Le(const fs::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::ostringstream texto;
  texto << in.rdbuf();
  return texto.str();
}

struct Pasta : teste::PastaKorv {
  // A company with nothing to report in March 2024.
  std::int64_t limpa(const char* mofg = "202403") {
    return teste::InsereDeclaracaoLimpa(banco.db(), "11222333000181", mofg);
  }
  fs::path gravado(const std::string& nome = kNome) const {
    return banco.pasta() / "Declaracoes Gravadas" / nome / (nome + ".dec");
  }
};

TEST(KorvGrava, WritesAnIntactFileAndReplacesItOnlyWhenAsked) {
  Pasta p;
  const auto id = std::to_string(p.limpa());

  const auto primeira = p.korv({"grava", id});
  ASSERT_EQ(primeira.codigo, 0) << primeira.erros;
  EXPECT_EQ(primeira.saida, p.gravado().string() + "\n");
  EXPECT_EQ(TestaArquivoDeclaracao(p.gravado()), ResultadoTesta::Intacto);
  EXPECT_TRUE(Contem(primeira.erros, "Declaração gravada com sucesso.")) << primeira.erros;

  // A mark of our own shows whether the file was written again.
  { std::ofstream(p.gravado(), std::ios::app) << "X"; }
  const auto marcado = Le(p.gravado());

  // Without --substitui, the question about replacing is answered no: exit 1, nothing printed, and
  // the marked bytes stay as they are.
  const auto sem = p.korv({"grava", id});
  EXPECT_EQ(sem.codigo, 1);
  EXPECT_EQ(sem.saida, "");
  EXPECT_TRUE(Contem(sem.erros, "Deseja substituí-lo?")) << sem.erros;
  EXPECT_EQ(Le(p.gravado()), marcado);

  // With --substitui the file is written again, so the mark is gone and the file checks intact.
  const auto com = p.korv({"grava", id, "--substitui"});
  EXPECT_EQ(com.codigo, 0) << com.erros;
  EXPECT_EQ(com.saida, p.gravado().string() + "\n");
  EXPECT_EQ(TestaArquivoDeclaracao(p.gravado()), ResultadoTesta::Intacto);
  EXPECT_NE(Le(p.gravado()), marcado);
}

TEST(KorvGrava, ADeclarationWithErrorsIsNotWrittenButTheOthersAre) {
  Pasta p;
  // A declaration with only its month set, which this test expects grava to refuse for errors.
  const auto comErros = teste::InsereDeclaracao(p.banco.db(), {{"In_mofg", "202402"}});
  const auto limpa = p.limpa();

  const auto r = p.korv({"grava", std::to_string(comErros), std::to_string(limpa)});

  // One refusal makes the exit code 1, yet the clean declaration is still written and its path
  // printed.
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.saida, p.gravado().string() + "\n");
  EXPECT_TRUE(Contem(r.erros, "Foram encontrados erros que impedem a gravação da declaração.")) << r.erros;
  EXPECT_FALSE(fs::exists(p.banco.pasta() / "Declaracoes Gravadas" / "11222333000181-KORVM38-202402-ORIGI"));
}

TEST(KorvGrava, AnUnknownIdWritesNothing) {
  Pasta p;
  const auto id = p.limpa();

  // id + 50 names no declaration, and nothing is written, not even the file for the valid id.
  const auto r = p.korv({"grava", std::to_string(id), std::to_string(id + 50)});

  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.saida, "");
  EXPECT_TRUE(Contem(r.erros, std::to_string(id + 50))) << r.erros;
  EXPECT_FALSE(fs::exists(p.gravado()));
}

TEST(KorvGrava, DestinoTakesTheFileAtThatFoldersRoot) {
  Pasta p;
  const auto id = std::to_string(p.limpa());
  const auto destino = teste::PastaTemporaria("destino");
  // With --destino the file goes straight into that folder, without a subfolder named after it.
  const auto arquivo = destino / (std::string(kNome) + ".dec");

  const auto r = p.korv({"grava", id, "--destino", destino.string()});
  ASSERT_EQ(r.codigo, 0) << r.erros;
  EXPECT_EQ(r.saida, arquivo.string() + "\n");
  EXPECT_EQ(TestaArquivoDeclaracao(arquivo), ResultadoTesta::Intacto);
  EXPECT_FALSE(fs::exists(p.banco.pasta() / "Declaracoes Gravadas" / kNome));

  // Anything else there is not this declaration's: refused, nothing retried.
  { std::ofstream(destino / "carta.txt") << "x"; }
  fs::remove(arquivo);
  // The same call runs once the folder holds another file and the .dec is gone. The question is
  // answered Cancelar, the exit is 1, and no file is written.
  const auto ocupada = p.korv({"grava", id, "--destino", destino.string()});
  EXPECT_EQ(ocupada.codigo, 1);
  EXPECT_TRUE(Contem(ocupada.erros, "(resposta: Cancelar)")) << ocupada.erros;
  EXPECT_FALSE(fs::exists(arquivo));
}

TEST(KorvGrava, ArgumentsAreChecked) {
  Pasta p;
  const auto id = std::to_string(p.limpa());
  // A missing id exits 106, and an id that is not a number exits 105.
  EXPECT_EQ(p.korv({"grava"}).codigo, 106);
  EXPECT_EQ(p.korv({"grava", "um"}).codigo, 105);
  // A destination folder that does not exist is also error 105, and the message names the folder.
  const auto r = p.korv({"grava", id, "--destino", (p.banco.pasta() / "nao-existe").string()});
  EXPECT_EQ(r.codigo, 105);
  EXPECT_TRUE(Contem(r.erros, "nao-existe")) << r.erros;
  // korv() appends --pasta after these arguments, so --destino is followed by a flag instead of a
  // value, and the exit is 114.
  EXPECT_EQ(p.korv({"grava", id, "--destino"}).codigo, 114);
}

}  // namespace
}  // namespace korv
