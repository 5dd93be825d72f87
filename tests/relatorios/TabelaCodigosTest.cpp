/*
 * Tests the code table print. CompoeTabelaCodigos lays out codes grouped by group, one page or
 * more per group, each under a header and closed by the periodicity legend. ImprimeTabelaCodigos
 * wraps it with the outcome in DesfechoTabela and the message boxes. LeTabelaCodigos reads the
 * codes joined to their groups from the database, and ConfereImpressoraTabela checks that a
 * printer exists. The helpers build codes of one group with chosen line widths, and Corpo cuts a
 * page's text down to the code lines. Tests that change the canvas build their own printer over
 * it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/Utf8.h"
#include "printing/tabela/TabelaCodigos.h"
#include "tests/relatorios/Paginas.h"
#include "tests/support/AmbienteTeste.h"

namespace korv::teste {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

CodigoTabela Irpj(const std::string& receita, const std::string& nome, const std::string& periodicidade = "M") {
  // Group "01" with short and long name "IRPJ". Periodicity defaults to "M", which prints as " - M
  // - ".
  return {"01", "IRPJ", "IRPJ", receita, periodicidade, nome};
}

// Codes of one group whose names are told apart by their number.
std::vector<CodigoTabela> Codigos(int quantos, const std::string& nome = "Tributo") {
  std::vector<CodigoTabela> codigos;
  // Receitas run from 100000 up, so they print as "1000-00", "1000-01" and so on.
  for (int i = 0; i < quantos; ++i) codigos.push_back(Irpj(std::to_string(100000 + i), nome + " " + std::to_string(i)));
  return codigos;
}

// A name that makes the code's line `largura` characters long.
std::string Nome(std::size_t largura) {
  // The 14 characters are "1000-01 - M - " before the name. For example, Nome(40) grows to
  // "abcdefghi abcdefghi abcdefghi" (29) and is cut to 26 characters.
  std::string nome;
  while (nome.size() + 14 < largura) nome += nome.empty() ? "abcdefghi" : " abcdefghi";
  return nome.substr(0, largura - 14);
}

// The lines of a page between the header's last rule and the legend.
std::vector<std::string> Corpo(const std::vector<std::string>& pagina) {
  // The last line starting with "---" is searched from the back. Its base() is the line just after
  // that rule, or the first line if there is no rule.
  const auto regua =
      std::find_if(pagina.rbegin(), pagina.rend(), [](const std::string& l) { return l.starts_with("---"); });
  const auto fim = std::find_if(regua.base(), pagina.end(),
                                [](const std::string& l) { return l.find("Periodicidade:") != std::string::npos; });
  return {regua.base(), fim};
}

class TabelaCodigosTest : public ::testing::Test {
 protected:
  std::vector<std::vector<std::string>> compoe(const std::vector<CodigoTabela>& codigos) {
    CompoeTabelaCodigos(impressora, codigos, "05/03/2024");
    return canvas.paginas();
  }

  AmbienteTeste amb;
  CanvasTeste canvas;
  Impressora impressora{canvas, amb.mensagens};
};

TEST_F(TabelaCodigosTest, EachGroupOpensAPageUnderItsHeaderAndTheLegendsCloseThem) {
  const auto paginas = compoe({
      Irpj("022001", "IRPJ - Lucro real - balanço trimestral", "T"),
      Irpj("1234", "Código sem variação"),
      {"10", "RET", "RET/Pagamento Unificado de Tributos", "408501", "", "RET - Patrimônio de afetação"},
  });
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_EQ(Texto(paginas[0]), R"(TOLVARIA                                             DECLARAÇÃO DE DÉBITOS E CRÉDITOS
SECRETARIA DA ZAVRIA                                              TRIBUTÁRIOS FEDERAIS
---------------------------------------------------------------------------------
                                         KORV Mensal 3.8
---------------------------------------------------------------------------------
       Data: 05/03/2024        TABELA DE CÓDIGOS                              Página: 001
---------------------------------------------------------------------------------
                                               IRPJ
---------------------------------------------------------------------------------
       0220-01 - T - IRPJ - Lucro real - balanço trimestral
       1234    - M - Código sem variação
       Periodicidade: D-Diário  S-Semanal  X-Decendial  Q-Quinzenal  M-Mensal  B-Bimestral
                      T-Trimestral  U-Quadrimestral  E-Semestral  A-Anual
)");
  EXPECT_EQ(Texto(paginas[1]), R"(TOLVARIA                                             DECLARAÇÃO DE DÉBITOS E CRÉDITOS
SECRETARIA DA ZAVRIA                                              TRIBUTÁRIOS FEDERAIS
---------------------------------------------------------------------------------
                                         KORV Mensal 3.8
---------------------------------------------------------------------------------
       Data: 05/03/2024        TABELA DE CÓDIGOS                              Página: 002
---------------------------------------------------------------------------------
                           RET - RET/Pagamento Unificado de Tributos
---------------------------------------------------------------------------------
       4085-01 -   - RET - Patrimônio de afetação
          Periodicidade: D-Diário  S-Semanal  X-Decendial  Q-Quinzenal  M-Mensal
                         T-Trimestral  A-Anual
)");
}

// The counter starts each page at 0 and a code is put on the page while the
// counter has not passed 39, whatever the code then adds.
TEST_F(TabelaCodigosTest, APageTakesCodesUntilItsCounterPasses39) {
  struct Caso {
    std::size_t largura;  // of the code's line
    std::size_t naPrimeira;
  };
  // These are the widths of the code line and the number of codes the test expects on page 1.
  // Width 40 gives 40 codes. Widths 165 and 240 both give 14.
  for (const auto& caso : {Caso{40, 40}, Caso{150, 20}, Caso{165, 14}, Caso{240, 14}}) {
    SCOPED_TRACE(caso.largura);
    CanvasTeste canvas;
    Impressora impressora{canvas, amb.mensagens};
    CompoeTabelaCodigos(impressora, Codigos(50, Nome(caso.largura)), "05/03/2024");
    const auto paginas = canvas.paginas();
    ASSERT_GE(paginas.size(), 2u);
    const auto codigos = std::ranges::count_if(
        Corpo(paginas[0]), [](const std::string& l) { return l.find(" - M - ") != std::string::npos; });
    EXPECT_EQ(static_cast<std::size_t>(codigos), caso.naPrimeira);
    // The group title is printed once on page 2 as well, heading the codes that carry over.
    EXPECT_EQ(std::ranges::count_if(paginas[1], [](const std::string& l) { return Trim(l) == "IRPJ"; }), 1);
  }
}

TEST_F(TabelaCodigosTest, LongLinesWrapAt85AndGoOnAt72After28Blanks) {
  struct Caso {
    std::string nome;
    std::vector<std::string> linhas;
  };
  const auto nome = [](int palavras) {
    std::string n;
    for (int i = 0; i < palavras; ++i) n += (i ? " " : "") + std::string("palavra") + static_cast<char>('a' + i % 26);
    return n;
  };
  const std::vector<Caso> casos{
      {"Nome curto", {"       1000-01 - M - Nome curto"}},
      // QuebraLinhas leaves a word that ends just at the width for the next line.
      {nome(10), {"       1000-01 - M - " + nome(7), "                            palavrah palavrai palavraj"}},
      // Two pieces, the second longer than 72: wrapped again.
      {nome(16),
       {"       1000-01 - M - palavraa palavrab palavrac palavrad palavrae palavraf palavrag",
        "                            palavrah palavrai palavraj palavrak palavral palavram palavran palavrao",
        "                            palavrap"}},
      // Three pieces or more: all but the first joined and wrapped at 72.
      {nome(30),
       {"       1000-01 - M - palavraa palavrab palavrac palavrad palavrae palavraf palavrag",
        "                            palavrah palavrai palavraj palavrak palavral palavram palavran palavrao",
        "                            palavrap palavraq palavrar palavras palavrat palavrau palavrav palavraw",
        "                            palavrax palavray palavraz palavraa palavrab palavrac palavrad"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    CanvasTeste canvas;
    Impressora impressora{canvas, amb.mensagens};
    CompoeTabelaCodigos(impressora, {Irpj("100001", caso.nome)}, "05/03/2024");
    // Only one code is printed, so the body of the first page is exactly that code's lines.
    EXPECT_EQ(Corpo(canvas.paginas().front()), caso.linhas);
  }
}

TEST_F(TabelaCodigosTest, GroupsFrom97OnAreLeftOut) {
  const auto paginas = compoe({
      {"96", "G96", "Grupo 96", "960001", "M", "Impresso"},
      {"97", "G97", "Grupo 97", "970001", "M", "Fora 97"},
      {"99", "G99", "Grupo 99", "990001", "M", "Fora 99"},
  });
  ASSERT_EQ(paginas.size(), 1u);
  // Codes of groups "97" and "99" are dropped before layout, so their titles and lines never
  // appear.
  EXPECT_THAT(Corpo(paginas[0]), ElementsAre("       9600-01 - M - Impresso"));
}

TEST_F(TabelaCodigosTest, AGroupTitleOver85CharactersTakesTwoLines) {
  const std::string nome(90, 'N');
  const auto paginas = compoe({{"20", "G20", nome, "200001", "M", "Código"}});
  // The title is "G20 - " plus 90 letters, 96 characters in all. The test expects 77 characters on
  // the first line and the other 19 on the next.
  const auto titulo = "G20 - " + nome;
  const auto primeira =
      std::ranges::find_if(paginas[0], [&](const std::string& l) { return l.find("G20 - ") != std::string::npos; });
  ASSERT_NE(primeira, paginas[0].end());
  EXPECT_EQ(Trim(*primeira), titulo.substr(0, 77));
  EXPECT_EQ(Trim(*(primeira + 1)), titulo.substr(77));
}

TEST_F(TabelaCodigosTest, PrinterFailuresTellTheirBoxAndAbandonThePrint) {
  struct Caso {
    int numero;
    std::string texto;
    int estilo;
    std::string titulo;
  };
  // The printer's own error number gives an exclamation box with a fixed text. Any other number,
  // such as 61, gives an OK box whose text is "Erro - " with the number and the printer's message.
  for (const auto& caso : {Caso{kErroImpressora, kFalhaImpressoraTabela, estilo::kExclamation, "Atenção!"},
                           Caso{61, "Erro - 61\nDisco cheio", estilo::kOk, kTituloPrograma}}) {
    SCOPED_TRACE(caso.numero);
    CanvasTeste canvas;
    canvas.antesDoTexto = [&](std::string_view texto) {
      // Codigos(3) prints "1000-00", "1000-01" and "1000-02", so the failure comes at the third
      // code, before any legend.
      if (texto.find("1000-02") != std::string_view::npos) throw ErroImpressao(caso.numero, "Disco cheio");
    };
    Impressora impressora{canvas, amb.mensagens};
    EXPECT_EQ(ImprimeTabelaCodigos(impressora, Codigos(3), amb.mensagens, [] { return std::chrono::year_month_day{}; }),
              DesfechoTabela::Falhou);
    ASSERT_EQ(amb.ui.caixas.size(), 1u);
    EXPECT_EQ(amb.ui.caixas[0].texto, caso.texto);
    EXPECT_EQ(amb.ui.caixas[0].estilo, caso.estilo);
    EXPECT_EQ(amb.ui.caixas[0].titulo, caso.titulo);
    EXPECT_TRUE(canvas.aborted());
    EXPECT_THAT(canvas.tudo(), ::testing::Not(HasSubstr("Periodicidade")));
    // The box list is cleared so the next case again finds exactly one box.
    amb.ui.caixas.clear();
  }
}

TEST_F(TabelaCodigosTest, ReadsCodesJoinedToTheirGroupsInOrderWithTodaysDate) {
  auto& db = amb.db();
  db.execute("DELETE FROM TRIBUTO");
  db.execute("DELETE FROM TRIBUTO_GRUPO");
  for (const auto& [grupo, curto, nome] :
       {std::tuple{"02", "IRRF", "Imposto na fonte"}, {"01", "IRPJ", "IRPJ"}, {"98", "X98", "Fora"}})
    Insere(db, "TRIBUTO_GRUPO", {{"In_Grupo_Tributo", grupo}, {"Co_Grupo_Tributo", curto}, {"No_Grupo_Tributo", nome}});
  // Receita "990001" points to group "55", which has no TRIBUTO_GRUPO row. Group "98" has no
  // codes.
  for (const auto& [receita, grupo] : {std::pair{"056101", "02"}, {"022001", "01"}, {"010001", "01"}, {"990001", "55"}})
    Insere(db, "TRIBUTO",
           {{"Co_Receita", receita},
            {"In_Grupo_Tributo", grupo},
            {"Co_Grupo_Tributo", "outro"},
            {"No_Receita", std::string("Receita ") + receita},
            {"In_Periodicidade", "M"}});

  std::vector<std::string> lidos;
  for (const auto& c : LeTabelaCodigos(db)) lidos.push_back(c.receita + " " + c.grupoCurto);
  // Only codes with a matching group are read, ordered with group "01" before "02". The short name
  // comes from TRIBUTO_GRUPO, not from the "outro" stored in TRIBUTO.
  EXPECT_THAT(lidos, ElementsAre("010001 IRPJ", "022001 IRPJ", "056101 IRRF"));

  using namespace std::chrono;
  // The date comes from the given clock and is printed day/month/year in the header.
  EXPECT_EQ(ImprimeTabelaCodigos(impressora, db, amb.mensagens, [] { return 2024y / March / 5d; }),
            DesfechoTabela::Impressa);
  EXPECT_THAT(canvas.tudo(), HasSubstr("Data: 05/03/2024"));
  EXPECT_THAT(canvas.tudo(), HasSubstr("Imposto na fonte"));
}

TEST_F(TabelaCodigosTest, NothingPrintableShowsNoRecordFoundAndDrawsNothing) {
  auto& db = amb.db();
  db.execute("DELETE FROM TRIBUTO");
  EXPECT_EQ(ImprimeTabelaCodigos(impressora, db, amb.mensagens), DesfechoTabela::Vazia);
  ASSERT_EQ(amb.ui.caixas.size(), 1u);
  EXPECT_EQ(amb.ui.caixas[0].texto, kNenhumRegistro);
  // An empty table shows the no-record box and the first page stays without any text run.
  EXPECT_TRUE(canvas.pages().front().runs.empty());

  amb.ui.caixas.clear();
  // A list with only group "97" codes is empty once that group is dropped, so it also ends as
  // Vazia with one box.
  EXPECT_EQ(ImprimeTabelaCodigos(impressora, {{"97", "G97", "Grupo 97", "970001", "M", "Fora"}}, amb.mensagens),
            DesfechoTabela::Vazia);
  EXPECT_EQ(amb.ui.caixas.size(), 1u);
}

TEST_F(TabelaCodigosTest, NoPrinterShowsItsMessage) {
  // A non-empty printer list passes with no box. An empty one fails and shows a single critical
  // box.
  EXPECT_TRUE(ConfereImpressoraTabela(amb.mensagens, {"PDF"}));
  EXPECT_FALSE(ConfereImpressoraTabela(amb.mensagens, {}));
  ASSERT_EQ(amb.ui.caixas.size(), 1u);
  EXPECT_EQ(amb.ui.caixas[0].estilo, estilo::kCritical);
}

}  // namespace
}  // namespace korv::teste
