// The registration rule families over declaration and representative rows:
// a clean row, then one change per case and the findings it brings.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/Achados.h"
#include "tests/support/AmbienteTeste.h"
#include "verification/cadastro/LinhasVerificadas.h"
#include "verification/cadastro/RegrasDeclaracao.h"
#include "verification/cadastro/RegrasEmpresa.h"
#include "verification/cadastro/RegrasIdentificacao.h"
#include "verification/cadastro/RegrasRepresentantes.h"

namespace korv::teste {
namespace {

// One set of row changes and the codes it must bring, compared with the whole list CodigosDe
// returns.
struct Caso {
  const char* nome;
  Colunas colunas;
  Codigos codigos;
};

// A company in general under presumed profit, in March 2024, with nothing
// to report.
const Colunas kDeclaracaoLimpa{{"No_Nome_Empresarial", "ACME LTDA"}, {"No_Logradouro", "Rua das Flores"},
                               {"No_Municipio", "Brasília"},         {"Co_UF_Logradouro", "DF"},
                               {"Nu_CEP_UF_Logradouro", "70000000"}, {"In_Qualificacao", "07"},
                               {"In_Forma_Tributacao", "2"},         {"In_Regime_Apuracao_PisPasep_Cofins", "0"},
                               {"In_Situacao_PJ_Mes_Decla", "4"},    {"In_Variacoes_Monetarias", "4"}};

// Both CPFs have valid check digits: the cases that change only the last digit of either one bring
// 001080.
const Colunas kRepresentanteLimpo{{"Nu_CPF_Representante", "11144477735"},
                                  {"No_Representante", "JOSE DA SILVA"},
                                  {"Nu_CPF_Responsavel", "52998224725"},
                                  {"No_Responsavel", "MARIA SOUZA"}};

// Applies each change in order. Every column with that name takes the new value, or the pair is
// appended if none matched, so a later change overrides an earlier one. Example: Com(caixaPostal,
// {{"Co_UF_Caixa_Postal", "XX"}}) keeps the number and CEP and replaces GO with XX. base is taken
// by value, so the caller's list is not touched.
Colunas Com(Colunas base, const Colunas& mudancas) {
  for (const auto& m : mudancas) {
    bool trocada = false;
    for (auto& c : base)
      if (c.first == m.first) c.second = m.second, trocada = true;
    if (!trocada) base.push_back(m);
  }
  return base;
}

class RegrasCadastroTest : public ::testing::Test {
 protected:
  // The declaration of `mofg` with the clean columns changed by `colunas`,
  // and its debits of these revenue codes (group, code), while `verifica`
  // runs.
  template <class Verifica>
  Codigos comDeclaracao(const Colunas& colunas, Verifica verifica,
                        const std::vector<std::pair<std::string, std::string>>& debitos = {}) {
    // A malformed In_mofg replaces the one the period is made from.
    std::string mofg = "202403";
    // Only a six-character In_mofg becomes the period. "2024" or "0202403" leave 202403 for the
    // period, while the row itself still gets the malformed value through Com.
    for (const auto& [coluna, valor] : colunas)
      if (coluna == "In_mofg" && Row::ToText(valor.value()).size() == 6) mofg = Row::ToText(valor.value());
    // Rolled back when the case ends.
    Transaction desfeita(db());
    const auto id = ambiente.insereDeclaracao(mofg, kCnpjDeclarante, Com(kDeclaracaoLimpa, colunas));
    // Each debit row has In_Tipo 1 and belongs to the new declaration;
    // RegrasDeclaracaoOlhamOsDebitos shows that the rules read them.
    for (const auto& [grupo, receita] : debitos)
      Insere(db(), "DEBITO",
             {{"Id_Declaracao", id}, {"In_Tipo", "1"}, {"In_Grupo_Tributo", grupo}, {"Co_Receita", receita}});
    // verifica runs and its codes are taken before desfeita is destroyed, so the family sees rows
    // that the rollback then removes.
    return CodigosDe(verifica(*LinhaDeclaracao(db(), id)));
  }

  // familia is a plain function pointer, so each family must take the database and the row;
  // IdentificacaoSemBanco adapts the one-argument identification rules to that shape.
  void confere(const std::vector<Caso>& casos, Achados (*familia)(const Database&, const Row&)) {
    for (const auto& caso : casos) {
      SCOPED_TRACE(caso.nome);
      EXPECT_EQ(comDeclaracao(caso.colunas, [&](const Row& r) { return familia(db(), r); }), caso.codigos);
    }
  }

