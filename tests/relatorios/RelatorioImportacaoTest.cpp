#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "printing/importacao/RelatorioImportacao.h"
#include "tests/relatorios/Paginas.h"
#include "tests/support/AmbienteTeste.h"

namespace korv::teste {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

const CabecalhoImportacaoImpresso kCabecalho{"11222333000181", "Empresa Exemplo Ltda", "MAR 2024",
                                             "Extinção - 15/03/2024", 1};

PendenciaImportacaoImpressa Pendencia(const std::string& sequencia, const std::string& texto,
                                      const std::string& tipo = "2") {
  return {sequencia, "Valor do Débito", "", tipo, texto};
}

class RelatorioImportacaoTest : public ::testing::Test {
 protected:
  DesfechoImportacaoImpressa compoe(const std::vector<PendenciaImportacaoImpressa>& pendencias) {
    return CompoeRelatorioImportacao(impressora, amb.mensagens, kCabecalho, pendencias);
  }

  AmbienteTeste amb;
  CanvasTeste canvas;
  Impressora impressora{canvas, amb.mensagens};
};

TEST_F(RelatorioImportacaoTest, RowsFollowTheHeaderWithTheirRecordFieldKindAndMessage) {
  auto campo = Pendencia("000012", "Valor\r\ninválido.\r\n", "4");
  campo.campo = "Campo 05 \r\nValor do débito";
  EXPECT_EQ(compoe({Pendencia("000000", "Registro fora de ordem."), campo}), DesfechoImportacaoImpressa::Impresso);
  ASSERT_EQ(canvas.pages().size(), 1u);
  EXPECT_EQ(Texto(canvas.paginas()[0]),
            R"(       TOLVARIA                                                     SECRETARIA DA ZAVRIA
       ----------------------------------------------------------------------------
                DECLARAÇÃO DE DÉBITOS E CRÉDITOS TRIBUTÁRIOS FEDERAIS - KORV
       ----------------------------------------------------------------------------
       CNPJ: 11.222.333/0001-81
       Nome Empresarial:    Empresa Exemplo Ltda
       Mês/Ano:  MAR 2024
       Situação: Extinção - 15/03/2024
       ----------------------------------------------------------------------------
             RELAÇÃO DE PENDÊNCIAS DA IMPORTAÇÃO DA KORV MENSAL - 3.8            Página 1
       ----------------------------------------------------------------------------
       ERRO = IMPEDE a importação da declaração.
                                             ERROS = 1
       ----------------------------------------------------------------------------
         Registro 000000 - Valor do Débito
         Erro - Registro fora de ordem.
         Registro 000012 - Valor do Débito
        Campo 05 - Valor do débito
         Aviso - Valor inválido.
)");
}

// The check comes before each row: a row started at line 54 or above is
// printed whole on its page, and only the next one opens a page, which has
// the title and its number but neither the legend nor the count.
TEST_F(RelatorioImportacaoTest, ARowStartedBeforeLine54EndsOnItsPageAndTheNextOneOpensAnother) {
  std::vector<PendenciaImportacaoImpressa> pendencias;
  for (int i = 0; i < 30; ++i)
    pendencias.push_back(Pendencia(std::to_string(100000 + i), "Mensagem " + std::to_string(i) + " " +
                                                                   std::string(60, 'y') + " " + std::string(60, 'z')));
  compoe(pendencias);
  ASSERT_GE(canvas.pages().size(), 2u);
  const auto alturaLinha = Metricas().lineHeight({"Courier New", 10, false});
  // Where each "Registro" run is, page by page.
  for (std::size_t pagina = 0; pagina < canvas.pages().size(); ++pagina) {
    std::vector<double> registros;
    double fim = 0;
    for (const auto& run : canvas.pages()[pagina].runs) {
      if (run.text.starts_with("Registro ")) registros.push_back(run.line);
      fim = std::max(fim, run.line + alturaLinha);
    }
    ASSERT_FALSE(registros.empty());
    // One line down comes before the row's first line.
    for (const double linha : registros) EXPECT_LE(linha - 1, 54.0001);
    if (pagina + 1 < canvas.pages().size()) {
      EXPECT_GT(fim, 54);
    }
  }
  const auto paginas = canvas.paginas();
  EXPECT_THAT(Texto(paginas[1]), HasSubstr("Página 2"));
  EXPECT_THAT(Texto(paginas[1]), HasSubstr("RELAÇÃO DE PENDÊNCIAS DA IMPORTAÇÃO DA KORV MENSAL - 3.8"));
  EXPECT_THAT(Texto(paginas[1]), Not(HasSubstr("ERRO =")));
  EXPECT_THAT(Texto(paginas[1]), Not(HasSubstr("ERROS =")));
}

TEST_F(RelatorioImportacaoTest, NoRowsPrintsTheHeaderPageThenTellsNoPendency) {
  EXPECT_EQ(compoe({}), DesfechoImportacaoImpressa::SemPendencias);
  ASSERT_EQ(amb.ui.caixas.size(), 1u);
  EXPECT_EQ(amb.ui.caixas[0].texto, "Não foram encontradas pendências.");
  EXPECT_EQ(amb.ui.caixas[0].estilo, estilo::kInformation);
  EXPECT_EQ(amb.ui.caixas[0].titulo, kTituloPrograma);
  ASSERT_EQ(canvas.pages().size(), 1u);
  EXPECT_THAT(canvas.tudo(), HasSubstr("ERROS = 1"));
}

TEST_F(RelatorioImportacaoTest, APrinterFailureIsToldAndAbandonsThePrint) {
  canvas.antesDoTexto = [](std::string_view texto) {
    if (texto.starts_with("Registro 000002")) throw ErroImpressao(71, "Disco cheio");
  };
  EXPECT_EQ(compoe({Pendencia("000001", "Primeira"), Pendencia("000002", "Segunda"), Pendencia("000003", "Terceira")}),
            DesfechoImportacaoImpressa::Falhou);
  ASSERT_EQ(amb.ui.caixas.size(), 1u);
  EXPECT_EQ(amb.ui.caixas[0].texto, "Disco cheio");
  EXPECT_TRUE(canvas.aborted());
  EXPECT_THAT(canvas.tudo(), Not(HasSubstr("Terceira")));
}

TEST_F(RelatorioImportacaoTest, RowsAreReadByFieldNumberWithTheErrorCountAndTheSituation) {
  auto& db = amb.db();
  const auto erro = [&](const char* sequencia, const char* ficha, const char* tipo) {
    Insere(db, "ERRO", {{"Co_Sequencia", sequencia}, {"Nu_Ficha", ficha}, {"In_Mensagem", tipo}, {"No_Mensagem", "m"}});
  };
  erro("000009", "10", "2");
  erro("000003", "5", "4");
  erro("000007", "0", "4");
  erro("000001", "0", "4");
  std::vector<std::string> sequencias;
  for (const auto& p : LePendenciasImportacao(db)) sequencias.push_back(p.sequencia);
  EXPECT_THAT(sequencias, ElementsAre("000001", "000007", "000003", "000009"));

  struct Caso {
    std::string situacao;
    std::string texto;
  };
  for (const auto& caso : {Caso{"0", "Normal"}, Caso{"1", "Extinção - 15/03/2024"}, Caso{"", ""}}) {
    SCOPED_TRACE(caso.situacao);
    const auto c = LeCabecalhoImportacao(db, {"11222333000181", "202403", caso.situacao, "20240315"}, " Empresa ");
    EXPECT_EQ(c.situacao, caso.texto);
    EXPECT_EQ(c.mesAno, "MAR 2024");
    EXPECT_EQ(c.nomeEmpresarial, "Empresa");
    EXPECT_EQ(c.erros, 1);
  }
  db.execute("DELETE FROM ERRO WHERE In_Mensagem = '2'");
  EXPECT_EQ(LeCabecalhoImportacao(db, {}, "").erros, 0);
}

TEST_F(RelatorioImportacaoTest, NoPrinterShowsItsMessageWithTheProgramsTitle) {
  EXPECT_TRUE(ConfereImpressoraImportacao(amb.mensagens, {"PDF"}));
  EXPECT_FALSE(ConfereImpressoraImportacao(amb.mensagens, {}));
  ASSERT_EQ(amb.ui.caixas.size(), 1u);
  EXPECT_THAT(amb.ui.caixas[0].texto, HasSubstr("Não há impressora instalada."));
  EXPECT_EQ(amb.ui.caixas[0].titulo, kTituloPrograma);
}

}  // namespace
}  // namespace korv::teste
