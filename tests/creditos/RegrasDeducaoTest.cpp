// The deduction rule family: rows and their findings, in rule order.
#include <gtest/gtest.h>

#include "tests/creditos/CasoDarf.h"
#include "core/regras/RegrasDeducao.h"

namespace korv {
namespace {

using teste::Codigos;
using teste::V;
using Caso = teste::CasoDarf;

// A CIDE royalties debit of March 2009 and a DARF deducting 30 % of it.
LinhaDarf DeducaoValida() { return teste::DarfDoDeclarante("31032009", "8741", "30042009", "1000,00", "300,00"); }

TEST(RegrasDeducao, FindingsOfOneRow) {
  DebitoCorrente cide;
  cide.grupo = "09";
  cide.receita = "874101";
  const Caso casos[] = {
      {"valid row", [](auto&, auto&) {}, {}},
      {"blank period", [](auto& l, auto&) { l.periodo.clear(); }, {"001550"}},
      {"invalid period", [](auto& l, auto&) { l.periodo = "31042009"; }, {"000040"}},
      {"blank CNPJ of a CIDE debit", [](auto& l, auto&) { l.cnpj.clear(); }, {"001290", "000250"}},
      {"invalid CNPJ of a CIDE debit", [](auto& l, auto&) { l.cnpj = "11222333000182"; }, {"000020"}},
      {"blank due date", [](auto& l, auto&) { l.vencimento.clear(); }, {"001610"}},
      {"due date before the period", [](auto& l, auto&) { l.vencimento = "01032009"; }, {"001670"}},
      {"empty DARF", [](auto& l, auto&) { l.principal = {}; l.valor = {}; }, {"001620", "001840"}},
      {"deduction above the DARF",
       [](auto& l, auto&) { l.receita = "9438"; l.principal = V("100,00"); l.multa = V("10,00"); l.valor = V("110,01"); },
       {"001830"}},
      {"nothing deducted", [](auto& l, auto&) { l.valor = {}; }, {"001840"}},
      // The share of the principal that a royalties DARF may deduct.
      {"2005: 70 % of the principal plus 1,00 is the most",
       [](auto& l, auto&) { l.periodo = "31032005"; l.vencimento = "30042005"; l.valor = V("701,00"); }, {}},
      {"2005: above it",
       [](auto& l, auto&) { l.periodo = "31032005"; l.vencimento = "30042005"; l.valor = V("701,01"); }, {"001835"}},
      {"2009: 30 % plus 1,00 is the most", [](auto& l, auto&) { l.valor = V("301,00"); }, {}},
      {"2013: above it",
       [](auto& l, auto&) { l.periodo = "31122013"; l.vencimento = "31012014"; l.valor = V("301,0001"); }, {"001845"}},
      {"2015: no share test",
       [](auto& l, auto&) { l.periodo = "31032015"; l.vencimento = "30042015"; l.valor = V("1000,00"); }, {}},
      {"another DARF code: no share test", [](auto& l, auto&) { l.receita = "9438"; l.valor = V("1000,00"); }, {}},
      {"fuel CIDE debit: no share test",
       [](auto& l, auto& d) { d.receita = "933101"; l.receita = "8741"; l.valor = V("1000,00"); }, {}},
      {"another group: its CNPJ is not tested",
       [](auto& l, auto& d) { d.grupo = "01"; l.cnpj = "11222333000182"; }, {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    LinhaDarf linha = DeducaoValida();
    DebitoCorrente debito = cide;
    caso.muda(linha, debito);
    EXPECT_EQ(teste::CodigosDe(CriticaDeducaoDarf(linha, debito)), caso.esperado);
  }
}

}  // namespace
}  // namespace korv
