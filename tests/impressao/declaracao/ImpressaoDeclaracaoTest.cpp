/*
 * Tests printing declarations onto a recording canvas: the registration pages and which items they
 * show, each debit's blocks and their order, page breaks that repeat the debit's code and period,
 * chosen debits, several declarations, cancelling and failures. The fixture builds a fresh
 * database with one clean declaration, a Mensagens over a fake UI, and an Impressora drawing on
 * CanvasVigiado. Tests add rows, print, and check the page text read back through Paginas. The
 * canvas hooks inject a failure at a chosen text or a cancel at a chosen page.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/mensagens/Mensagens.h"
#include "printing/declaracao/ImpressaoDeclaracao.h"
#include "printing/motor/Impressora.h"
#include "tests/impressao/declaracao/DeclaracaoImpressa.h"
#include "tests/support/FakeUserInterface.h"

namespace korv::teste {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A recording canvas whose drawing can fail or cancel at a chosen moment.
class CanvasVigiado : public RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  // Called with each text before it is recorded, so a throw here keeps that text off the page.
  std::function<void(std::string_view)> aoDesenhar;
  std::function<void()> aoVirar;
  void drawText(double coluna, double linha, std::string_view texto) override {
    if (aoDesenhar) aoDesenhar(texto);
    RecordingCanvas::drawText(coluna, linha, texto);
  }
  // The hook runs after the new page starts, so pages().size() already counts it.
  void newPage() override {
    RecordingCanvas::newPage();
    if (aoVirar) aoVirar();
  }
};

// Expected as the last thing printed for each declaration.
constexpr const char* kFim = "*****  FIM  DE  IMPRESSÃO  *****";

// A rule reads as a line of "-".
bool Regua(const std::string& linha) { return !linha.empty() && linha.find_first_not_of('-') == std::string::npos; }

// Members are initialized in declaration order. mensagens needs banco and ui, canvas needs
// metricas, and impressora needs canvas and mensagens, so reordering them would hand over unbuilt
// objects.
class ImpressaoDeclaracaoTest : public ::testing::Test {
 protected:
  BancoTeste banco;
  FakeUserInterface ui;
  Mensagens mensagens{banco.db(), ui};
  MonospaceMetrics metricas;
  CanvasVigiado canvas{metricas};
  Impressora impressora{canvas, mensagens};
  // Created with the fixture: a clean declaration for August 2014 with no debits.
  std::int64_t declaracao = InsereDeclaracaoLimpa(banco.db(), kCnpjDeclarante, "201408");

  Database& db() { return banco.db(); }
  // Both expectations are non-fatal, so a failed print still returns whatever pages were drawn.
  Paginas imprime(const SelecaoImpressao& selecao) {
    EXPECT_TRUE(ImprimeDeclaracoes(impressora, db(), selecao));
    EXPECT_TRUE(canvas.finished());
    return Paginas(canvas);
  }
  Paginas imprime() { return imprime(Completas({declaracao})); }
};

TEST_F(ImpressaoDeclaracaoTest, RegistrationPagesNumberedFromTheSecond) {
  const auto p = imprime();
  // A declaration with no debits prints exactly two registration pages.
  ASSERT_EQ(p.size(), 2u);
  const auto primeira = p.pagina(0);
  EXPECT_THAT(primeira, HasSubstr("TOLVARIA"));
  EXPECT_THAT(primeira, HasSubstr("SECRETARIA DA ZAVRIA"));
  EXPECT_THAT(primeira, HasSubstr("K O R V  MENSAL - 3.8"));
  EXPECT_THAT(primeira, HasSubstr("CNPJ: 11.222.333/0001-81"));
  EXPECT_THAT(primeira, HasSubstr("Mês/Ano: AGOSTO/2014"));
  EXPECT_THAT(primeira, HasSubstr("Período: 01/08/2014 a 31/08/2014"));
  EXPECT_THAT(primeira, HasSubstr("Declaração Retificadora: NÃO"));
  EXPECT_THAT(primeira, HasSubstr("Situação: Normal"));
  EXPECT_THAT(primeira, HasSubstr("CEP: 70000-000"));
  // The first page carries no page number; numbering starts on the second.
  EXPECT_THAT(primeira, Not(HasSubstr("Página")));
  const auto segunda = p.pagina(1);
  EXPECT_THAT(segunda, HasSubstr("AGO/2014     CNPJ: 11.222.333/0001-81"));
  EXPECT_THAT(segunda, HasSubstr("Página 2"));
  EXPECT_THAT(segunda, HasSubstr("Dados do Representante da Pessoa Jurídica"));
  EXPECT_THAT(segunda, HasSubstr("CPF: 111.444.777-35"));
  EXPECT_THAT(segunda, HasSubstr("Dados do Responsável pelo Preenchimento"));
  // The closing line is the last line of the second page.
  EXPECT_EQ(p.linhas[1].back().find(kFim) != std::string::npos, true);
}

// One registration case: the month, extra DECLARACAO columns, and texts that must or must not
// appear on the first page.
struct CasoCadastro {
  const char* nome;
  const char* mofg;
  Colunas colunas;
  std::vector<std::string> presentes;
  std::vector<std::string> ausentes;
};

TEST_F(ImpressaoDeclaracaoTest, RegistrationItemsFollowTheirConditions) {
  const std::vector<CasoCadastro> casos = {
      {"2014: no inactivity, Simples nor CPRB line",
       "201408",
       {},
       {"Forma de Tributação do Lucro: ", "PJ com débitos de SCP a serem declarados: NÃO",
        "Critério de Reconhecimento"},
       {"PJ inativa", "PJ optante pelo Simples", "PJ optante pela CPRB", "balancete"}},
      {"December 2015 shows Simples",
       "201512",
       {},
       {"PJ optante pelo Simples Nacional: NÃO", "PJ optante pela CPRB: NÃO"},
       {"PJ inativa"}},
      {"inactive after 2015",
       "201603",
       {{"In_PJ_Inativa", 1}},
       {"PJ inativa no mês da declaração: SIM"},
       {"PJ optante pelo Simples", "Forma de Tributação", "PJ com débitos de SCP", "Critério de Reconhecimento"}},
      {"Simples after 2015",
       "201603",
       {{"In_Optante_SN", 1}},
       {"PJ inativa no mês da declaração: NÃO", "PJ optante pelo Simples Nacional: SIM", "PJ optante pela CPRB: NÃO"},
       {"Forma de Tributação", "PJ com débitos de SCP"}},
      {"real profit asks for the suspension balance",
       "201408",
       {{"In_Forma_Tributacao", "1"}, {"In_Balanco_Suspensao", 1}},
       {"PJ levantou balanço/balancete de suspensão no mês: SIM"},
       {}},
      {"qualification 09 drops SCP and CPRB",
       "201603",
       {{"In_Qualificacao", "09"}},
       {},
       {"PJ com débitos de SCP", "PJ optante pela CPRB"}},
      {"rectifying",
       "201408",
       {{"In_Retificadora", 1}, {"Nu_Retificada", "123456789012"}},
       {"Declaração Retificadora: SIM", "Número do Recibo de entrega da KORV a ser retificada: 12.34.56.78.90-12"},
       {"Declaração Retificadora: NÃO"}},
      {"special situation with its event",
       "201408",
       {{"In_Situacao_Especial", "1"}, {"Da_Evento", "20140815"}, {"Da_Periodo_Final", "1508"}},
       {"Situação: Extinção", "Data do Evento: 15/08/2014", "Período: 01/08/2014 a 15/08/2014"},
       {"Situação: Normal"}},
      {"option 3 of the 2014 law",
       "201408",
       {{"In_Opcao_MP", "3"}},
       {"Opções referentes à Lei n° 12.973/2014 para o", "ano-calendário de 2014:"},
       {"para o ano-calendário"}},
      {"option 1 of the 2014 law",
       "201408",
       {{"In_Opcao_MP", "1"}},
       {"Opções referentes à Lei n° 12.973/2014\n", "para o ano-calendário de 2014:"},
       {}},
      {"no option", "201408", {{"In_Opcao_MP", "0"}}, {}, {"Opções referentes"}},
      {"PIS/Cofins regime for qualification 03 on real profit",
       "201408",
       {{"In_Qualificacao", "03"}, {"In_Forma_Tributacao", "1"}},
       {"Regime de Apuração da Contribuição para o PIS/Pasep e/ou da Cofins:"},
       {}},
      {"no regime for presumed profit", "201408", {{"In_Forma_Tributacao", "2"}}, {}, {"Regime de Apuração"}},
      {"company situation 0 leaves its name blank",
       "201408",
       {{"In_Situacao_PJ_Mes_Decla", "0"}},
       {"Situação da PJ no mês da declaração:\n"},
       {"Não informada"}},
  };
  // Each case gets its own database, canvas and printer, built directly over the fake ui, so
  // nothing carries over between cases.
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    BancoTeste outro;
    MonospaceMetrics m;
    RecordingCanvas c{m};
    Impressora imp{c, ui};
    const auto id = InsereDeclaracaoLimpa(outro.db(), kCnpjDeclarante, caso.mofg, caso.colunas);
    ASSERT_TRUE(ImprimeDeclaracoes(imp, outro.db(), Completas({id})));
    // Only the first registration page is checked.
    const auto texto = Paginas(c).pagina(0);
    for (const auto& t : caso.presentes) EXPECT_THAT(texto, HasSubstr(t));
    for (const auto& t : caso.ausentes) EXPECT_THAT(texto, Not(HasSubstr(t)));
  }
}

TEST_F(ImpressaoDeclaracaoTest, MonthDebitPrintsBlockValueAndSectionsInOrder) {
  // A debit of 1000,00 with credits of 300 + 200 + 100 + 50 + 10 = 660,00, leaving 340,00 to pay.
  // Both amounts are expected below.
  const auto debito = InsereDebito(db(), declaracao, "1", "01", "236201",
                                   {{"Va_Debito", Money::FromCents(100000)},
                                    {"Va_Pagamentos_DARF", Money::FromCents(30000)},
                                    {"Va_Compensacao_Com_Darf", Money::FromCents(20000)},
                                    {"Va_Compensacao_Sem_Darf", Money::FromCents(10000)},
                                    {"Va_Exigibilidade_Suspensa", Money::FromCents(5000)},
                                    {"Va_Parcelamento_Formalizado", Money::FromCents(1000)}});
  // Principal 300,00 plus a 1,00 fine gives the DARF total of 301,00 checked below.
  Insere(db(), "PAGAMENTO_COM_DARF",
         {{"Id_Debito", debito},
          {"Da_Periodo_Apuracao", "31082014"},
          {"Nu_CNPJ_DARF", kCnpjDeclarante},
          {"Co_Receita", "2362"},
          {"Da_Vencimento", "30092014"},
          {"Va_Principal", Money::FromCents(30000)},
          {"Va_Multa", Money::FromCents(100)},
          {"Va_Pago_Debito", Money::FromCents(30000)}});
  Insere(db(), "COMPENSACAO_COM_DARF",
         {{"Id_Debito", debito}, {"In_Tipo_processo", "0"}, {"Va_Compensado_Debito", Money::FromCents(20000)}});
  Insere(db(), "COMPENSACAO_SEM_DARF",
         {{"Id_Debito", debito},
          {"In_Origem_Credito", "01"},
          {"In_Tipo_processo", "0"},
          {"Va_Compensado_Debito", Money::FromCents(10000)}});
  Insere(db(), "PARCELAMENTO_FORMALIZADO",
         {{"Id_Debito", debito},
          {"In_Tipo_processo", "1"},
          {"Nu_Processo", "12345123456201499"},
          {"Va_Parcelado_Debito", Money::FromCents(1000)}});
  Insere(db(), "SUSPENSAO",
         {{"Id_Debito", debito},
          {"Va_Suspenso_Debito", Money::FromCents(5000)},
          {"In_Motivo_Suspensao", "01"},
          {"In_Tipo_Suspensao", 1},
          {"Nu_Processo", "12345671220144010000"},
          {"Co_Identificacao_Deposito", "1234567123456789"},
          {"Nu_CNPJ", kCnpjDeclarante},
          {"Va_Principal", Money::FromCents(5000)}});

  const auto texto = imprime().texto();
  // The first position of each caption. Each must be found and must come after the one before it.
  const auto ordem = Posicoes(
      texto, {"Débito Apurado e Créditos Vinculados-R$", "GRUPO DO TRIBUTO: IRPJ - IRPJ", "CÓDIGO DA RECEITA: 2362-01",
              "DÉBITO APURADO", "- PARCELAMENTO", "SOMA DOS CRÉDITOS VINCULADOS", "Valor do Débito-R$",
              "Balanço de redução:  Não", "Pagamento", "Relação de DARF vinculados ao Débito.", "Compensações-R$",
              "Outras Compensações-R$", "Parcelamento-R$", "Suspensão-R$", kFim});
  for (std::size_t i = 0; i < ordem.size(); ++i) {
    // Stops the test before npos could be compared as a position.
    ASSERT_NE(ordem[i], std::string::npos) << i;
    if (i) {
      EXPECT_LT(ordem[i - 1], ordem[i]) << i;
    }
  }
  for (const auto* linha :
       {"PERÍODO DE APURAÇÃO: Agosto/2014", "SOMA DOS CRÉDITOS VINCULADOS", "660,00", "SALDO A PAGAR DO DÉBITO",
        "340,00", "Total:   200,00", "Total:   100,00", "CNPJ:      11.222.333/0001-81",
        "Valor Total do DARF:", "301,00", "N° do Processo: 12345.123456/2014-99", "Com Depósito: SIM",
        "Número do Processo: 1234567-12.2014.4.01.0000", "Identificação do Depósito: 1234.567.12345678-9",
        "Formalização do Pedido: Sem Processo"})
    EXPECT_THAT(texto, HasSubstr(linha));
}

// A quarterly group-05 debit of 1,00 with payments of 5,00 and the quota flag set. The caption
// switches to the quota form, and the reduction-balance line is left out.
TEST_F(ImpressaoDeclaracaoTest, BalanceBecomesZeroAndQuotaCaptionFollowsGroup) {
  InsereDebito(db(), declaracao, "1", "05", "248401",
               {{"In_Periodicidade", "T"},
                {"In_saldo_quotas", 1},
                {"Va_Debito", Money::FromCents(100)},
                {"Va_Pagamentos_DARF", Money::FromCents(500)}});
  const auto texto = imprime().texto();
  EXPECT_THAT(texto, HasSubstr("SALDO A PAGAR EM QUOTAS"));
  EXPECT_THAT(texto, Not(HasSubstr("SALDO A PAGAR DO DÉBITO")));
  EXPECT_THAT(texto, HasSubstr("O saldo deste débito será dividido em duas ou três quotas: Sim"));
  EXPECT_THAT(texto, Not(HasSubstr("Balanço de redução")));
}

TEST_F(ImpressaoDeclaracaoTest, GroupTenPrintsNoInstalment) {
  // A group-10 debit with an instalment value and row, yet no instalment section is printed.
  // "000272" is printed after the declarant's CNPJ root, as 11.222.333/0002-72.
  const auto debito = InsereDebito(db(), declaracao, "1", "10", "106801",
                                   {{"In_Debito_SCP", "2"},
                                    {"Nu_CNPJ_Incorporacao", "000272"},
                                    {"Va_Parcelamento_Formalizado", Money::FromCents(100)}});
  Insere(db(), "PARCELAMENTO_FORMALIZADO",
         {{"Id_Debito", debito}, {"In_Tipo_processo", "1"}, {"Va_Parcelado_Debito", Money::FromCents(100)}});
  const auto texto = imprime().texto();
  EXPECT_THAT(texto, HasSubstr("CNPJ DA INCORPORAÇÃO: 11.222.333/0002-72"));
  EXPECT_THAT(texto, Not(HasSubstr("PARCELAMENTO")));
  EXPECT_THAT(texto, Not(HasSubstr("Parcelamento-R$")));
}

TEST_F(ImpressaoDeclaracaoTest, PreviousQuarterPrintsOwnCreditsThenEachQuotaThenInstalment) {
  // Debit 900,00. Own credits 100 + 50 = 150 leave 750 for the quotas. Two quotas of 20 + 10 take
  // 60, leaving 690, and the 10,00 instalment leaves 680.
  const auto debito = InsereDebito(db(), declaracao, "2", "01", "220901",
                                   {{"In_Periodicidade", "T"},
                                    {"Nu_Qtd_Quotas", "2"},
                                    {"Va_Debito", Money::FromCents(90000)},
                                    {"Va_Pagamentos_DARF", Money::FromCents(10000)},
                                    {"Va_Exigibilidade_Suspensa", Money::FromCents(5000)},
                                    {"Va_Parcelamento_Formalizado", Money::FromCents(1000)}});
  Insere(db(), "PAGAMENTO_COM_DARF", {{"Id_Debito", debito}, {"Va_Pago_Debito", Money::FromCents(10000)}});
  Insere(db(), "SUSPENSAO", {{"Id_Debito", debito}, {"Va_Suspenso_Debito", Money::FromCents(5000)}});
  Insere(db(), "PARCELAMENTO_FORMALIZADO", {{"Id_Debito", debito}, {"Va_Parcelado_Debito", Money::FromCents(1000)}});
  // Inserted out of order: quotas print by their number.
  for (const int n : {2, 1}) {
    // Quota 2 is inserted before quota 1. Each gets one DARF payment row and one compensation row.
    const auto quota = Insere(db(), "QUOTA",
                              {{"Id_Debito", debito},
                               {"Nu_Quota", n},
                               {"Va_Pagamentos_DARF", Money::FromCents(2000)},
                               {"Va_Compensacao_Com_Darf", Money::FromCents(1000)}});
    Insere(db(), "QUOTA_PAGAMENTO_COM_DARF", {{"Id_Quota", quota}, {"Va_Pago_Debito", Money::FromCents(2000)}});
    Insere(db(), "QUOTA_COMPENSACAO_COM_DARF", {{"Id_Quota", quota}, {"Va_Compensado_Debito", Money::FromCents(1000)}});
  }
  const auto texto = imprime().texto();
  // The debit's own sections come first, then each quota's payments and compensations, then the
  // instalment after all quotas.
  const auto ordem =
      Posicoes(texto, {"Trimestre Anterior", "DÉBITO APURADO NO TRIMESTRE ANTERIOR", "QUANTIDADE DE QUOTAS",
                       "Valor do Débito-R$", "       Pagamento  ", "Suspensão-R$", "1ª Quota - Pagamento - R$",
                       "Relação de DARF vinculados à Quota.", "1ª Quota - Compensações da Quota - R$",
                       "2ª Quota - Pagamento - R$", "2ª Quota - Compensações da Quota - R$", "Parcelamento-R$", kFim});
  for (std::size_t i = 0; i < ordem.size(); ++i) {
    ASSERT_NE(ordem[i], std::string::npos) << i;
    if (i) {
      EXPECT_LT(ordem[i - 1], ordem[i]) << i;
    }
  }
  // Own credits 150,00; the quotas' 60,00; instalment 10,00.
  for (const auto* linha : {"SOMA DOS CRÉDITOS VINCULADOS AO DÉBITO", "150,00", "SALDO A PAGAR DO DÉBITO EM QUOTAS",
                            "750,00", "SOMA DOS CRÉDITOS VINCULADOS ÀS QUOTAS", "60,00", "690,00", "680,00"})
    EXPECT_THAT(texto, HasSubstr(linha));
}

// A quarterly debit of 1,00 with payments of 3,00 and no quota rows. The quota sum and both
// balances print as 0,00.
TEST_F(ImpressaoDeclaracaoTest, QuarterWithoutQuotasShowsZeros) {
  InsereDebito(db(), declaracao, "2", "05", "248401",
               {{"Va_Debito", Money::FromCents(100)}, {"Va_Pagamentos_DARF", Money::FromCents(300)}});
  // The third page, index 2, holds the debit.
  const auto linhas = imprime().linhas[2];
  // The amount alone after the caption.
  const auto valor = [&](const std::string& rotulo) {
    for (const auto& l : linhas) {
      // Only lines that start with the seven-space indent followed by the caption.
      if (l.rfind("       " + rotulo, 0) != 0) continue;
      // 7 is the width of that indent.
      const auto resto = l.substr(7 + rotulo.size());
      const auto inicio = resto.find_first_not_of(' ');
      // inicio > 0 rejects a longer caption that merely starts with this one. A single trailing
      // word keeps only a caption followed by an amount alone.
      if (inicio != std::string::npos && inicio > 0 && resto.find(' ', inicio) == std::string::npos)
        return resto.substr(inicio);
    }
    // "?" when no line matches, so the expectation shows the miss.
    return std::string("?");
  };
  EXPECT_EQ(valor("SOMA DOS CRÉDITOS VINCULADOS ÀS QUOTAS"), "0,00");
  EXPECT_EQ(valor("SALDO DO DÉBITO"), "0,00");
  EXPECT_EQ(valor("SALDO A PAGAR DO DÉBITO EM QUOTAS"), "0,00");
}

// Twelve DARF rows under one debit overflow its first page.
TEST_F(ImpressaoDeclaracaoTest, RowsThatDoNotFitGoToANewPageUnderTheDebitsCodeAndPeriod) {
  const auto debito = InsereDebito(db(), declaracao, "1", "07", "217201", {{"Va_Debito", Money::FromCents(100)}});
  for (int i = 0; i < 12; ++i) Insere(db(), "PAGAMENTO_COM_DARF", {{"Id_Debito", debito}});
  const auto p = imprime();
  int relacoes = 0;
  // Starts at the first debit page and counts list titles on every page. Only the later pages must
  // repeat the header.
  for (std::size_t i = 2; i < p.size(); ++i) {
    const auto& linhas = p.linhas[i];
    for (const auto& l : linhas) relacoes += l.find("Relação de DARF") != std::string::npos;
    // The first debit page is not a continuation, so its layout is not checked.
    if (i == 2) continue;
    SCOPED_TRACE(i);
    // Two header lines, rule, title, rule, month and page, rule.
    ASSERT_GT(linhas.size(), 10u);
    // i is zero-based, so the page number printed is i + 1.
    EXPECT_NE(linhas[5].find("Página " + std::to_string(i + 1)), std::string::npos);
    EXPECT_EQ(linhas[7], "       CÓDIGO DA RECEITA: 2172-01");
    EXPECT_EQ(linhas[8], "       PERÍODO DE APURAÇÃO: Agosto/2014");
    EXPECT_TRUE(Regua(linhas[9])) << linhas[9];
    EXPECT_EQ(linhas[10], "       Relação de DARF vinculados ao Débito.");
  }
  // The rows spill past the first debit page.
  EXPECT_GT(p.size(), 3u);
  // One list title per DARF row across all of the debit's pages.
  EXPECT_EQ(relacoes, 12);
  // A zero total still opens the section.
  EXPECT_THAT(p.pagina(2), HasSubstr("Pagamento"));
}

// The page on which a text first appears, and whether it opens that page
// under the repeated code and period.
struct Lugar {
  // Zero-based index of the page.
  std::size_t pagina = 0;
  // True when the line above is a rule and the one above that holds the period, which is the
  // continuation-header layout.
  bool abrePagina = false;
};

// Scans page by page and line by line; the first match wins.
Lugar Procura(const Paginas& p, const std::string& texto) {
  for (std::size_t i = 0; i < p.size(); ++i)
    for (std::size_t l = 0; l < p.linhas[i].size(); ++l)
      if (p.linhas[i][l].find(texto) != std::string::npos)
        return {i, l >= 2 && Regua(p.linhas[i][l - 1]) &&
                       p.linhas[i][l - 2].find("PERÍODO DE APURAÇÃO") != std::string::npos};
  // Not found: records a failure and returns page 0, not opening it.
  ADD_FAILURE() << "sem " << texto;
  return {};
}

TEST(PaginacaoSecaoTest, OnlyANonZeroTotalMovesTheSectionTitleToANewPage) {
  // Payment rows push the compensations' title down the page line by line
  // of the row; some count of rows leaves too little room for its start.
  bool algumaQuebra = false;
  // Tries 0 to 6 payment rows, so the compensation title lands at different heights on the page.
  for (int pagamentos = 0; pagamentos <= 6; ++pagamentos) {
    SCOPED_TRACE(pagamentos);
    Lugar lugares[2];
    // The same debit is printed twice: with a compensation total of 0 and of 1,00, each time with
    // one compensation row.
    for (const bool comTotal : {false, true}) {
      BancoTeste banco;
      FakeUserInterface ui;
      MonospaceMetrics m;
      RecordingCanvas c{m};
      Impressora imp{c, ui};
      const auto id = InsereDeclaracaoLimpa(banco.db(), kCnpjDeclarante, "201408");
      const auto debito = InsereDebito(banco.db(), id, "1", "07", "217201",
                                       {{"Va_Compensacao_Com_Darf", Money::FromCents(comTotal ? 100 : 0)}});
      for (int i = 0; i < pagamentos; ++i) Insere(banco.db(), "PAGAMENTO_COM_DARF", {{"Id_Debito", debito}});
      Insere(banco.db(), "COMPENSACAO_COM_DARF", {{"Id_Debito", debito}});
      ASSERT_TRUE(ImprimeDeclaracoes(imp, banco.db(), Completas({id})));
      // A bool index: false is 0 and true is 1.
      lugares[comTotal] = Procura(Paginas(c), "Compensações-R$");
    }
    // A zero total never moves the title under a repeated header.
    EXPECT_FALSE(lugares[false].abrePagina);
    // When the total moves it, it moves to exactly the next page and opens that page.
    if (lugares[true].pagina != lugares[false].pagina) {
      algumaQuebra = true;
      EXPECT_EQ(lugares[true].pagina, lugares[false].pagina + 1);
      EXPECT_TRUE(lugares[true].abrePagina);
    }
  }
  // At least one payment count must cause the break, or the test proves nothing.
  EXPECT_TRUE(algumaQuebra);
}

TEST_F(ImpressaoDeclaracaoTest, ChosenDebitsPrintAloneInTheOrderChosen) {
  const auto a = InsereDebito(db(), declaracao, "1", "07", "217201");
  // A debit that is not chosen: 5856-01 must not print.
  InsereDebito(db(), declaracao, "1", "07", "585601");
  const auto c = InsereDebito(db(), declaracao, "2", "01", "220901");
  // Chosen as c, then a, so the quarterly 2209-01 prints before the monthly 2172-01, the reverse
  // of a complete print.
  const auto texto = imprime(Escolhidos(declaracao, {c, a})).texto();
  EXPECT_THAT(texto, Not(HasSubstr("5856-01")));
  EXPECT_LT(texto.find("2209-01"), texto.find("2172-01"));
}

TEST_F(ImpressaoDeclaracaoTest, CompleteDeclarationPrintsMonthDebitsBeforeQuarterOnes) {
  // Inserted first, yet in a complete print tipo "1" (month) debits come before tipo "2" ones.
  InsereDebito(db(), declaracao, "2", "01", "220901");
  InsereDebito(db(), declaracao, "1", "07", "217201");
  const auto texto = imprime().texto();
  EXPECT_LT(texto.find("2172-01"), texto.find("2209-01"));
}

TEST_F(ImpressaoDeclaracaoTest, EachDeclarationHasItsOwnNumberingAndClosingLine) {
  const auto outra = InsereDeclaracaoLimpa(db(), "11222333000262", "201409");
  // outra is listed first and prints first. Each declaration takes two pages, restarts its page
  // numbers, and ends with its own closing line.
  const auto p = imprime(Completas({outra, declaracao}));
  ASSERT_EQ(p.size(), 4u);
  EXPECT_THAT(p.pagina(0), HasSubstr("CNPJ: 11.222.333/0002-62"));
  EXPECT_THAT(p.pagina(1), HasSubstr("Página 2"));
  EXPECT_THAT(p.pagina(1), HasSubstr(kFim));
  EXPECT_THAT(p.pagina(2), HasSubstr("CNPJ: 11.222.333/0001-81"));
  EXPECT_THAT(p.pagina(2), Not(HasSubstr("Página")));
  EXPECT_THAT(p.pagina(1), HasSubstr("SET/2014"));
  EXPECT_THAT(p.pagina(3), HasSubstr("AGO/2014"));
  EXPECT_THAT(p.pagina(3), HasSubstr("Página 2"));
  EXPECT_THAT(p.pagina(3), HasSubstr(kFim));
}

TEST_F(ImpressaoDeclaracaoTest, CancelStopsBeforeTheNextDebit) {
  InsereDebito(db(), declaracao, "1", "07", "217201");
  InsereDebito(db(), declaracao, "1", "07", "585601");
  // Cancels when the third page, the first debit page, has just started.
  canvas.aoVirar = [&] {
    if (canvas.pages().size() == 3) impressora.CancelaImpressao();
  };
  // The print reports failure, the canvas is aborted, and neither the second debit nor the closing
  // line is drawn.
  EXPECT_FALSE(ImprimeDeclaracoes(impressora, db(), Completas({declaracao})));
  EXPECT_TRUE(canvas.aborted());
  const auto texto = Paginas(canvas).texto();
  EXPECT_THAT(texto, Not(HasSubstr("5856-01")));
  EXPECT_THAT(texto, Not(HasSubstr(kFim)));
}

TEST_F(ImpressaoDeclaracaoTest, PrinterErrorIsShownAndThePrintGoesOn) {
  bool falhou = false;
  // Throws only on the first drawing of "Dados Iniciais". With kErroImpressora, the box shows the
  // message built for code "990482", and printing goes on to the closing line.
  canvas.aoDesenhar = [&](std::string_view texto) {
    if (!falhou && texto == "Dados Iniciais") {
      falhou = true;
      throw ErroImpressao(kErroImpressora, "printer");
    }
  };
  const auto p = imprime();
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].texto, mensagens.MontaMensagem("990482"));
  EXPECT_THAT(p.texto(), HasSubstr(kFim));
}

TEST_F(ImpressaoDeclaracaoTest, OtherFailureIsShownAndAbandonsTheDocument) {
  // Throws on every drawing of that text with a different code. Its own text is shown and the
  // document is aborted. imprime() is not used because it expects success.
  canvas.aoDesenhar = [](std::string_view texto) {
    if (texto == "Dados Iniciais") throw ErroImpressao(28, "Sem espaço no disco");
  };
  EXPECT_FALSE(ImprimeDeclaracoes(impressora, db(), Completas({declaracao})));
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].texto, "Sem espaço no disco");
  EXPECT_TRUE(canvas.aborted());
  EXPECT_FALSE(canvas.finished());
  EXPECT_THAT(Paginas(canvas).texto(), Not(HasSubstr(kFim)));
}

}  // namespace
}  // namespace korv::teste
