#include <gtest/gtest.h>

#include <functional>

#include "tests/regras/RegrasTeste.h"
#include "core/regras/RegrasSuspensao.h"

namespace korv {
namespace {

using teste::Codigos;
using teste::Reais;

// A judicial suspension with a deposit that breaks no rule, on an IRPJ debit
// of March 2024 of 11.222.333/0001-81.
LinhaSuspensao Valida() {
  LinhaSuspensao s;
  s.valor = Reais(1000);
  s.motivo = "01";
  s.comDeposito = true;
  s.processo = "00012343120234013400";
  s.vara = "00001";
  s.municipio = "Brasília";
  s.uf = "DF";
  s.deposito = "1234567890123452";
  s.periodo = "15032024";
  s.depositante = "11222333000181";
  s.receita = "7429";
  s.vencimento = "20032024";
  s.principal = Reais(1000);
  return s;
}

LinhaSuspensao SoMotivo(const char* motivo) {
  LinhaSuspensao s;
  s.valor = Reais(1);
  s.motivo = motivo;
  return s;
}

using RegrasSuspensaoTest = teste::RegrasTeste<LinhaSuspensao, CriticaSuspensao>;

TEST_F(RegrasSuspensaoTest, FindingsOfOneRow) {
  struct Caso {
    const char* nome;
    std::function<void(LinhaSuspensao&)> muda;
    Codigos esperados;
  } casos[] = {
      {"valid", [](auto&) {}, {}},
      {"value 0", [](auto& s) { s.valor = Money(); }, {"001900"}},
      {"no motive, nothing else", [](auto& s) { s = SoMotivo("00"); }, {"001910"}},
      {"blank motive", [](auto& s) { s = SoMotivo(""); }, {"001910"}},
      {"court branch", [](auto& s) { s.vara = ""; }, {"001800"}},
      {"municipality", [](auto& s) { s.municipio = " "; }, {"000650"}},
      {"state blank", [](auto& s) { s.uf = ""; }, {"000660"}},
      {"state unknown", [](auto& s) { s.uf = "XX"; }, {"001180"}},
      {"process blank", [](auto& s) { s.processo = ""; }, {"001920"}},
      {"process 19 digits", [](auto& s) { s.processo = "0001234312023401340"; }, {"001934"}},
      {"process check digits", [](auto& s) { s.processo = "00012343220234013400"; }, {"001930"}},
      {"process of labour courts", [](auto& s) { s.processo = "10000000320205020001"; }, {"001932"}},
      {"no deposit: its block is not read",
       [](auto& s) {
         s.comDeposito = false;
         s.deposito = s.periodo = s.depositante = s.receita = s.vencimento = "";
         s.principal = Money();
       },
       {}},
      {"deposit id blank", [](auto& s) { s.deposito = ""; }, {"001850"}},
      {"deposit id check digit", [](auto& s) { s.deposito = "1234567890123451"; }, {"001936"}},
      {"period blank", [](auto& s) { s.periodo = ""; }, {"001550"}},
      {"period invalid", [](auto& s) { s.periodo = "30022024"; }, {"000040"}},
      {"depositor blank", [](auto& s) { s.depositante = ""; }, {"001295"}},
      {"depositor CNPJ invalid", [](auto& s) { s.depositante = "11222333000180"; }, {"000025"}},
      {"depositor CPF", [](auto& s) { s.depositante = "52998224725"; }, {}},
      {"depositor CPF invalid", [](auto& s) { s.depositante = "52998224724"; }, {"000025"}},
      {"depositor of another company", [](auto& s) { s.depositante = "99888771000124"; }, {"001895"}},
      {"code blank", [](auto& s) { s.receita = ""; }, {"001560"}},
      {"code check digit", [](auto& s) { s.receita = "7428"; }, {"001655", "001765", "001770"}},
      {"deposit code of another tax", [](auto& s) { s.receita = "7431"; }, {"001765", "001770"}},
      {"code of the tax, not a deposit", [](auto& s) { s.receita = "2362"; }, {"001770"}},
      {"due date blank", [](auto& s) { s.vencimento = ""; }, {"001610"}},
      {"due date invalid", [](auto& s) { s.vencimento = "32032024"; }, {"001610"}},
      {"due date before the period", [](auto& s) { s.vencimento = "14032024"; }, {"001675"}},
      {"principal below the value", [](auto& s) { s.principal = Reais(999); }, {"001935"}},
      {"deposit total 0",
       [](auto& s) {
         s.principal = Money();
         s.valor = Money();
       },
       {"001900", "001890"}},
      {"fine alone", [](auto& s) { s.principal = Money(), s.multa = Reais(5), s.valor = Money(); }, {"001900"}},
      {"period before the debit's", [](auto& s) { s.periodo = "29022024"; }, {"001815"}},
      {"period after the debit's",
       [](auto& s) {
         s.periodo = "01042024";
         s.vencimento = "10042024";
       },
       {"001805"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto s = Valida();
    c.muda(s);
    EXPECT_EQ(CodigosDe(s), c.esperados);
  }
}

TEST_F(RegrasSuspensaoTest, MeasureOfAnotherAuthorFitsOnlySomeTaxesAndIsTheOnlyRule) {
  struct Caso {
    const char* grupo;
    const char* receita;
    bool recusada;
  } casos[] = {
      {"01", "236201", true},  {"02", "042201", false}, {"05", "248401", true},  {"06", "192101", false},
      {"06", "810907", false}, {"06", "810901", true},  {"07", "217204", false}, {"07", "217201", true},
      {"08", "588401", true},  {"08", "586901", false}, {"13", "166101", false}, {"13", "298501", true},
      {"10", "409501", true},
  };
  LinhaSuspensao s;  // nothing but the motive and a value: no other rule may complain
  s.motivo = "07";
  s.valor = Reais(1);
  s.comDeposito = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.grupo) + " " + c.receita);
    debito.grupo = c.grupo;
    debito.receita = c.receita;
    EXPECT_EQ(CodigosDe(s), c.recusada ? Codigos{"001780"} : Codigos{});
  }
}

TEST_F(RegrasSuspensaoTest, JudicialDepositCodesOfEachGroup) {
  struct Caso {
    const char* grupo;
    const char* codigo;
    bool aceito;
  } casos[] = {
      {"01", "7429", true},  {"01", "7431", false}, {"06", "0868", true}, {"06", "1947", true},
      {"07", "1994", true},  {"09", "8047", true},  {"13", "1837", true}, {"13", "2985", true},
      {"13", "3300", true},  {"13", "2300", true},  {"01", "3300", false}, {"10", "7429", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.grupo) + " " + c.codigo);
    EXPECT_EQ(CodigoDepositoJudicial(c.grupo, c.codigo), c.aceito);
  }
}

TEST_F(RegrasSuspensaoTest, DescriptionStartsWithTheProcess) {
  auto s = Valida();
  s.valor = Reais(1234) + Money::FromCents(56);
  s.principal = s.valor;
  s.vara = "";
  const auto achados = CriticaSuspensao(Db(), s, debito, declaracao);
  ASSERT_EQ(achados.size(), 1u);
  EXPECT_EQ(achados[0].descricaoCredito, "00012343120234013400 Valor Suspenso - 1.234,56");
}

}  // namespace
}  // namespace korv
