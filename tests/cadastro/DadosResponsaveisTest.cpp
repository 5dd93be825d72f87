#include "declarations/cadastro/DadosResponsaveis.h"

#include <gtest/gtest.h>

#include "tests/cadastro/AmbienteCadastro.h"

namespace korv {
namespace {

using C = DadosResponsaveis;
using Codigos = std::vector<std::string>;

constexpr const char* kCpfArmazenado = "52998224725";
constexpr const char* kOutroCpfValido = "11144477735";
constexpr const char* kCpfInvalido = "11144477736";

class DadosResponsaveisTest : public ::testing::Test {
 protected:
  void SetUp() override { abre(); }
  // A declaration whose representative and responsible have a stored CPF.
  void abre() {
    amb.criaDeclaracao("201605");
    amb.db().execute(
        "UPDATE REPRESENTANTE_RESPONSAVEL SET Nu_CPF_Representante = ?, Nu_CPF_Responsavel = ?, "
        "Co_UF_CRC_Responsavel = ? WHERE Id_Declaracao = ?",
        {kCpfArmazenado, kCpfArmazenado, "SP", amb.id});
    tela = std::make_unique<DadosResponsaveis>(amb.db(), amb.mensagens, amb.estado);
  }

  teste::FakeUserInterface ui;
  teste::AmbienteCadastro amb{ui};
  std::unique_ptr<DadosResponsaveis> tela;
};

TEST_F(DadosResponsaveisTest, CpfChecks) {
  struct Case {
    const char* nome;
    std::size_t campo;
    const char* digitado;
    bool aceito;
    Codigos mostradas;
    const char* gravado;
  } cases[] = {
      {"representative changed", C::CpfRepresentante, kOutroCpfValido, true, {"001110"}, kOutroCpfValido},
      {"representative invalid", C::CpfRepresentante, kCpfInvalido, false, {"001080"}, kCpfArmazenado},
      {"all zeros", C::CpfRepresentante, "00000000000", false, {"001080"}, kCpfArmazenado},
      {"representative emptied", C::CpfRepresentante, "", true, {}, ""},
      {"responsible changed", C::CpfResponsavel, kOutroCpfValido, true, {}, kOutroCpfValido},
      {"responsible invalid", C::CpfResponsavel, kCpfInvalido, false, {"001080"}, kCpfArmazenado},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nome);
    abre();
    ui.caixas.clear();
    tela->edita(c.campo, c.digitado);
    EXPECT_EQ(tela->sai(c.campo), c.aceito);
    EXPECT_EQ(amb.codigos(), c.mostradas);
    EXPECT_EQ(tela->valor(c.campo), c.aceito ? c.digitado : kCpfArmazenado);
    EXPECT_EQ(tela->tomaFocoPedido(), c.aceito ? std::nullopt : std::optional(c.campo));
    EXPECT_EQ(amb.representante().text(tela->campo(c.campo).coluna), c.gravado);
  }
}

TEST_F(DadosResponsaveisTest, CrcStateIsChecked) {
  tela->edita(C::UfCrcResponsavel, "RS");
  ASSERT_TRUE(tela->sai(C::UfCrcResponsavel));
  tela->edita(C::UfCrcResponsavel, "XY");
  EXPECT_FALSE(tela->sai(C::UfCrcResponsavel));
  EXPECT_EQ(amb.codigos(), Codigos{"999992"});
  EXPECT_EQ(tela->valor(C::UfCrcResponsavel), "RS");
  EXPECT_EQ(amb.representante().text("Co_UF_CRC_Responsavel"), "RS");
}

TEST_F(DadosResponsaveisTest, ClosingReplacesInvalidValuesSilentlyAndWritesTheRest) {
  tela->edita(C::UfCrcResponsavel, "RS");
  ASSERT_TRUE(tela->sai(C::UfCrcResponsavel));
  tela->edita(C::CpfResponsavel, kCpfInvalido);
  tela->edita(C::UfCrcResponsavel, "XY");
  tela->edita(C::NomeResponsavel, "MARIA DA SILVA");
  tela->fecha();
  EXPECT_TRUE(ui.caixas.empty());
  const auto linha = amb.representante();
  EXPECT_EQ(linha.text("Nu_CPF_Responsavel"), kCpfArmazenado);
  EXPECT_EQ(linha.text("Co_UF_CRC_Responsavel"), "RS");
  EXPECT_EQ(linha.text("No_Responsavel"), "MARIA DA SILVA");
}

TEST_F(DadosResponsaveisTest, AMissingRowIsAddedOnTheFirstWrite) {
  amb.db().execute("DELETE FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?", {amb.id});
  DadosResponsaveis semLinha(amb.db(), amb.mensagens, amb.estado);
  EXPECT_EQ(semLinha.valor(C::CpfRepresentante), "");
  semLinha.edita(C::NomeRepresentante, "JOAO");
  ASSERT_TRUE(semLinha.sai(C::NomeRepresentante));
  EXPECT_EQ(amb.representante().text("No_Representante"), "JOAO");
}

}  // namespace
}  // namespace korv
