// The payment rule family: rows and their findings, in rule order.
#include <gtest/gtest.h>

#include "tests/creditos/CasoDarf.h"
#include "core/regras/RegrasPagamento.h"

namespace korv {
namespace {

using teste::Codigos;
using teste::CodigosDe;
using teste::V;
using Caso = teste::CasoDarf;

// A first-quarter 2014 IRPJ estimate paid in full by its own DARF.
LinhaDarf PagamentoValido() { return teste::DarfDoDeclarante("31032014", "0220", "30042014", "100,00", "100,00"); }

class RegrasPagamento : public ::testing::Test {
 protected:
  RegrasPagamento() {
    amb.criaDeclaracao("201403");
    amb.criaDebito();
  }
  Achados examina(const Caso& caso) {
    LinhaDarf linha = PagamentoValido();
    DebitoCorrente debito = amb.estado.correntes.debito;
    caso.muda(linha, debito);
    return CriticaPagamentoDarf(amb.db(), linha, debito, amb.estado.correntes.declaracao, caso.escopo);
  }
  teste::AmbienteCreditos amb;
};

TEST_F(RegrasPagamento, FindingsOfOneRow) {
  const EscopoPagamento quota{true, false};
  const EscopoPagamento entrada{false, true};
  const std::string estabelecimento = teste::AmbienteCreditos::Estabelecimento();
  const Caso casos[] = {
      {"valid row", [](auto&, auto&) {}, {}},
      // Period of assessment against the debit's quarter.
      {"blank period", [](auto& l, auto&) { l.periodo.clear(); }, {"001550"}},
      {"30 February", [](auto& l, auto&) { l.periodo = "30022014"; }, {"000040"}},
      {"period before the quarter", [](auto& l, auto&) { l.periodo = "31122013"; }, {"001815"}},
      {"period after the quarter", [](auto& l, auto&) { l.periodo = "01042014"; l.vencimento = "30042014"; },
       {"001805"}},
      {"a quota's period before", [](auto& l, auto&) { l.periodo = "31122013"; }, {"001500"}, quota},
      {"a quota's period after", [](auto& l, auto&) { l.periodo = "01042014"; }, {"001505"}, quota},
      {"biannual debit: no period test", [](auto& l, auto& d) { d.periodicidade = "E"; l.periodo = "01012000"; }, {}},
      // CNPJ.
      {"another company's CNPJ", [](auto& l, auto&) { l.cnpj = teste::kCnpjOutraEmpresa; }, {"001285"}},
      {"wrong check digit", [](auto& l, auto&) { l.cnpj = "11222333000182"; }, {"000020"}},
      {"a CPF", [](auto& l, auto&) { l.cnpj = "12345678909"; }, {"000180", "000020", "001285"}},
      {"blank CNPJ", [](auto& l, auto&) { l.cnpj.clear(); }, {"000250"}},
      {"a quota's blank CNPJ", [](auto& l, auto&) { l.cnpj.clear(); }, {"001290"}, quota},
      {"IPI: the debit's establishment",
       [&](auto& l, auto& d) {
         d.grupo = "03"; d.receita = "066801"; d.periodicidade = "M"; d.mes = "03";
         d.cnpjEstabelecimento = estabelecimento.substr(8);
         l.receita = "0668"; l.cnpj = estabelecimento;
       },
       {}},
      {"IPI: another establishment, any root",
       [](auto& l, auto& d) {
         d.grupo = "03"; d.receita = "066801"; d.periodicidade = "M"; d.mes = "03";
         d.cnpjEstabelecimento = "000262";
         l.receita = "0668"; l.cnpj = teste::kCnpjOutraEmpresa;
       },
       {"000180"}},
      {"RET with incorporation: another company",
       [](auto& l, auto& d) {
         d.grupo = "10"; d.receita = "409501"; d.periodicidade = "M"; d.mes = "03"; d.debitoScp = 2;
         d.cnpjIncorporacaoAparado = "000262";
         l.receita = "4095";
       },
       {"000180"}},
      {"RET with incorporation: root + its six digits",
       [](auto& l, auto& d) {
         d.grupo = "10"; d.receita = "409501"; d.periodicidade = "M"; d.mes = "03"; d.debitoScp = 2;
         d.cnpjIncorporacaoAparado = "000181";
         l.receita = "4095";
       },
       {}},
      // Revenue code and its pairing with the debit's.
      {"blank code", [](auto& l, auto&) { l.receita.clear(); }, {"001560"}},
      {"code 2160", [](auto& l, auto&) { l.receita = "2160"; }, {"001570", "002785"}},
      {"IRPJ estimate by its incentive DARF", [](auto& l, auto&) { l.receita = "9004"; }, {}},
      {"incentive DARF on another debit",
       [](auto& l, auto& d) { d.receita = "236201"; d.periodicidade = "M"; d.mes = "03"; l.receita = "9004"; },
       {"002785", "001600"}},
      {"own-code IRPJ debit paid by another code",
       [](auto& l, auto& d) { d.receita = "023101"; d.periodicidade = "M"; d.mes = "03"; l.receita = "0220"; },
       {"002780", "001600"}},
      {"IRPJ code outside the lists, month debit",
       [](auto& l, auto& d) { d.receita = "208901"; l.receita = "0220"; },
       {"002781", "001600"}},
      {"CSLL debit, another code",
       [](auto& l, auto& d) { d.grupo = "05"; d.receita = "248401"; d.periodicidade = "M"; d.mes = "03"; l.receita = "0220"; },
       {"001570", "002785", "001600"}},
      {"COFINS debit, another code",
       [](auto& l, auto& d) { d.grupo = "07"; d.receita = "217201"; d.periodicidade = "M"; d.mes = "03"; l.receita = "5856"; },
       {"002710"}},
      {"IRRF debit, another code",
       [](auto& l, auto& d) { d.grupo = "02"; d.receita = "056101"; d.periodicidade = "M"; d.mes = "03"; l.receita = "0588"; },
       {"002700"}},
      {"CIDE paid with the deduction code",
       [](auto& l, auto& d) {
         d.grupo = "09"; d.receita = "933101"; d.periodicidade = "M"; d.mes = "03"; d.cnpjEstabelecimento = "000181";
         l.receita = "9438";
       },
       {"001572", "002700"}},
      {"DARF 4028 for another debit", [](auto& l, auto&) { l.receita = "4028"; l.referencia = "12345"; },
       {"001570", "002785", "001600", "001585"}},
      {"judicial deposit code", [](auto& l, auto&) { l.receita = "7429"; }, {"002785", "001605"}},
      // The screen's reference for code 1070; the verification leaves it.
      {"1070 without reference, verification",
       [](auto& l, auto& d) { d.grupo = "02"; d.receita = "107001"; d.periodicidade = "M"; d.mes = "03"; l.receita = "1070"; },
       {"001570"}},
      {"1070 without reference, entry screen",
       [](auto& l, auto& d) { d.grupo = "02"; d.receita = "107001"; d.periodicidade = "M"; d.mes = "03"; l.receita = "1070"; },
       {"001570", "002180"}, entrada},
      // Due date.
      {"blank due date", [](auto& l, auto&) { l.vencimento.clear(); }, {"001610"}},
      {"due date before the period", [](auto& l, auto&) { l.vencimento = "30032014"; }, {"001670"}},
      // Amounts.
      {"paid less than the DARF", [](auto& l, auto&) { l.valor = V("60,00"); }, {}},
      {"empty DARF", [](auto& l, auto&) { l.principal = {}; l.valor = {}; }, {"001620"}},
      {"paid above the DARF", [](auto& l, auto&) { l.principal = V("10,00"); l.valor = V("20,00"); }, {"001630"}},
      {"a quota paid above the DARF", [](auto& l, auto&) { l.principal = V("10,00"); l.valor = V("20,00"); },
       {"002790"}, quota},
      {"principal without paid value", [](auto& l, auto&) { l.valor = {}; }, {"001640"}},
      {"a quota's principal without paid value", [](auto& l, auto&) { l.valor = {}; }, {"002760"}, quota},
      {"paid value without principal",
       [](auto& l, auto&) { l.principal = {}; l.multa = V("10,00"); l.valor = V("5,00"); }, {"001645"}},
      {"a quota's paid value without principal",
       [](auto& l, auto&) { l.principal = {}; l.juros = V("10,00"); l.valor = V("5,00"); }, {"002765"}, quota},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    EXPECT_EQ(CodigosDe(examina(caso)), caso.esperado);
  }
}

TEST_F(RegrasPagamento, FindingsCarryTheirParametersAndTheCreditDescription) {
  const auto achados = examina({"", [](auto& l, auto&) {
                                  l.receita = "2160";
                                  l.principal = V("1234,5");
                                  l.valor = V("1234,5");
                                }, {}});
  ASSERT_EQ(achados.size(), 2u);
  EXPECT_EQ(achados[0].parametros, std::vector<std::string>{"0220"});
  EXPECT_EQ(achados[0].descricaoCredito,
            "PA - 31/03/2014 Receita - 2160 Vencimento - 30/04/2014\r\nPrincipal - 1.234,50");
  EXPECT_EQ(achados[1].descricaoCredito, achados[0].descricaoCredito);
}

TEST_F(RegrasPagamento, SecondDebitTypeOnlyPairsTheEstimateCodes) {
  const Caso caso{"", [](auto& l, auto& d) { d.tipo = "2"; d.receita = "236201"; l.receita = "9017"; }, {}};
  EXPECT_EQ(CodigosDe(examina(caso)), (Codigos{"002781"}));
}

}  // namespace
}  // namespace korv
