// The credit frame's states, list and buttons, seen through the payment
// screen.
#include <gtest/gtest.h>

#include "debits/creditos/MolduraCredito.h"
#include "debits/creditos/PartePagamento.h"
#include "tests/creditos/AmbienteCreditos.h"
#include "tests/creditos/Preenchimento.h"

namespace korv {
namespace {

using Foco = MolduraCredito::Foco;
using Estado = MolduraCredito::Estado;
using Codigos = std::vector<std::string>;
using teste::V;

constexpr Foco kLista{Foco::Alvo::Lista};
constexpr Foco kIncluir{Foco::Alvo::Incluir};
constexpr Foco Campo(std::size_t campo) { return Foco{Foco::Alvo::Campo, campo}; }

class MolduraCreditoTest : public ::testing::Test {
 protected:
  MolduraCreditoTest() {
    amb.criaDeclaracao("201403");
    idDebito = amb.criaDebito();
  }
  std::unique_ptr<MolduraCredito> abre() {
    return std::make_unique<MolduraCredito>(amb.ambiente(), std::make_unique<PartePagamento>(amb.ambiente()));
  }
  // A stored payment of the debit.
  void paga(const char* cnpj, const char* receita, const char* valor) {
    amb.db().execute(
        "INSERT INTO PAGAMENTO_COM_DARF (Id_Debito, Da_Periodo_Apuracao, Nu_CNPJ_DARF, Co_Receita, Da_Vencimento, "
        "Va_Principal, Va_Pago_Debito) VALUES (?, '31032014', ?, ?, '30042014', ?, ?)",
        {idDebito, cnpj, receita, V(valor), V(valor)});
  }
  std::vector<std::string> valoresDaLista(const MolduraCredito& m) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < m.linhas(); ++i) out.push_back(m.celula(i, ParteDarf::Valor));
    return out;
  }

  teste::AmbienteCreditos amb;
  std::int64_t idDebito = 0;
};

TEST_F(MolduraCreditoTest, OpensOnTheDebitsRowsInTheListOrder) {
  paga(teste::kCnpjOutraEmpresa, "0220", "3,00");
  paga(teste::kCnpjDeclarante, "9004", "2,00");
  paga(teste::kCnpjDeclarante, "0220", "1,00");
  auto m = abre();
  EXPECT_EQ(valoresDaLista(*m), (std::vector<std::string>{"1,00", "2,00", "3,00"}));
  EXPECT_EQ(m->celula(2, ParteDarf::Cnpj), "11.444.777/0001-61");
  EXPECT_EQ(m->celula(0, ParteDarf::Periodo), "31/03/2014");
  EXPECT_EQ(m->linhaAtual(), 0u);
  EXPECT_EQ(m->texto(ParteDarf::Valor), "1,00");
  EXPECT_FALSE(m->habilitado(ParteDarf::Valor));  // browsing
  EXPECT_TRUE(m->podeAlterar());
  EXPECT_EQ(m->tomaFocoPedido(), kLista);
  m->seleciona(2);
  EXPECT_EQ(m->texto(ParteDarf::Valor), "3,00");
}

TEST_F(MolduraCreditoTest, TitleNamesTheGroupTheCodeAndThePeriod) {
  auto m = abre();
  EXPECT_EQ(m->titulo(), "Pagamento - IRPJ - 0220-01 - 2014 / 1º Trimestre");
}

TEST_F(MolduraCreditoTest, AnEmptyListOffersOnlyInclude) {
  auto m = abre();
  EXPECT_EQ(m->linhas(), 0u);
  EXPECT_FALSE(m->podeAlterar());
  EXPECT_FALSE(m->podeExcluir());
  EXPECT_FALSE(m->podeConfirmar());
  EXPECT_EQ(m->tomaFocoPedido(), kIncluir);
  EXPECT_EQ(m->tomaFocoPedido(), std::nullopt);  // asked once
}

