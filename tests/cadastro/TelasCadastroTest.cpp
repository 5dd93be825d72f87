// One look at each registration view: it mirrors its logic after a user
// event, and goes on after a write the database refuses.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include "tests/cadastro/AmbienteCadastro.h"
#include "tests/support/GravacaoRecusada.h"
#include "tests/support/TelaQt.h"
#include "ui/cadastro/TelaDadosCadastrais.h"
#include "ui/cadastro/TelaDadosIniciais.h"
#include "ui/cadastro/TelaDadosResponsaveis.h"

namespace korv {
namespace {

using teste::Filho;
using Codigos = std::vector<std::string>;

class TelasCadastro : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { teste::CriaAplicacao(); }

  teste::FakeUserInterface ui;
  teste::AmbienteCadastro amb{ui};
};

TEST_F(TelasCadastro, DadosIniciaisMirrorsTheSimplesNacionalCascade) {
  amb.criaDeclaracao("201605", {{"In_Qualificacao", "03"}, {"In_Forma_Tributacao", "1"}});
  TelaDadosIniciais tela(amb.db(), amb.mensagens, amb.estado);
  teste::MostraAtiva(tela);
  EXPECT_EQ(Filho<QLabel>(tela, "SituacaoEspecial")->text(), "Normal");
  EXPECT_FALSE(Filho<QLineEdit>(tela, "NumeroRecibo")->isEnabled());
  EXPECT_EQ(Filho<QLineEdit>(tela, "NumeroRecibo")->displayText(), "__.__.__.__.__-__");  // the mask shows
  auto* qualificacao = Filho<QComboBox>(tela, "Qualificacao");
  EXPECT_EQ(qualificacao->currentData().toString(), "03");
  EXPECT_TRUE(qualificacao->isEnabled());

  Filho<QCheckBox>(tela, "OptanteSimples")->click();

  EXPECT_EQ(amb.codigos(), Codigos{"000960"});
  EXPECT_EQ(qualificacao->currentData().toString(), "07");
  EXPECT_FALSE(qualificacao->isEnabled());
  EXPECT_EQ(qualificacao->count(), 1);
  auto* forma = Filho<QComboBox>(tela, "FormaTributacao");
  EXPECT_EQ(forma->currentData().toString(), "9");
  EXPECT_FALSE(forma->isEnabled());
  auto* cprb = Filho<QCheckBox>(tela, "OptanteCprb");
  EXPECT_TRUE(cprb->isChecked());
  EXPECT_FALSE(cprb->isEnabled());
  EXPECT_FALSE(Filho<QCheckBox>(tela, "BalancoSuspensao")->isEnabled());
}

TEST_F(TelasCadastro, DadosCadastraisPutsAnUnknownStateBackAndAnnouncesTheName) {
  amb.criaDeclaracao("201605", {{"No_Nome_Empresarial", "EMPRESA"}, {"Co_UF_Logradouro", "RJ"}});
  TelaDadosCadastrais tela(amb.db(), amb.mensagens, amb.estado);
  QSignalSpy identificacao(&tela, &TelaDadosCadastrais::identificacaoAlterada);
  teste::MostraAtiva(tela);

  auto* uf = Filho<QLineEdit>(tela, "UfLogradouro");
  uf->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(uf, "xx");
  EXPECT_EQ(uf->text(), "XX");
  Filho<QLineEdit>(tela, "CepLogradouro")->setFocus(Qt::TabFocusReason);
  teste::Processa();
  EXPECT_EQ(amb.codigos(), Codigos{"999992"});
  EXPECT_EQ(uf->text(), "RJ");
  EXPECT_EQ(QApplication::focusWidget(), uf);
  EXPECT_EQ(uf->cursorPosition(), 0);

  auto* nome = Filho<QLineEdit>(tela, "Nome");
  nome->setFocus(Qt::TabFocusReason);
  identificacao.clear();
  QTest::keyClicks(nome, "EMPRESA NOVA");
  uf->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(identificacao.count(), 1);
}

TEST_F(TelasCadastro, DadosResponsaveisShowsTheCpfMaskAndPutsTheStoredCpfBack) {
  amb.criaDeclaracao("201605");
  amb.db().execute("UPDATE REPRESENTANTE_RESPONSAVEL SET Nu_CPF_Representante = ? WHERE Id_Declaracao = ?",
                   {"52998224725", amb.id});
  TelaDadosResponsaveis tela(amb.db(), amb.mensagens, amb.estado);
  teste::MostraAtiva(tela);

  auto* cpf = Filho<QLineEdit>(tela, "CpfRepresentante");
  EXPECT_EQ(cpf->text(), "529.982.247-25");
  EXPECT_EQ(QApplication::focusWidget(), cpf);
  cpf->selectAll();
  QTest::keyClicks(cpf, "11144477736");
  Filho<QLineEdit>(tela, "NomeRepresentante")->setFocus(Qt::TabFocusReason);
  teste::Processa();
  EXPECT_EQ(amb.codigos(), Codigos{"001080"});
  EXPECT_EQ(cpf->text(), "529.982.247-25");
  EXPECT_EQ(QApplication::focusWidget(), cpf);
}

TEST_F(TelasCadastro, AFieldTheDatabaseRefusesToWriteLeavesTheScreenWorking) {
  amb.criaDeclaracao("201605", {{"No_Nome_Empresarial", "EMPRESA"}});
  TelaDadosCadastrais tela(amb.db(), amb.mensagens, amb.estado);
  teste::MostraAtiva(tela);
  auto* nome = Filho<QLineEdit>(tela, "Nome");
  auto* uf = Filho<QLineEdit>(tela, "UfLogradouro");
  nome->setFocus(Qt::TabFocusReason);
  nome->selectAll();
  QTest::keyClicks(nome, "EMPRESA NOVA");
  {
    const teste::GravacaoRecusada recusa(amb.db(), "DECLARACAO");
    uf->setFocus(Qt::TabFocusReason);
    teste::Processa();
  }
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].estilo, estilo::kCritical);
  EXPECT_NE(ui.caixas[0].texto.find("banco de dados"), std::string::npos) << ui.caixas[0].texto;
  EXPECT_EQ(amb.db().first("SELECT * FROM DECLARACAO")->trimmed("No_Nome_Empresarial"), "EMPRESA");
  EXPECT_EQ(nome->text(), "EMPRESA NOVA");  // what the logic holds, to be written next time

  // The next field left is handled again, and writes the whole row.
  nome->setFocus(Qt::TabFocusReason);
  teste::Processa();
  EXPECT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(amb.db().first("SELECT * FROM DECLARACAO")->trimmed("No_Nome_Empresarial"), "EMPRESA NOVA");
}

}  // namespace
}  // namespace korv