  Database& db() { return ambiente.db(); }
  // Each comDeclaracao call runs in its own rolled-back transaction, so all cases share this one
  // environment without seeing each other's rows.
  AmbienteTeste ambiente;
};

// The identification needs no reference table.
Achados IdentificacaoSemBanco(const Database&, const Row& r) { return RegrasIdentificacao(r); }

TEST_F(RegrasCadastroTest, Identificacao) {
  // A blank CNPJ brings 000250 and a wrong check digit 000020. The period needs six characters, a
  // month from 01 to 12 and a year from 2014 to 2025, and an empty one also brings 995015.
  // Da_Evento is a year-first date checked against the calendar, so 29 February 2024 passes and
  // the 30th fails. A blank Da_Evento is flagged even though this case sets no situation column.
  confere({{"limpa", {}, {}},
           {"CNPJ em branco", {{"Nu_CNPJ", "  "}}, {"000250"}},
           {"CNPJ com dígito errado", {{"Nu_CNPJ", "11222333000180"}}, {"000020"}},
           {"mofg de quatro caracteres", {{"In_mofg", "2024"}}, {"995010", "995005"}},
           {"mofg vazio", {{"In_mofg", ""}}, {"995015", "995010", "995005"}},
           {"mês 13", {{"In_mofg", "202413"}}, {"995010"}},
           {"mês 00", {{"In_mofg", "202400"}}, {"995010"}},
           {"primeiro ano aceito", {{"In_mofg", "201401"}}, {}},
           {"último ano aceito", {{"In_mofg", "202512"}}, {}},
           {"ano anterior", {{"In_mofg", "201312"}}, {"995005"}},
           {"ano posterior", {{"In_mofg", "202601"}}, {"995005"}},
           {"ano com letra", {{"In_mofg", "20A403"}}, {"995005"}},
           {"ano de cinco caracteres", {{"In_mofg", "0202403"}}, {"995005"}},
           {"data do evento guardada ano primeiro", {{"In_Situacao_Especial", "1"}, {"Da_Evento", "20240315"}}, {}},
           {"evento em 29 de fevereiro bissexto", {{"In_Situacao_Especial", "1"}, {"Da_Evento", "20240229"}}, {}},
           {"evento em 30 de fevereiro", {{"In_Situacao_Especial", "1"}, {"Da_Evento", "20240230"}}, {"000050"}},
           {"evento em mês 13", {{"In_Situacao_Especial", "1"}, {"Da_Evento", "20241301"}}, {"000050"}},
           {"evento em branco", {{"Da_Evento", ""}}, {"000050"}},
           {"evento curto", {{"In_Situacao_Especial", "1"}, {"Da_Evento", "2024031"}}, {"000050"}}},
          IdentificacaoSemBanco);
}

TEST_F(RegrasCadastroTest, DadosEmpresa) {
  // All three mailbox columns together are clean. Each one given alone brings the codes for the
  // two missing ones, so 000700, 000710 and 000720 mark a missing number, UF and CEP.
  const Colunas caixaPostal{
      {"Nu_Caixa_Postal", "1234"}, {"Co_UF_Caixa_Postal", "GO"}, {"Nu_CEP_Caixa_Postal", "74000000"}};
  confere({{"limpa", {}, {}},
           {"nome nulo", {{"No_Nome_Empresarial", nullptr}}, {"000550"}},
           {"nome curto", {{"No_Nome_Empresarial", " AB "}}, {"000560"}},
           {"nome só de algarismos", {{"No_Nome_Empresarial", "12345"}}, {"000570"}},
           {"sem logradouro nem município", {{"No_Logradouro", ""}, {"No_Municipio", " "}}, {"000640", "000650"}},
           {"UF em branco também não está na tabela", {{"Co_UF_Logradouro", ""}}, {"000660", "001180"}},
           {"UF inexistente", {{"Co_UF_Logradouro", "XX"}}, {"001180"}},
           {"CEP em branco", {{"Nu_CEP_UF_Logradouro", ""}}, {"000680"}},
           {"CEP de sete algarismos", {{"Nu_CEP_UF_Logradouro", "7000000"}}, {"000670"}},
           {"CEP com letra", {{"Nu_CEP_UF_Logradouro", "7000000A"}}, {"000670"}},
           {"caixa postal completa", caixaPostal, {}},
           {"só o número da caixa postal", {{"Nu_Caixa_Postal", "1234"}}, {"000710", "000720"}},
           {"só a UF da caixa postal", {{"Co_UF_Caixa_Postal", "GO"}}, {"000700", "000720"}},
           {"só o CEP da caixa postal", {{"Nu_CEP_Caixa_Postal", "74000000"}}, {"000700", "000710"}},
           {"UF da caixa postal inexistente", Com(caixaPostal, {{"Co_UF_Caixa_Postal", "XX"}}), {"001180"}},
           {"CEP da caixa postal curto", Com(caixaPostal, {{"Nu_CEP_Caixa_Postal", "7400"}}), {"000730"}},
           {"telefone completo", {{"Nu_DDD_Logradouro", "61"}, {"Nu_Telefone", "33334444"}}, {}},
           {"DDD de um algarismo", {{"Nu_DDD_Logradouro", "6"}, {"Nu_Telefone", "33334444"}}, {"000750"}},
           {"telefone de cinco algarismos", {{"Nu_DDD_Logradouro", "61"}, {"Nu_Telefone", "33334"}}, {"000760"}},
           {"DDD sem telefone", {{"Nu_DDD_Logradouro", "61"}}, {"000770"}},
           {"telefone sem DDD", {{"Nu_Telefone", "33334444"}}, {"000740"}},
           {"DDD do fax de cinco algarismos", {{"Nu_DDD_Fax", "61616"}, {"Nu_Fax", "33334444"}}, {"000800"}},
           {"fax de dez algarismos", {{"Nu_DDD_Fax", "61"}, {"Nu_Fax", "3333444455"}}, {"000810"}},
           {"DDD do fax sem fax", {{"Nu_DDD_Fax", "61"}}, {"000820"}},
           {"fax sem DDD", {{"Nu_Fax", "33334444"}}, {"000780"}},
           {"e-mail sem ponto", {{"No_Email", "acme@empresa"}}, {"000830"}},
           {"e-mail curto", {{"No_Email", "a@b."}}, {"000830"}},
           {"e-mail de cinco caracteres", {{"No_Email", "a@b.c"}}, {}}},
          RegrasEmpresa);
}

// CPRB is flagged 900202 through November 2015 and accepted from December 2015. A missing 2014
// option brings 001038 in August 2014, in September 2014 only with start of activities, and not in
// July even with start of activities.
TEST_F(RegrasCadastroTest, DadosDeclaracao) {
  // Simples Nacional, inactive and 2025 declarations have no taxation form
  // nor exchange criterion.
  const Colunas sn{
      {"In_Optante_SN", 1}, {"In_PJ_Optante_CPRB", 1}, {"In_Forma_Tributacao", "9"}, {"In_Variacoes_Monetarias", "0"}};
  // Like sn, the inactive set carries form 9 and criterion 0, so each inactive case adds just the
  // one change it tests.
  const Colunas inativa{{"In_PJ_Inativa", 1}, {"In_Forma_Tributacao", "9"}, {"In_Variacoes_Monetarias", "0"}};
  // Form 1 with regime 1 brings 001020 and 001040 unless In_Balanco_Suspensao is set or matching
  // debits exist.
  const Colunas lucroReal{{"In_Forma_Tributacao", "1"}, {"In_Regime_Apuracao_PisPasep_Cofins", "1"}};
  // Da_Periodo_Inicial is a two-digit day and Da_Periodo_Final a day and month, checked against
  // the calendar of the In_mofg year, so 2902 passes in 2024 and fails in 2023. A final date in
  // another month brings 000840. A rectifier brings 000870 each time, plus 000190 with no receipt
  // or 000191 with a bad one. A qualification of 13, 00, AB or blank brings 990502 and no code
  // from later rules, even with situation 0.
  confere(
      {{"limpa", {}, {}},
       // Period.
       {"dia 31 em mês de 30 dias",
        {{"In_mofg", "202404"}, {"Da_Periodo_Inicial", "31"}, {"Da_Periodo_Final", "3004"}},
        {"000040"}},
       {"início em branco", {{"Da_Periodo_Inicial", ""}}, {"000040"}},
       {"fim nulo", {{"Da_Periodo_Final", nullptr}}, {"000040"}},
       {"fim em 29 de fevereiro bissexto", {{"In_mofg", "202402"}, {"Da_Periodo_Final", "2902"}}, {}},
       {"fim em 29 de fevereiro comum", {{"In_mofg", "202302"}, {"Da_Periodo_Final", "2902"}}, {"000040"}},
       {"fim em outro mês e antes do início", {{"Da_Periodo_Final", "2802"}}, {"000840", "000850"}},
       {"fim antes do início no mês",
        {{"Da_Periodo_Inicial", "15"}, {"Da_Periodo_Final", "1003"}},
        {"000850", "000860"}},
       {"início depois do dia 01", {{"Da_Periodo_Inicial", "02"}}, {"000860"}},
       // Rectification.
       {"retificadora com recibo válido", {{"In_Retificadora", 1}, {"Nu_Retificada", "123456789001"}}, {"000870"}},
       {"retificadora sem recibo", {{"In_Retificadora", 1}}, {"000870", "000190"}},
       {"retificadora com recibo inválido",
        {{"In_Retificadora", 1}, {"Nu_Retificada", "123456789012"}},
        {"000870", "000191"}},
       {"recibo sem ser retificadora", {{"Nu_Retificada", "123456789012"}}, {}},
       // Simples Nacional.
       {"optante do Simples Nacional", sn, {}},
       {"Simples Nacional sem CPRB", Com(sn, {{"In_PJ_Optante_CPRB", 0}}), {"000902"}},
       {"Simples Nacional inativa", Com(sn, {{"In_PJ_Inativa", 1}}), {"000900", "000930"}},
       {"Simples Nacional de órgão público", Com(sn, {{"In_Qualificacao", "09"}}), {"000901", "000931"}},
       {"Simples Nacional com forma e critério",
        Com(sn, {{"In_Forma_Tributacao", "2"}, {"In_Variacoes_Monetarias", "4"}}),
        {"000905", "900175", "900178", "001039"}},
       {"inativa", inativa, {}},
       {"inativa com critério", Com(inativa, {{"In_Variacoes_Monetarias", "2"}}), {"900178", "001039"}},
       // Taxation form against qualification and year.
       {"forma 9 fora de 2025", {{"In_Forma_Tributacao", "9"}}, {"000907", "900196"}},
       {"forma 8 sem ser órgão público", {{"In_Forma_Tributacao", "8"}}, {"000907"}},
       {"forma nula e marca com texto", {{"In_Forma_Tributacao", nullptr}, {"In_Optante_SN", "sim"}}, {"000907"}},
       {"órgão público com forma 8", {{"In_Qualificacao", "10"}, {"In_Forma_Tributacao", "8"}}, {}},
       {"órgão público com forma 2", {{"In_Qualificacao", "10"}}, {"000907"}},
       {"2025 sem forma 9 nem critério 0", {{"In_mofg", "202503"}}, {"900175", "900178"}},
       {"2025 limpa", {{"In_mofg", "202503"}, {"In_Forma_Tributacao", "9"}, {"In_Variacoes_Monetarias", "0"}}, {}},
       // Qualification: an unusable one ends the family.
       {"qualificação 13", {{"In_Qualificacao", "13"}, {"In_Forma_Tributacao", "9"}}, {"000907", "990502"}},
       {"qualificação em branco", {{"In_Qualificacao", ""}, {"In_Situacao_PJ_Mes_Decla", "0"}}, {"990502"}},
       {"qualificação 00", {{"In_Qualificacao", "00"}, {"In_Situacao_PJ_Mes_Decla", "0"}}, {"990502"}},
       {"qualificação não numérica", {{"In_Qualificacao", "AB"}}, {"990502"}},
       {"presumido em banco", {{"In_Qualificacao", "01"}}, {"000910"}},
       {"imune com qualificação que não admite", {{"In_Qualificacao", "03"}, {"In_Forma_Tributacao", "4"}}, {"000920"}},
       {"balanço de suspensão fora do lucro real anual", {{"In_Balanco_Suspensao", 1}}, {"000921"}},
       // Options of the period.
       {"CPRB em 2014", {{"In_mofg", "201410"}, {"In_PJ_Optante_CPRB", 1}}, {"900202"}},
       {"CPRB em novembro de 2015", {{"In_mofg", "201511"}, {"In_PJ_Optante_CPRB", 1}}, {"900202"}},
       {"CPRB em dezembro de 2015", {{"In_mofg", "201512"}, {"In_PJ_Optante_CPRB", 1}}, {}},
       {"SCP de inativa", Com(inativa, {{"In_PJ_SCP", 1}}), {"000922"}},
       {"SCP de autarquia", {{"In_Qualificacao", "09"}, {"In_PJ_SCP", 1}}, {"000923"}},
       {"CPRB de órgão público",
        {{"In_Qualificacao", "10"}, {"In_Forma_Tributacao", "8"}, {"In_PJ_Optante_CPRB", 1}},
        {"000931"}},
       // PIS/COFINS regime.
       {"regime em branco no lucro real trimestral",
        {{"In_Forma_Tributacao", "0"}, {"In_Regime_Apuracao_PisPasep_Cofins", ""}},
        {"000925"}},
       {"regime 0 no lucro real trimestral", {{"In_Forma_Tributacao", "0"}}, {"000925"}},
       {"regime informado no lucro real trimestral",
        {{"In_Forma_Tributacao", "0"}, {"In_Regime_Apuracao_PisPasep_Cofins", "1"}},
        {}},
       {"folha de salários no lucro real trimestral",
        {{"In_Forma_Tributacao", "0"}, {"In_Regime_Apuracao_PisPasep_Cofins", "4"}},
        {"000927"}},
       {"regime informado no lucro presumido", {{"In_Regime_Apuracao_PisPasep_Cofins", "1"}}, {"000929"}},
       {"regime informado por banco",
        {{"In_Qualificacao", "01"}, {"In_Forma_Tributacao", "0"}, {"In_Regime_Apuracao_PisPasep_Cofins", "1"}},
        {"000928"}},
       // Real profit with monthly estimates.
       {"lucro real sem estimativas", lucroReal, {"001020", "001040"}},
       {"balanço de suspensão sem estimativas", Com(lucroReal, {{"In_Balanco_Suspensao", 1}}), {}},
       // Situation in the month.
       {"situação não informada", {{"In_Situacao_PJ_Mes_Decla", "0"}}, {"001034"}},
       {"situação em branco", {{"In_Situacao_PJ_Mes_Decla", ""}}, {"001034"}},
       {"exclusão do Simples no meio do mês",
        {{"Da_Periodo_Inicial", "15"}, {"In_Situacao_PJ_Mes_Decla", "2"}},
        {"000860", "001042"}},
       {"Simples Nacional no meio do mês", Com(sn, {{"Da_Periodo_Inicial", "15"}}), {"000860", "001041"}},
       {"Simples Nacional excluído", Com(sn, {{"In_Situacao_PJ_Mes_Decla", "2"}}), {"001043"}},
       {"autarquia resultante de fusão", {{"In_Qualificacao", "09"}, {"In_Situacao_PJ_Mes_Decla", "3"}}, {"001046"}},
       {"isenta excluída do Simples",
        {{"In_Forma_Tributacao", "5"}, {"In_Regime_Apuracao_PisPasep_Cofins", "1"}, {"In_Situacao_PJ_Mes_Decla", "2"}},
        {"001044"}},
       // Exchange variations.
       {"critério não informado", {{"In_Variacoes_Monetarias", "0"}}, {"001035"}},
       {"critério em branco", {{"In_Variacoes_Monetarias", ""}}, {"001035"}},
       {"alteração de critério no início de atividades",
        {{"In_Situacao_PJ_Mes_Decla", "1"}, {"In_Variacoes_Monetarias", "3"}},
        {"001033"}},
       {"alteração de critério em janeiro", {{"In_mofg", "202401"}, {"In_Variacoes_Monetarias", "5"}}, {"001033"}},
       {"regime de caixa fora de janeiro", {{"In_Variacoes_Monetarias", "1"}}, {"001037"}},
       // Option under the 2014 law.
       {"agosto de 2014 sem opção", {{"In_mofg", "201408"}, {"In_Opcao_MP", "0"}}, {"001038"}},
       {"setembro de 2014 em demais situações", {{"In_mofg", "201409"}, {"In_Opcao_MP", "0"}}, {}},
       {"setembro de 2014 em início de atividades",
        {{"In_mofg", "201409"},
         {"In_Opcao_MP", "0"},
         {"In_Situacao_PJ_Mes_Decla", "1"},
         {"In_Variacoes_Monetarias", "1"}},
        {"001038"}},
       {"julho de 2014 em início de atividades",
        {{"In_mofg", "201407"},
         {"In_Opcao_MP", "0"},
         {"In_Situacao_PJ_Mes_Decla", "1"},
         {"In_Variacoes_Monetarias", "1"}},
        {}}},
      RegrasDeclaracao);
}

// Debit rows change the outcome for real profit. 236201 in group 01 with 248401 in group 05 clear
// both codes that lucroReal brings alone, while 599301 alone still leaves 001040.
TEST_F(RegrasCadastroTest, RegrasDeclaracaoOlhamOsDebitos) {
  const Colunas lucroReal{{"In_Forma_Tributacao", "1"}, {"In_Regime_Apuracao_PisPasep_Cofins", "1"}};
  const Colunas isenta{{"In_Forma_Tributacao", "5"}, {"In_Regime_Apuracao_PisPasep_Cofins", "4"}};
  const auto codigos = [&](const Colunas& colunas, const std::vector<std::pair<std::string, std::string>>& debitos) {
    return comDeclaracao(
        colunas, [&](const Row& r) { return RegrasDeclaracao(db(), r); }, debitos);
  };
  EXPECT_EQ(codigos(lucroReal, {{"01", "236201"}, {"05", "248401"}}), Codigos{});
  EXPECT_EQ(codigos(lucroReal, {{"01", "599301"}}), Codigos{"001040"});
  // With In_Balanco_Suspensao, debits of 231901 and 246901 bring 001025 and 001045.
  EXPECT_EQ(codigos(Com(lucroReal, {{"In_Balanco_Suspensao", 1}}), {{"01", "231901"}, {"05", "246901"}}),
            (Codigos{"001025", "001045"}));
  // For form 5 with regime 4, a group 07 debit brings 000926 and a group 06 debit brings nothing.
  EXPECT_EQ(codigos(isenta, {{"07", "217201"}}), Codigos{"000926"});
  EXPECT_EQ(codigos(isenta, {{"06", "810901"}}), Codigos{});
}

// Checks the parameters each finding carries, not only its code, by keeping the full Achados that
// comDeclaracao reduces to codes.
TEST_F(RegrasCadastroTest, ParametrosDosAchados) {
  const auto achados = [&](const Colunas& colunas) {
    Achados todos;
    // The lambda stores the findings and also returns them, because comDeclaracao passes its
    // result to CodigosDe.
    comDeclaracao(colunas, [&](const Row& r) {
      todos = RegrasDeclaracao(db(), r);
      return todos;
    });
    return todos;
  };
  // In October 2014 with both the Simples Nacional and CPRB flags set, 900202 is raised twice, and
  // each finding names its flag in its first parameter.
  EXPECT_EQ(achados({{"In_mofg", "201410"},
                     {"In_Optante_SN", 1},
                     {"In_PJ_Optante_CPRB", 1},
                     {"In_Forma_Tributacao", "9"},
                     {"In_Variacoes_Monetarias", "0"}}),
            (Achados{{"900202", {"PJ optante pelo Simples Nacional"}, {}}, {"900202", {"PJ Optante pela CPRB"}, {}}}));
  // 000907 carries no parameters, while 900196 names the field.
  EXPECT_EQ(achados({{"In_Forma_Tributacao", "9"}}),
            (Achados{{"000907", {}, {}}, {"900196", {"Forma de Tributação do Lucro"}, {}}}));
  EXPECT_EQ(achados({{"In_Regime_Apuracao_PisPasep_Cofins", "1"}}), (Achados{{"000929", {"Lucro Presumido"}, {}}}));
  EXPECT_EQ(achados({{"In_Forma_Tributacao", "0"}, {"In_Regime_Apuracao_PisPasep_Cofins", "4"}}),
            (Achados{{"000927", {"Lucro Real - Apuração Trimestral"}, {}}}));
  // 000928 spells out qualification 04 in full as its parameter.
  EXPECT_EQ(
      achados({{"In_Qualificacao", "04"}, {"In_Forma_Tributacao", "0"}, {"In_Regime_Apuracao_PisPasep_Cofins", "2"}}),
      (Achados{
          {"000928", {"Sociedade seguradora, de capitalização ou entidade aberta de previdência complementar"}, {}}}));
}

// Representative rows are inserted per case against one declaration inside a rolled-back
// transaction, so once the loop ends that declaration has none.
TEST_F(RegrasCadastroTest, Representantes) {
  const auto id = ambiente.insereDeclaracao("202403", kCnpjDeclarante);
  // Either CPF being wrong, short or all zeros brings 001080, and both wrong bring it only once.
  // Contact checks reuse the company codes, with one 000830 per bad e-mail. The CRC needs both
  // number and UF: 001160 and 001170 mark the missing one, and a UF outside the table brings
  // 001180.
  const std::vector<Caso> casos{
      {"limpo", {}, {}},
      {"nome do representante nulo", {{"No_Representante", nullptr}}, {"001050"}},
      {"nome do representante curto", {{"No_Representante", "JO"}}, {"001060"}},
      {"nome do representante só de algarismos", {{"No_Representante", "123"}}, {"001070"}},
      {"sem CPF do representante", {{"Nu_CPF_Representante", ""}}, {"001100"}},
      {"CPF do representante errado", {{"Nu_CPF_Representante", "11144477736"}}, {"001080"}},
      {"CPF de zeros", {{"Nu_CPF_Representante", "00000000000"}}, {"001080"}},
      {"CPF do responsável curto", {{"Nu_CPF_Responsavel", "5299822472"}}, {"001080"}},
      {"os dois CPFs errados",
       {{"Nu_CPF_Representante", "11144477736"}, {"Nu_CPF_Responsavel", "52998224726"}},
       {"001080"}},
      {"DDD do representante sem telefone", {{"Nu_DDD_Telefone_Representante", "61"}}, {"000770"}},
      {"fax do representante sem DDD", {{"Nu_Fax_Representante", "33334444"}}, {"000780"}},
      {"telefone do responsável curto",
       {{"Nu_DDD_Telefone_Responsavel", "61"}, {"Nu_Telefone_Responsavel", "333"}},
       {"000760"}},
      {"e-mails dos dois errados",
       {{"No_Email_Representante", "jose"}, {"No_Email_Responsavel", "maria@x"}},
       {"000830", "000830"}},
      {"sem nome do responsável", {{"No_Responsavel", " "}}, {"001120"}},
      {"nome do responsável curto", {{"No_Responsavel", "MA"}}, {"001130"}},
      {"nome do responsável só de algarismos", {{"No_Responsavel", "4567"}}, {"001140"}},
      {"sem CPF do responsável", {{"Nu_CPF_Responsavel", nullptr}}, {"001150"}},
      {"CRC sem UF", {{"Nu_CRC_Responsavel", "DF012345"}}, {"001160"}},
      {"UF do CRC sem número", {{"Co_UF_CRC_Responsavel", "DF"}}, {"001170"}},
      {"UF do CRC inexistente", {{"Nu_CRC_Responsavel", "DF012345"}, {"Co_UF_CRC_Responsavel", "XX"}}, {"001180"}},
      {"CRC completo", {{"Nu_CRC_Responsavel", "DF012345"}, {"Co_UF_CRC_Responsavel", "DF"}}, {}}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Transaction desfeita(db());
    // Com runs twice: first it adds Id_Declaracao to the clean columns, then it applies the case's
    // changes on top.
    Insere(db(), "REPRESENTANTE_RESPONSAVEL", Com(Com(kRepresentanteLimpo, {{"Id_Declaracao", id}}), caso.colunas));
    EXPECT_EQ(CodigosDe(RegrasRepresentantes(db(), LinhaRepresentante(db(), id))), caso.codigos);
  }
  // With no representative row left, the family reports only 001120 and 001150, the codes the
  // cases give for a missing responsible name and CPF.
  EXPECT_EQ(CodigosDe(RegrasRepresentantes(db(), LinhaRepresentante(db(), id))), (Codigos{"001120", "001150"}));
}

}  // namespace
}  // namespace korv::teste