TEST_F(MolduraCreditoTest, IncludeAppendsARowThatCancelAbandons) {
  paga(teste::kCnpjDeclarante, "0220", "1,00");
  auto m = abre();
  m->tomaFocoPedido();
  m->inclui();
  EXPECT_EQ(m->estado(), Estado::Incluindo);
  EXPECT_EQ(m->linhas(), 2u);
  EXPECT_EQ(m->linhaAtual(), 1u);
  EXPECT_FALSE(m->podeIncluir());
  EXPECT_FALSE(m->podeAlterar());
  EXPECT_TRUE(m->podeConfirmar());
  EXPECT_EQ(m->tomaFocoPedido(), Campo(ParteDarf::Periodo));
  EXPECT_EQ(m->texto(ParteDarf::Valor), "0,00");
  m->escolhe(ParteDarf::Valor, "9,99");
  EXPECT_EQ(m->celula(1, ParteDarf::Valor), "9,99");

  m->cancela();
  EXPECT_EQ(m->estado(), Estado::Navegando);
  EXPECT_EQ(m->linhas(), 1u);
  EXPECT_EQ(m->linhaAtual(), 0u);
  EXPECT_EQ(m->texto(ParteDarf::Valor), "1,00");
  EXPECT_EQ(m->tomaFocoPedido(), kLista);
  EXPECT_EQ(amb.conta("PAGAMENTO_COM_DARF", "Id_Debito", idDebito), 1);
}

TEST_F(MolduraCreditoTest, ANewRowIsShownLastAndAnAlteredRowKeepsItsPlace) {
  paga(teste::kCnpjDeclarante, "9004", "3,00");
  auto m = abre();
  // This row sorts first by its code, but the list shows it last until the
  // screen opens again.
  ASSERT_TRUE(teste::IncluiDarf(*m, "1,00", "1,00"));
  EXPECT_EQ(valoresDaLista(*m), (std::vector<std::string>{"3,00", "1,00"}));
  EXPECT_EQ(m->linhaAtual(), 1u);
  EXPECT_EQ(m->tomaFocoPedido(), kLista);

  m->seleciona(0);
  m->altera();
  EXPECT_EQ(m->estado(), Estado::Alterando);
  EXPECT_EQ(m->linhas(), 2u);
  m->escolhe(ParteDarf::Valor, "2,50");
  m->escolhe(ParteDarf::Principal, "2,50");
  ASSERT_TRUE(m->ok());
  EXPECT_EQ(valoresDaLista(*m), (std::vector<std::string>{"2,50", "1,00"}));
  EXPECT_EQ(m->linhaAtual(), 0u);
  EXPECT_EQ(valoresDaLista(*abre()), (std::vector<std::string>{"1,00", "2,50"}));
}

TEST_F(MolduraCreditoTest, DeleteAsksFirstAndMovesToThePreviousRow) {
  paga(teste::kCnpjDeclarante, "0220", "1,00");
  paga(teste::kCnpjDeclarante, "0220", "2,00");
  paga(teste::kCnpjDeclarante, "0220", "3,00");
  auto m = abre();
  m->seleciona(2);
  amb.ui.respostas = {resposta::kNo};
  EXPECT_FALSE(m->exclui());
  EXPECT_EQ(m->linhas(), 3u);
  ASSERT_EQ(amb.ui.caixas.size(), 1u);
  EXPECT_EQ(amb.ui.caixas[0].texto, "Confirma exclusão do registro selecionado?");
  EXPECT_EQ(amb.ui.caixas[0].estilo, estilo::kYesNo + estilo::kQuestion);

  amb.ui.respostas = {resposta::kYes};
  ASSERT_TRUE(m->exclui());
  EXPECT_EQ(valoresDaLista(*m), (std::vector<std::string>{"1,00", "2,00"}));
  EXPECT_EQ(m->linhaAtual(), 1u);
  amb.ui.respostas = {resposta::kYes, resposta::kYes};
  m->seleciona(0);
  ASSERT_TRUE(m->exclui());
  EXPECT_EQ(m->linhaAtual(), 0u);  // no previous row: the first
  m->tomaFocoPedido();
  ASSERT_TRUE(m->exclui());
  EXPECT_FALSE(m->linhaAtual().has_value());
  EXPECT_FALSE(m->podeAlterar());
  EXPECT_FALSE(m->podeExcluir());
  EXPECT_EQ(m->tomaFocoPedido(), kIncluir);
  EXPECT_EQ(amb.conta("PAGAMENTO_COM_DARF", "Id_Debito", idDebito), 0);
}

