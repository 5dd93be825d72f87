// The deduction screen's part: the fixed code, the CNPJ rules and its row
// critique.
#include <gtest/gtest.h>

#include "debits/creditos/MolduraCredito.h"
#include "debits/creditos/ParteDeducao.h"
#include "tests/creditos/AmbienteCreditos.h"
#include "tests/creditos/Preenchimento.h"

namespace korv {
namespace {

using Codigos = std::vector<std::string>;
using Foco = MolduraCredito::Foco;
using teste::V;

class Deducao : public ::testing::Test {
 protected:
  Deducao() { amb.criaDeclaracao("201403"); }
  MolduraCredito& abre(const teste::DebitoTeste& debito) {
    amb.criaDebito(debito);
    auto parte = std::make_unique<ParteDeducao>(amb.ambiente());
    parte_ = parte.get();
    moldura_ = std::make_unique<MolduraCredito>(amb.ambiente(), std::move(parte));
    return *moldura_;
  }
  // The head office's establishment unless told.
  static teste::DebitoTeste Cide(const char* receita, std::string estabelecimento = "000181") {
    auto debito = teste::DebitoDoMes("09", receita);
    debito.estabelecimento = std::move(estabelecimento);
    return debito;
  }

  teste::AmbienteCreditos amb;
  ParteDeducao* parte_ = nullptr;
  std::unique_ptr<MolduraCredito> moldura_;
};

TEST_F(Deducao, IncludeDefaults) {
  const std::string estabelecimento = teste::AmbienteCreditos::Estabelecimento();
  struct Caso {
    const char* nome;
    teste::DebitoTeste debito;
    const char* receita;
    std::string cnpj;
  } casos[] = {
      {"royalties of the head office", Cide("874101"), "8741", teste::kCnpjDeclarante},
      {"royalties of an establishment", Cide("874101", estabelecimento.substr(8)), "8741", estabelecimento},
      {"fuel", Cide("933101", estabelecimento.substr(8)), "9438", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto& m = abre(c.debito);
    EXPECT_TRUE(m.titulo().starts_with("Dedução com DARF - CIDE - ")) << m.titulo();
    m.inclui();
    EXPECT_EQ(m.texto(ParteDarf::Receita), c.receita);
    EXPECT_FALSE(m.habilitado(ParteDarf::Receita));
    EXPECT_EQ(m.texto(ParteDarf::Cnpj), c.cnpj);
    EXPECT_TRUE(m.habilitado(ParteDarf::Cnpj));
    EXPECT_EQ(m.rotuloTotal(), "Total Deduzido do Débito:    0,00");
  }
}

TEST_F(Deducao, CnpjRules) {
  struct Caso {
    const char* nome;
    const char* debito;
    std::string digitado;
    Codigos caixas;
    std::string fica;
  } casos[] = {
      {"royalties: the declarant's root", "874101", "11222333000262", {}, "11222333000262"},
      {"royalties: another root is emptied", "874101", teste::kCnpjOutraEmpresa, {"001285"}, ""},
      {"fuel: any company", "933101", "11.444.777/0001-61", {}, teste::kCnpjOutraEmpresa},
      {"fuel: a wrong check digit", "933101", "11444777000162", {"000020"}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    amb.ui.caixas.clear();
    auto& m = abre(Cide(c.debito));
    m.inclui();
    m.tomaFocoPedido();
    EXPECT_EQ(m.escolhe(ParteDarf::Cnpj, c.digitado), c.caixas.empty());
    EXPECT_EQ(amb.codigos(), c.caixas);
    EXPECT_EQ(m.texto(ParteDarf::Cnpj), c.fica);
    if (!c.caixas.empty()) {
      EXPECT_EQ(m.tomaFocoPedido(), (Foco{Foco::Alvo::Campo, ParteDarf::Cnpj}));
    }
  }
}

TEST_F(Deducao, AlterSetsTheCodeAgainFromTheDebit) {
  auto& m = abre(Cide("874101"));
  amb.db().execute("INSERT INTO DEDUCAO_COM_DARF (Id_Debito, Co_Receita) VALUES (?, '1234')",
                   {amb.estado.correntes.debito.id});
  auto parte = std::make_unique<ParteDeducao>(amb.ambiente());
  MolduraCredito outra(amb.ambiente(), std::move(parte));
  EXPECT_EQ(outra.texto(ParteDarf::Receita), "1234");
  outra.altera();
  EXPECT_EQ(outra.texto(ParteDarf::Receita), "8741");
  (void)m;
}

TEST_F(Deducao, RowCritiqueThenTheCodeTheDebitAsksFor) {
  auto& m = abre(Cide("874101"));
  m.inclui();
  teste::Preenche(m, {{ParteDarf::Periodo, "31032005"}, {ParteDarf::Vencimento, "30042005"},
                      {ParteDarf::Principal, "1.000,00"}, {ParteDarf::Valor, "800,00"}});
  m.tomaFocoPedido();
  EXPECT_FALSE(m.ok());
  EXPECT_EQ(amb.codigos(), Codigos{"001835"});
  EXPECT_EQ(m.tomaFocoPedido(), (Foco{Foco::Alvo::Campo, ParteDarf::Valor}));
  m.escolhe(ParteDarf::Valor, "700,00");
  ASSERT_TRUE(m.ok());
  EXPECT_EQ(amb.debito().money("Va_Deducao_Com_DARF"), V("700,00"));

  // A row whose code is not the debit's.
  RegistroCredito registro = m.linha(0);
  registro.poeTexto("Co_Receita", "9438");
  amb.ui.caixas.clear();
  EXPECT_EQ(parte_->critica(registro), std::optional<std::size_t>(ParteDarf::Receita));
  ASSERT_EQ(amb.ui.caixas.size(), 1u);
  EXPECT_EQ(amb.ui.caixas[0].texto, "Código de Receita deve ser preenchido com 8741.");
  EXPECT_EQ(amb.ui.caixas[0].estilo, estilo::kCritical);
}

TEST_F(Deducao, FuelDebitAsksFor9438) {
  auto& m = abre(Cide("933101"));
  RegistroCredito registro;
  registro.poeTexto("Da_Periodo_Apuracao", "31032014");
  registro.poeTexto("Da_Vencimento", "30042014");
  registro.poeTexto("Nu_CNPJ_DARF", teste::kCnpjDeclarante);
  registro.poeTexto("Co_Receita", "8741");
  registro.poeValor("Va_Principal", V("10,00"));
  registro.poeValor("Va_Deducao_Debito", V("10,00"));
  EXPECT_EQ(parte_->critica(registro), std::optional<std::size_t>(ParteDarf::Receita));
  EXPECT_EQ(amb.codigos(), Codigos{"Código de Receita deve ser preenchido com 9438."});
  (void)m;
}

}  // namespace
}  // namespace korv
