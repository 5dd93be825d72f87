#include "declarations/cadastro/DadosCadastrais.h"

#include <gtest/gtest.h>

#include "core/base/Cp1252.h"
#include "tests/cadastro/AmbienteCadastro.h"

namespace korv {
namespace {

using C = DadosCadastrais;
using Codigos = std::vector<std::string>;

class DadosCadastraisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    amb.criaDeclaracao("201605", {{"No_Nome_Empresarial", "EMPRESA ANTIGA"},
                                  {"Co_UF_Logradouro", "RJ"},
                                  {"Co_UF_Caixa_Postal", "MG"}});
    tela = std::make_unique<DadosCadastrais>(amb.db(), amb.mensagens, amb.estado);
    tela->aoAlterarIdentificacao = [this] { ++identificacoes; };
  }
  // Types `texto` over the field's value as the keyboard would, through the
  // field's filter.
  void digita(std::size_t campo, const std::string& texto) {
    std::string aceito;
    for (unsigned char c : Utf8ParaCp1252(texto))
      if (const int r = tela->filtra(campo, c)) aceito += static_cast<char>(r);
    tela->edita(campo, aceito);
  }

  teste::FakeUserInterface ui;
  teste::AmbienteCadastro amb{ui};
  std::unique_ptr<DadosCadastrais> tela;
  int identificacoes = 0;
};

TEST_F(DadosCadastraisTest, KeystrokesFollowEachFieldsKind) {
  struct Case {
    std::size_t campo;
    const char* digitado;
    const char* valor;
  } cases[] = {
      {C::Nome, "Ação & Cia-2", "Ao  Cia2"},  // letters, digits and blanks only
      {C::UfLogradouro, "sp", "SP"},
      {C::DddTelefone, "(61)", "61"},
      {C::Telefone, "3333-4444", "33334444"},
      {C::Email, "ana_b@x.com.br", "ana_b@x.com.br"},
      {C::CaixaPostal, "12345678", "123456"},  // cut to the field's length
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digitado);
    digita(c.campo, c.digitado);
    EXPECT_EQ(tela->valor(c.campo), c.valor);
  }
  EXPECT_EQ(tela->filtra(C::Nome, 127), 0);
  EXPECT_EQ(tela->filtra(C::Nome, 8), 8);
}

TEST_F(DadosCadastraisTest, LeavingAFieldWritesTheRow) {
  digita(C::Logradouro, "RUA DAS FLORES");
  ASSERT_TRUE(tela->sai(C::Logradouro));
  digita(C::UfLogradouro, "df");
  ASSERT_TRUE(tela->sai(C::UfLogradouro));
  tela->edita(C::CepLogradouro, "70000100");
  ASSERT_TRUE(tela->sai(C::CepLogradouro));

  const auto linha = amb.declaracao();
  EXPECT_EQ(linha.text("No_Logradouro"), "RUA DAS FLORES");
  EXPECT_EQ(linha.text("Co_UF_Logradouro"), "DF");
  EXPECT_EQ(linha.text("Nu_CEP_UF_Logradouro"), "70000100");
  EXPECT_EQ(amb.estado.correntes.declaracao.ufLogradouro, "DF");
  EXPECT_EQ(identificacoes, 0);
  EXPECT_TRUE(ui.caixas.empty());
}

TEST_F(DadosCadastraisTest, CompanyNameReachesTheCurrentDeclarationAndTheIdentification) {
  tela->edita(C::Nome, "EMPRESA NOVA LTDA");
  ASSERT_TRUE(tela->sai(C::Nome));
  EXPECT_EQ(amb.estado.correntes.declaracao.nomeEmpresarial, "EMPRESA NOVA LTDA");
  EXPECT_EQ(amb.declaracao().text("No_Nome_Empresarial"), "EMPRESA NOVA LTDA");
  EXPECT_EQ(identificacoes, 1);
}

TEST_F(DadosCadastraisTest, UnknownStateIsRefusedAndThePreviousOneComesBack) {
  struct Case {
    std::size_t campo;
    const char* anterior;
  } cases[] = {{C::UfLogradouro, "RJ"}, {C::UfCaixaPostal, "MG"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.anterior);
    ui.caixas.clear();
    tela->edita(c.campo, "XX");
    EXPECT_FALSE(tela->sai(c.campo));
    EXPECT_EQ(amb.codigos(), Codigos{"999992"});
    EXPECT_EQ(ui.caixas[0].titulo, C::kTitulo);
    EXPECT_EQ(tela->valor(c.campo), c.anterior);
    EXPECT_EQ(tela->tomaFocoPedido(), c.campo);
    EXPECT_TRUE(tela->cursorNoInicio());
  }
}

TEST_F(DadosCadastraisTest, DuringAMenuCommandTheValueGoesBackButTheFocusStaysWithTheCommand) {
  amb.mensagens.setModoInteracao(ModoInteracao::Menu);
  tela->edita(C::UfLogradouro, "XX");
  EXPECT_FALSE(tela->sai(C::UfLogradouro));
  EXPECT_EQ(amb.codigos(), Codigos{"999992"});
  EXPECT_EQ(tela->valor(C::UfLogradouro), "RJ");
  EXPECT_EQ(tela->tomaFocoPedido(), std::nullopt);
}

TEST_F(DadosCadastraisTest, PostOfficeBoxStateGoesBackToTheLastValidOne) {
  tela->edita(C::UfCaixaPostal, "BA");
  ASSERT_TRUE(tela->sai(C::UfCaixaPostal));
  tela->edita(C::UfCaixaPostal, "ZZ");
  EXPECT_FALSE(tela->sai(C::UfCaixaPostal));
  EXPECT_EQ(amb.codigos(), Codigos{"999992"});
  EXPECT_EQ(tela->valor(C::UfCaixaPostal), "BA");
}

TEST_F(DadosCadastraisTest, ClosingPutsAnInvalidStateBackSilentlyAndWritesTheRest) {
  tela->edita(C::UfLogradouro, "XX");
  tela->edita(C::Nome, "EMPRESA FECHADA");
  tela->fecha();
  EXPECT_TRUE(ui.caixas.empty());
  const auto linha = amb.declaracao();
  EXPECT_EQ(linha.text("Co_UF_Logradouro"), "RJ");
  EXPECT_EQ(linha.text("No_Nome_Empresarial"), "EMPRESA FECHADA");
  EXPECT_EQ(amb.estado.correntes.declaracao.nomeEmpresarial, "EMPRESA FECHADA");
  EXPECT_EQ(identificacoes, 1);
}

}  // namespace
}  // namespace korv