TEST_F(MolduraCreditoTest, OkRightAfterAFailedFieldCritiqueGoesBackToTheField) {
  auto m = abre();
  m->inclui();
  teste::Preenche(*m, teste::DarfDoTrimestre("1,00", "1,00"));
  m->tomaFocoPedido();
  EXPECT_FALSE(m->escolhe(ParteDarf::Cnpj, teste::kCnpjOutraEmpresa));
  EXPECT_EQ(m->tomaFocoPedido(), Campo(ParteDarf::Cnpj));
  EXPECT_FALSE(m->ok());
  EXPECT_EQ(m->tomaFocoPedido(), Campo(ParteDarf::Cnpj));
  EXPECT_EQ(m->estado(), Estado::Incluindo);
  EXPECT_EQ(amb.codigos(), Codigos{"001285"});  // the whole row was not examined
  EXPECT_EQ(amb.conta("PAGAMENTO_COM_DARF", "Id_Debito", idDebito), 0);

  // Once the field is left with a good value, Ok examines and stores the row.
  ASSERT_TRUE(m->escolhe(ParteDarf::Cnpj, "11.222.333/0001-81"));
  EXPECT_TRUE(m->ok());
  EXPECT_EQ(amb.conta("PAGAMENTO_COM_DARF", "Id_Debito", idDebito), 1);
}

TEST_F(MolduraCreditoTest, AFailedRowCritiqueKeepsThePanelOpenOnTheFieldConcerned) {
  auto m = abre();
  m->inclui();
  teste::Preenche(*m, {{ParteDarf::Vencimento, "30042014"}, {ParteDarf::Principal, "5,00"}, {ParteDarf::Valor, "5,00"}});
  m->tomaFocoPedido();
  EXPECT_FALSE(m->ok());
  ASSERT_EQ(amb.codigos(), Codigos{"001550"});
  EXPECT_EQ(amb.ui.caixas[0].estilo, estilo::kCritical);
  EXPECT_EQ(m->tomaFocoPedido(), Campo(ParteDarf::Periodo));
  EXPECT_EQ(m->estado(), Estado::Incluindo);
  EXPECT_EQ(amb.conta("PAGAMENTO_COM_DARF", "Id_Debito", idDebito), 0);
}

TEST_F(MolduraCreditoTest, AnAmountThatIsNotOneGoesBack) {
  auto m = abre();
  m->inclui();
  ASSERT_TRUE(m->escolhe(ParteDarf::Principal, "1.234,5"));
  EXPECT_EQ(m->texto(ParteDarf::Principal), "1.234,50");
  m->tomaFocoPedido();
  for (const char* texto : {"12,3,4", "1.23", "1.000.000.000.000,00"}) {
    SCOPED_TRACE(texto);
    EXPECT_FALSE(m->escolhe(ParteDarf::Principal, texto));
    EXPECT_EQ(m->texto(ParteDarf::Principal), "1.234,50");
    EXPECT_EQ(m->tomaFocoPedido(), Campo(ParteDarf::Principal));
  }
  EXPECT_TRUE(m->escolhe(ParteDarf::Principal, "999.999.999.999,99"));
  EXPECT_TRUE(m->escolhe(ParteDarf::Principal, ""));
  EXPECT_EQ(m->texto(ParteDarf::Principal), "0,00");
  EXPECT_TRUE(amb.ui.caixas.empty());
}

}  // namespace
}  // namespace korv
