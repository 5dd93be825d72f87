/*
 * Tests the pendências report. CompoeRelatorioPendencias lays out a header and one block per
 * recorded message on an Impressora drawing to a CanvasTeste, whose pages hold text runs with the
 * line each starts on. LocalizacaoPendencia builds the location lines of a block, and
 * LeCabecalhoPendencias reads the header and its counts from the database. The fixture gives each
 * test one environment, canvas and printer. Tests that need a fresh canvas, a cancel or a printer
 * failure build their own and hook canvas.antesDoTexto, which runs before each text is drawn.
 * Results are checked through DesfechoPendencias, the boxes gathered in amb.ui.caixas and the page
 * text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/base/Utf8.h"
#include "printing/pendencias/RelatorioPendencias.h"
#include "tests/relatorios/Paginas.h"
#include "tests/support/AmbienteTeste.h"

namespace korv::teste {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The counts {1, 2} are printed as ERROS = 1 and AVISOS = 2 whatever rows are passed: the first
// test prints two Erro rows and one Aviso row under this same header. The 14 digits are printed
// with the CNPJ mask.
const CabecalhoPendenciasImpresso kCabecalho{
    "11222333000181", "Empresa Exemplo Ltda", "MARÇO 2024", "Normal", "Original", {1, 2}};

// Default tipo "2" prints as "Erro -". Formato "04" gives the four location lines pasta, ficha,
// group with receita, and period. Receita "022001" prints as "0220-01".
PendenciaGravada Pendencia(const std::string& texto, const std::string& tipo = "2") {
  PendenciaGravada p;
  p.pasta = "Débitos do Mês";
  p.ficha = "10";
  p.nomeFicha = "Valor do Débito";
  p.grupo = "01";
  p.grupoCurto = "IRPJ";
  p.receita = "022001";
  p.periodo = "1º Trimestre/2024";
  p.formato = "04";
  p.tipo = tipo;
  p.texto = texto;
  return p;
}

// A message of exactly `linhas` lines at 70 characters.
std::string Mensagem(int linhas, char letra = 'x') {
  std::string texto;
  for (int i = 0; i < linhas; ++i) texto += (i ? " " : "") + std::string(69, letra);
  return texto;
}

// The line of the first run that starts with `texto`, on the page.
std::optional<double> LinhaDe(const RecordedPage& pagina, const std::string& texto) {
  for (const auto& run : pagina.runs)
    if (run.text.starts_with(texto)) return run.line;
  return std::nullopt;
}

class RelatorioPendenciasTest : public ::testing::Test {
 protected:
  DesfechoPendencias compoe(const std::vector<PendenciaGravada>& pendencias,
                            const CabecalhoPendenciasImpresso& cabecalho = kCabecalho) {
    return CompoeRelatorioPendencias(impressora, amb.mensagens, cabecalho, pendencias);
  }

  AmbienteTeste amb;
  CanvasTeste canvas;
  Impressora impressora{canvas, amb.mensagens};
};

TEST_F(RelatorioPendenciasTest, RowsFollowTheHeaderWithTheirPlaceKindMessageAndCredit) {
  // Each CRLF-separated part of the message and of the credit goes on its own line. Message
  // continuations line up under the message's first column.
  auto credito = Pendencia("Pagamento maior que o débito.\r\nVerifique o valor.", "4");
  credito.ficha = "11";
  credito.nomeFicha = "Pagamento";
  credito.credito = "DARF de 10/04/2024\r\nVr. 1.000,00";
  // Formato "69" shows only the ficha's name; the pasta is left out. So this row prints just
  // "Dados Iniciais" before its message.
  PendenciaGravada cadastro;
  cadastro.pasta = "Dados Cadastrais";
  cadastro.nomeFicha = "Dados Iniciais";
  cadastro.formato = "69";
  cadastro.tipo = "3";
  cadastro.texto = "Nome empresarial não informado.";
  EXPECT_EQ(compoe({Pendencia("Débito sem créditos vinculados."), credito, cadastro}), DesfechoPendencias::Impresso);
  ASSERT_EQ(canvas.pages().size(), 1u);
  // The whole page is compared as text, so column positions and blank padding are part of the
  // expectation.
  EXPECT_EQ(Texto(canvas.paginas()[0]),
            R"(       TOLVARIA                                                 SECRETARIA DA ZAVRIA
       ------------------------------------------------------------------------
              DECLARAÇÃO DE DÉBITOS E CRÉDITOS TRIBUTÁRIOS FEDERAIS - KORV
       ------------------------------------------------------------------------
       CNPJ: 11.222.333/0001-81
       Nome Empresarial:    Empresa Exemplo Ltda
       Mês/Ano:  MARÇO 2024
       Situação: Normal
       Tipo: Original
       ------------------------------------------------------------------------
                     RELAÇÃO DE PENDÊNCIAS DA KORV MENSAL - 3.8              Página 1
       ------------------------------------------------------------------------
       ERRO = IMPEDE a gravação da declaração.
       AVISO = NÃO IMPEDE a gravação da declaração. Além disso, Não contempla todas as
               possibilidades de verificação e pode, inclusive, não se aplicar à situação
               da pessoa jurídica declarante.
                                ERROS = 1               AVISOS = 2
       ------------------------------------------------------------------------
         Débitos do Mês
         Valor do Débito-
         IRPJ  0220-01
         1º Trimestre/2024
         Erro -  Débito sem créditos vinculados.
         Débitos do Mês
         Pagamento-
         IRPJ  0220-01
         1º Trimestre/2024
         Aviso - Pagamento maior que o débito.
                 Verifique o valor.
        DARF de 10/04/2024
        Vr. 1.000,00
         Dados Iniciais
         Erro -  Nome empresarial não informado.
)");
}

// Each case sets only one identifier field and changes formato and grupo. The expected lines show
// the masks: 6 digits become "0001-91", 14 become a full CNPJ, and 12 become the CEI pattern.
// Lines are compared untrimmed, so the ficha line keeps the trailing blank after its dash.
TEST(LocalizacaoPendencia, FollowsTheRowsFormat) {
  struct Caso {
    std::string nome;
    std::string formato;
    std::string grupo;
    std::string estabelecimento;
    std::string incorporacao;
    std::string cei;
    std::vector<std::string> linhas;
  };
  const std::vector<Caso> casos{
      {"grupo e receita", "03", "01", "", "", "", {"Débitos do Mês", "IRPJ  0220-01"}},
      {"ficha e PA",
       "04",
       "01",
       "",
       "",
       "",
       {"Débitos do Mês", "Valor do Débito- ", "IRPJ  0220-01", "1º Trimestre/2024"}},
      {"estabelecimento",
       "09",
       "03",
       "000191",
       "",
       "",
       {"Débitos do Mês", "Valor do Débito- ", "IRPJ  0220-01", "Estabelecimento: 0001-91  1º Trimestre/2024"}},
      {"incorporada de 6",
       "09",
       "09",
       "",
       "000272",
       "",
       {"Débitos do Mês", "Valor do Débito- ", "IRPJ  0220-01", "Incorporadora: 0002-72  1º Trimestre/2024"}},
      {"incorporada de 14",
       "09",
       "10",
       "",
       "11222333000181",
       "",
       {"Débitos do Mês", "Valor do Débito- ", "IRPJ  0220-01",
        "Incorporadora: 11.222.333/0001-81  1º Trimestre/2024"}},
      {"CEI",
       "09",
       "13",
       "",
       "",
       "123456789012",
       {"Débitos do Mês", "Valor do Débito- ", "IRPJ  0220-01", "CEI: 12.345.67890/12  1º Trimestre/2024"}},
      {"ficha apenas", "69", "01", "", "", "", {"Valor do Débito"}},
      {"outro formato", "01", "01", "", "", "", {"Débitos do Mês", "Valor do Débito- "}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto p = Pendencia("texto");
    p.formato = caso.formato;
    p.grupo = caso.grupo;
    p.cnpjEstabelecimento = caso.estabelecimento;
    p.cnpjIncorporacao = caso.incorporacao;
    p.cei = caso.cei;
    EXPECT_EQ(LocalizacaoPendencia(p), caso.linhas);
  }
  // With no period and no receita, the group line is the short name alone and no period line
  // follows.
  auto semPa = Pendencia("texto");
  semPa.periodo = "";
  semPa.receita = "";
  EXPECT_THAT(LocalizacaoPendencia(semPa), ElementsAre("Débitos do Mês", "Valor do Débito- ", "IRPJ"));
}

TEST_F(RelatorioPendenciasTest, KindWordsFollowTheMessageKind) {
  std::vector<PendenciaGravada> pendencias;
  // One row per tipo "1" to "5", each with text naming its tipo so its line can be found below.
  for (const auto* tipo : {"1", "2", "3", "4", "5"}) pendencias.push_back(Pendencia(std::string("Tipo ") + tipo, tipo));
  compoe(pendencias);
  const auto paginas = canvas.paginas();
  std::vector<std::string> tipos;
  // Only the message lines contain "Tipo ", so this collects one line per row in print order.
  for (const auto& linha : paginas[0])
    if (linha.find("Tipo ") != std::string::npos) tipos.push_back(Trim(linha));
  // "Erro - " is a cell shorter than "Aviso - ", and the message starts at one column for both.
  EXPECT_THAT(tipos,
              ElementsAre("Aviso - Tipo 1", "Erro -  Tipo 2", "Erro -  Tipo 3", "Aviso - Tipo 4", "Aviso - Tipo 5"));
}

// A row goes to a new page when the line it starts on plus its message's
// lines passes 54; there the body starts at line 19 under the page's header.
TEST_F(RelatorioPendenciasTest, ARowThatWouldPassLine54StartsTheNextPage) {
  std::vector<PendenciaGravada> cheia;
  // Each row takes five lines: four location lines and one message line. So 40 rows cannot fit on
  // one page.
  for (int i = 0; i < 40; ++i) cheia.push_back(Pendencia("Linha " + std::to_string(i)));
  compoe(cheia);
  ASSERT_GE(canvas.pages().size(), 2u);
  // Each row opens with its folder's name: the last one on page 1 and the line it starts on.
  std::vector<double> inicios;
  // Every row's first run is its pasta, so this gives each row's starting line on page 1, in
  // order.
  for (const auto& run : canvas.pages()[0].runs)
    if (run.text == "Débitos do Mês") inicios.push_back(run.line);
  const auto ultima = inicios.size() - 1;
  const int cabem = static_cast<int>(std::floor(54 - inicios.back()));

  for (const int linhas : {cabem, cabem + 1}) {
    SCOPED_TRACE(linhas);
    // The rows before the last one on page 1 are kept unchanged. The replacement row therefore
    // starts on the same line, and only its message length decides the page break.
    auto pendencias = std::vector<PendenciaGravada>(cheia.begin(), cheia.begin() + static_cast<long>(ultima));
    pendencias.push_back(Pendencia(Mensagem(linhas)));
    CanvasTeste outro;
    Impressora impressora{outro, amb.mensagens};
    CompoeRelatorioPendencias(impressora, amb.mensagens, kCabecalho, pendencias);
    const bool quebrou = linhas > cabem;
    ASSERT_EQ(outro.pages().size(), quebrou ? 2u : 1u);
    if (!quebrou) continue;
    const auto& segunda = outro.pages()[1];
    // The next page repeats the full header, with its page number and the same counts, before the
    // body.
    EXPECT_EQ(segunda.runs.front().text, "TOLVARIA");
    EXPECT_THAT(outro.paginas()[1], ::testing::Contains(HasSubstr("Página 2")));
    EXPECT_THAT(outro.paginas()[1], ::testing::Contains(HasSubstr("ERROS = 1")));
    EXPECT_EQ(LinhaDe(segunda, "Débitos do Mês"), 19);
  }
}

// An empty list still prints the header page. The no-rows notice goes to a message box and never
// onto the page.
TEST_F(RelatorioPendenciasTest, NoRowsPrintsTheHeaderPageThenSaysSo) {
  EXPECT_EQ(compoe({}), DesfechoPendencias::SemPendencias);
  ASSERT_EQ(amb.ui.caixas.size(), 1u);
  EXPECT_EQ(amb.ui.caixas[0].texto, kSemPendencia);
  ASSERT_EQ(canvas.pages().size(), 1u);
  EXPECT_THAT(canvas.tudo(), HasSubstr("RELAÇÃO DE PENDÊNCIAS DA KORV MENSAL - 3.8"));
  EXPECT_THAT(canvas.tudo(), Not(HasSubstr("Não existe")));
}

TEST_F(RelatorioPendenciasTest, CancelStopsBetweenHeaderLinesAndBetweenRows) {
  struct Caso {
    std::string em;        // the text being drawn when the user cancels
    std::string impresso;  // last text printed
    std::string ausente;   // first text left out
  };
  // In each case the text that triggers the cancel is still printed in full, and nothing after it
  // is. So a cancel takes effect at the next header line or the next row.
  for (const auto& caso :
       {Caso{"CNPJ: ", "CNPJ: 11.222.333/0001-81", "Nome Empresarial:"}, Caso{"Segunda", "Segunda", "Terceira"}}) {
    SCOPED_TRACE(caso.em);
    CanvasTeste canvas;
    Impressora impressora{canvas, amb.mensagens};
    canvas.antesDoTexto = [&](std::string_view texto) {
      // The guard keeps the printer from being cancelled a second time if a later text also
      // matches.
      if (texto.starts_with(caso.em) && !impressora.cancelada()) impressora.CancelaImpressao();
    };
    EXPECT_EQ(CompoeRelatorioPendencias(impressora, amb.mensagens, kCabecalho,
                                        {Pendencia("Primeira"), Pendencia("Segunda"), Pendencia("Terceira")}),
              DesfechoPendencias::Cancelado);
    EXPECT_TRUE(canvas.aborted());
    EXPECT_THAT(canvas.tudo(), HasSubstr(caso.impresso));
    EXPECT_THAT(canvas.tudo(), Not(HasSubstr(caso.ausente)));
  }
}

TEST_F(RelatorioPendenciasTest, APrinterFailureIsToldAndAbandonsThePrint) {
  canvas.antesDoTexto = [](std::string_view texto) {
    // The first row's pasta is the first body text, so the printer fails before any row is
    // printed.
    if (texto.starts_with("Débitos")) throw ErroImpressao(kErroImpressora, "Erro na impressora");
  };
  EXPECT_EQ(compoe({Pendencia("Primeira"), Pendencia("Segunda")}), DesfechoPendencias::Falhou);
  ASSERT_EQ(amb.ui.caixas.size(), 1u);
  EXPECT_THAT(amb.ui.caixas[0].texto, HasSubstr("Erro na impressora"));
  EXPECT_TRUE(canvas.aborted());
  // After the failure the print is aborted, so the second row is never drawn.
  EXPECT_THAT(canvas.tudo(), Not(HasSubstr("Segunda")));
}

TEST_F(RelatorioPendenciasTest, TheHeaderIsReadFromTheDeclarationWithTheCounts) {
  struct Caso {
    std::string nome;
    Colunas colunas;
    std::string situacao;
    std::string tipo;
  };
  const std::vector<Caso> casos{
      {"normal", {}, "Normal", "Original"},
      {"extinção retificadora",
       {{"In_Situacao_Especial", "1"}, {"Da_Evento", "20240315"}, {"In_Retificadora", 1}},
       "Extinção   - Data do Evento: 15/03/2024",
       "Retificadora"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto colunas = caso.colunas;
    // The trailing blank in the stored name is expected to be trimmed in the header.
    colunas.push_back({"No_Nome_Empresarial", "Empresa Exemplo Ltda "});
    const auto id = amb.insereDeclaracao("202403", kCnpjDeclarante, colunas);
    // Clearing ERRO first means the counts come only from the five rows inserted below.
    amb.db().execute("DELETE FROM ERRO");
    // Tipos "2" and "3" count as errors (2), and "1", "4" and "5" as warnings (3). This matches
    // the Erro/Aviso words of the kind test.
    for (const auto* tipo : {"2", "3", "1", "4", "5"})
      Insere(amb.db(), "ERRO", {{"Id_Declaracao", id}, {"In_Mensagem", tipo}, {"No_Mensagem", "x"}});
    const auto c = LeCabecalhoPendencias(amb.db(), id);
    EXPECT_EQ(c.cnpj, kCnpjDeclarante);
    EXPECT_EQ(c.nomeEmpresarial, "Empresa Exemplo Ltda");
    // The declaration's "202403" period is shown as the upper-case month name and the year.
    EXPECT_EQ(c.mesAno, "MARÇO 2024");
    // A special situation "1" with an event date shows "Extinção" and the date read as YYYYMMDD
    // and printed day/month/year. With no columns set, the situation is "Normal".
    EXPECT_EQ(c.situacao, caso.situacao);
    EXPECT_EQ(c.tipo, caso.tipo);
    EXPECT_EQ(c.contagem.erros, 2);
    EXPECT_EQ(c.contagem.avisos, 3);
  }
}

}  // namespace
}  // namespace korv::teste
