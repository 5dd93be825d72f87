// The three registration screens filled in from the keyboard alone, as a
// user does it: type, Enter to move on, Space to tick, arrows in the lists.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "tests/cadastro/AmbienteCadastro.h"
#include "tests/support/TelaQt.h"
#include "ui/cadastro/TelaDadosCadastrais.h"
#include "ui/cadastro/TelaDadosIniciais.h"
#include "ui/cadastro/TelaDadosResponsaveis.h"

namespace korv {
namespace {

using Codigos = std::vector<std::string>;

class PreenchimentoTeclado : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { teste::CriaAplicacao(); }

  static QWidget* Foco() { return QApplication::focusWidget(); }
  static QString NomeDoFoco() { return Foco() ? Foco()->objectName() : QString(); }
  // Types into the focused field, then Enter.
  static void Digita(const QString& texto) {
    QTest::keyClicks(Foco(), texto);
    Tecla(Qt::Key_Return);
  }
  static void Tecla(Qt::Key tecla) {
    QTest::keyClick(Foco(), tecla);
    teste::Processa();
  }

  teste::FakeUserInterface ui;
  teste::AmbienteCadastro amb{ui};
};

TEST_F(PreenchimentoTeclado, DadosIniciais) {
  amb.criaDeclaracao("201605");
  const std::string recibo = teste::AmbienteCadastro::ReciboValido();
  {
    TelaDadosIniciais tela(amb.db(), amb.mensagens, amb.estado);
    teste::MostraAtiva(tela);
    ASSERT_EQ(NomeDoFoco(), "DiaInicial");
    QTest::keyClick(Foco(), Qt::Key_A, Qt::ControlModifier);
    Digita("05");
    ASSERT_EQ(NomeDoFoco(), "Retificadora");
    Tecla(Qt::Key_Space);  // ticks; the receipt number takes the focus
    ASSERT_EQ(NomeDoFoco(), "NumeroRecibo");
    Digita(QString::fromStdString(recibo));
    ASSERT_EQ(NomeDoFoco(), "Qualificacao");
    Tecla(Qt::Key_Return);
    ASSERT_EQ(NomeDoFoco(), "FormaTributacao");
    Tecla(Qt::Key_Down);  // "1" → "2"
    Tecla(Qt::Key_Return);
    ASSERT_EQ(NomeDoFoco(), "OptanteSimples");  // the suspension balance is locked now
    Tecla(Qt::Key_Return);  // Enter on a check box moves on without ticking
    Tecla(Qt::Key_Return);
    ASSERT_EQ(NomeDoFoco(), "Inativa");
    Tecla(Qt::Key_Return);
    Tecla(Qt::Key_Space);
    Tecla(Qt::Key_Return);
    ASSERT_EQ(NomeDoFoco(), "Situacao");
    Tecla(Qt::Key_Down);  // "0" → "1"
    Tecla(Qt::Key_Return);
    ASSERT_EQ(NomeDoFoco(), "Variacoes");  // the option of 2014 is locked
    Tecla(Qt::Key_Up);  // "4" → "2"; the focus moves on by itself
  }
  EXPECT_EQ(amb.codigos(), (Codigos{"000860", "000870", "000940", "001029"}));
  const auto linha = amb.declaracao();
  EXPECT_EQ(linha.text("Da_Periodo_Inicial"), "05");
  EXPECT_TRUE(linha.flag("In_Retificadora"));
  EXPECT_EQ(linha.text("Nu_Retificada"), recibo);
  EXPECT_EQ(linha.text("In_Qualificacao"), "07");
  EXPECT_EQ(linha.text("In_Forma_Tributacao"), "2");
  EXPECT_FALSE(linha.flag("In_Optante_SN"));
  EXPECT_FALSE(linha.flag("In_PJ_Inativa"));
  EXPECT_TRUE(linha.flag("In_PJ_SCP"));
  EXPECT_EQ(linha.text("In_Situacao_PJ_Mes_Decla"), "1");
  EXPECT_EQ(linha.text("In_Variacoes_Monetarias"), "2");
  EXPECT_EQ(linha.text("In_Regime_Apuracao_PisPasep_Cofins"), "0");
}

TEST_F(PreenchimentoTeclado, DadosCadastrais) {
  amb.criaDeclaracao("201605");
  {
    TelaDadosCadastrais tela(amb.db(), amb.mensagens, amb.estado);
    teste::MostraAtiva(tela);
    ASSERT_EQ(NomeDoFoco(), "Nome");
    for (const char* texto : {"Comercio Teste Ltda", "Rua das Flores", "100", "Sala 2", "Centro", "Brasilia", "df",
                              "70000100", "61", "33334444", "61", "33335555", "1234", "go", "72000200",
                              "contato@teste.com.br"})
      Digita(QString::fromUtf8(texto));
  }
  EXPECT_TRUE(ui.caixas.empty());
  const auto linha = amb.declaracao();
  const std::pair<const char*, const char*> esperados[] = {
      {"No_Nome_Empresarial", "Comercio Teste Ltda"}, {"No_Logradouro", "Rua das Flores"},
      {"Nu_Numero", "100"},                           {"No_Complemento", "Sala 2"},
      {"No_Bairro", "Centro"},                        {"No_Municipio", "Brasilia"},
      {"Co_UF_Logradouro", "DF"},                     {"Nu_CEP_UF_Logradouro", "70000100"},
      {"Nu_DDD_Logradouro", "61"},                    {"Nu_Telefone", "33334444"},
      {"Nu_DDD_Fax", "61"},                           {"Nu_Fax", "33335555"},
      {"Nu_Caixa_Postal", "1234"},                    {"Co_UF_Caixa_Postal", "GO"},
      {"Nu_CEP_Caixa_Postal", "72000200"},            {"No_Email", "contato@teste.com.br"},
  };
  for (const auto& [coluna, valor] : esperados) EXPECT_EQ(linha.text(coluna), valor) << coluna;
  EXPECT_EQ(amb.estado.correntes.declaracao.nomeEmpresarial, "Comercio Teste Ltda");
}

TEST_F(PreenchimentoTeclado, DadosResponsaveis) {
  amb.criaDeclaracao("201605");
  {
    TelaDadosResponsaveis tela(amb.db(), amb.mensagens, amb.estado);
    teste::MostraAtiva(tela);
    ASSERT_EQ(NomeDoFoco(), "CpfRepresentante");
    for (const char* texto : {"52998224725", "Joao da Silva", "61", "999998888", "123", "", "", "joao@x.com",
                              "11144477735", "Maria Souza", "61", "988887777", "", "", "", "maria@y.com",
                              "DF012345", "df"})
      Digita(QString::fromUtf8(texto));
  }
  EXPECT_EQ(amb.codigos(), Codigos{"001110"});  // the representative's CPF was new
  const auto linha = amb.representante();
  const std::pair<const char*, const char*> esperados[] = {
      {"Nu_CPF_Representante", "52998224725"},     {"No_Representante", "Joao da Silva"},
      {"Nu_DDD_Telefone_Representante", "61"},     {"Nu_Telefone_Representante", "999998888"},
      {"Nu_Ramal_Representante", "123"},           {"Nu_Fax_Representante", ""},
      {"No_Email_Representante", "joao@x.com"},    {"Nu_CPF_Responsavel", "11144477735"},
      {"No_Responsavel", "Maria Souza"},           {"Nu_Telefone_Responsavel", "988887777"},
      {"No_Email_Responsavel", "maria@y.com"},     {"Nu_CRC_Responsavel", "DF012345"},
      {"Co_UF_CRC_Responsavel", "DF"},
  };
  for (const auto& [coluna, valor] : esperados) EXPECT_EQ(linha.text(coluna), valor) << coluna;
}

}  // namespace
}  // namespace korv
