#include <gtest/gtest.h>

#include <deque>

#include "core/base/Utf8.h"
#include "core/tributos/TabelaCodigos.h"
#include "tests/tributos/TabelaTeste.h"

namespace korv {
namespace {

using teste::CodigosGrupo;

class EdicaoTributoTest : public ::testing::Test, protected teste::Tabela {
 protected:
  TabelaCodigos tabela{banco.db(), mensagens, CodigosGrupo()};

  void Preenche(const ValoresTributo& v) {
    tabela.Digita(CampoTributo::Codigo, v.codigo);
    tabela.Digita(CampoTributo::Variacao, v.variacao);
    tabela.Digita(CampoTributo::TipoDebito, v.tipoDebito);
    tabela.Digita(CampoTributo::Periodicidade, v.periodicidade);
    tabela.Digita(CampoTributo::Denominacao, v.denominacao);
  }
  std::optional<Row> Linha(const char* coReceita) {
    return banco.db().first("SELECT * FROM TRIBUTO WHERE Co_Receita = ?", {coReceita});
  }
  int Contagem() { return static_cast<int>(banco.db().first("SELECT COUNT(*) AS n FROM TRIBUTO")->integer("n")); }
  void EsperaCaixas(const std::vector<std::pair<std::string, int>>& esperadas) {
    ASSERT_EQ(ui.caixas.size(), esperadas.size());
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
      EXPECT_EQ(ui.caixas[i].texto, esperadas[i].first) << "box " << i;
      EXPECT_EQ(ui.caixas[i].estilo, esperadas[i].second) << "box " << i;
    }
  }
};

TEST_F(EdicaoTributoTest, InclusionStartsEmptyWithEveryFieldOpen) {
  tabela.Inclui();
  EXPECT_EQ(tabela.modo(), ModoTabela::Incluir);
  EXPECT_FALSE(tabela.navegando());
  EXPECT_EQ(tabela.valores().codigo, "");
  EXPECT_EQ(tabela.valores().denominacao, "");
  for (auto c : {CampoTributo::Codigo, CampoTributo::Variacao, CampoTributo::TipoDebito, CampoTributo::Periodicidade,
                 CampoTributo::Denominacao})
    EXPECT_TRUE(tabela.editavel(c));
  EXPECT_EQ(tabela.foco(), CampoTributo::Codigo);
}

TEST_F(EdicaoTributoTest, NewCodeCheckOnLeavingCodeOrVariation) {
  struct Caso {
    const char* codigo;
    const char* variacao;
    CampoTributo sai;
    const char* mensagem;  // nullptr: accepted
    CampoTributo foco;
    const char* ficaCodigo;
    const char* ficaVariacao;
    const char* ficaNome;
  } casos[] = {
      {"0000", "", CampoTributo::Codigo, "000470", CampoTributo::Codigo, "", "", "Nome"},  // passes the digit
      {"022", "", CampoTributo::Codigo, "000470", CampoTributo::Codigo, "", "", "Nome"},
      {"1234", "01", CampoTributo::Variacao, "000470", CampoTributo::Codigo, "", "01", "Nome"},
      {"5993", "1", CampoTributo::Variacao, "000445", CampoTributo::Variacao, "5993", "", "Nome"},
      {"2089", "", CampoTributo::Codigo, "000500", CampoTributo::Codigo, "", "", "Nome"},  // QEL 3 root
      {"2089", "05", CampoTributo::Variacao, "000500", CampoTributo::Codigo, "", "05", "Nome"},
      {"0561", "", CampoTributo::Codigo, "000520", CampoTributo::Codigo, "", "", "Nome"},  // group 02's
      {"0220", "02", CampoTributo::Variacao, "000510", CampoTributo::Codigo, "", "", ""},  // empties all
      {"0220", "05", CampoTributo::Variacao, nullptr, CampoTributo::Periodicidade, "0220", "05", "Nome"},
      {"0220", "", CampoTributo::Codigo, nullptr, CampoTributo::Periodicidade, "0220", "", "Nome"},
      {"5993", "", CampoTributo::Codigo, nullptr, CampoTributo::Periodicidade, "5993", "", "Nome"},
      {"", "1", CampoTributo::Variacao, nullptr, CampoTributo::Periodicidade, "", "1", "Nome"},  // no code yet
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + "-" + c.variacao);
    ui.caixas.clear();
    tabela.Inclui();
    Preenche({c.codigo, c.variacao, "0", "M", "Nome"});
    tabela.SaiCampo(c.sai, CampoTributo::Periodicidade);
    if (c.mensagem) {
      ASSERT_EQ(ui.caixas.size(), 1u);
      EXPECT_EQ(ui.caixas[0].texto, texto(c.mensagem));
      EXPECT_EQ(ui.caixas[0].estilo, estilo::kCritical);
    } else {
      EXPECT_TRUE(ui.caixas.empty());
    }
    EXPECT_EQ(tabela.foco(), c.foco);
    EXPECT_EQ(tabela.valores().codigo, c.ficaCodigo);
    EXPECT_EQ(tabela.valores().variacao, c.ficaVariacao);
    EXPECT_EQ(tabela.valores().denominacao, c.ficaNome);
    EXPECT_EQ(tabela.modo(), ModoTabela::Incluir);
    tabela.Cancela();
  }
}

TEST_F(EdicaoTributoTest, NoCheckWhenGoingToCancelOrWhileAltering) {
  tabela.Inclui();
  Preenche({"0000", "1", "0", "M", "ab"});
  tabela.SaiCampo(CampoTributo::Codigo, CampoTributo::Cancelar);
  tabela.SaiCampo(CampoTributo::Denominacao, CampoTributo::Cancelar);
  EXPECT_TRUE(ui.caixas.empty());
  tabela.Cancela();

  tabela.EscolheLinha(2);
  tabela.Altera();
  tabela.SaiCampo(CampoTributo::Codigo, CampoTributo::Periodicidade);
  EXPECT_TRUE(ui.caixas.empty());
}

TEST_F(EdicaoTributoTest, NameCheckOnLeaving) {
  struct Caso {
    const char* nome;
    const char* mensagem;
  } casos[] = {
      {"a b", "000530"},                      // two letters once the blanks are gone
      {"ab", "000530"},    {"çã", "000530"},  // two characters, four bytes
      {"12345", "000540"}, {"12 345", "000540"},      {"abc", nullptr},
      {"Ção", nullptr},    {"Receita 2025", nullptr}, {"", nullptr},  // left for "&Ok"
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ui.caixas.clear();
    tabela.Inclui();
    tabela.Digita(CampoTributo::Denominacao, c.nome);
    tabela.SaiCampo(CampoTributo::Denominacao, CampoTributo::Ok);
    if (c.mensagem) {
      ASSERT_EQ(ui.caixas.size(), 1u);
      EXPECT_EQ(ui.caixas[0].texto, texto(c.mensagem));
      EXPECT_EQ(ui.caixas[0].estilo, estilo::kCritical);
      EXPECT_EQ(tabela.valores().denominacao, "");
      EXPECT_EQ(tabela.foco(), CampoTributo::Denominacao);
    } else {
      EXPECT_TRUE(ui.caixas.empty());
      EXPECT_EQ(tabela.valores().denominacao, c.nome);
    }
    tabela.Cancela();
  }
}

TEST_F(EdicaoTributoTest, TheNameKeepsAtMost150Characters) {
  tabela.Inclui();
  std::string nome;
  for (int i = 0; i < 160; ++i) nome += "ç";
  tabela.Digita(CampoTributo::Denominacao, nome);
  EXPECT_EQ(Comprimento(tabela.valores().denominacao), 150u);
}

TEST_F(EdicaoTributoTest, ChoosingSCPOrINCInforms) {
  struct Caso {
    const char* tipo;
    const char* mensagem;
  } casos[] = {{"1", "000535"}, {"2", "000537"}, {"0", nullptr}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    ui.caixas.clear();
    tabela.Inclui();
    tabela.EscolheTipoDebito(c.tipo);
    tabela.EscolheTipoDebito(c.tipo);  // the same again is no change
    if (c.mensagem) {
      ASSERT_EQ(ui.caixas.size(), 1u);
      EXPECT_EQ(ui.caixas[0].texto, texto(c.mensagem));
      EXPECT_EQ(ui.caixas[0].estilo, estilo::kInformation);
    } else {
      EXPECT_TRUE(ui.caixas.empty());
    }
    EXPECT_EQ(tabela.valores().tipoDebito, c.tipo);
    tabela.Cancela();
  }
}

TEST_F(EdicaoTributoTest, OkAsksForTheMissingFieldsInOrder) {
  struct Caso {
    ValoresTributo valores;
    const char* mensagem;
    CampoTributo foco;
  } casos[] = {
      {{"", "", "", "", ""}, "001560", CampoTributo::Codigo},
      {{"5993", "", "", "", ""}, "000410", CampoTributo::Variacao},
      {{"5993", "01", "", "", ""}, "000435", CampoTributo::TipoDebito},
      {{"5993", "01", "0", "", ""}, "000380", CampoTributo::Periodicidade},
      {{"5993", "01", "0", "M", ""}, "000400", CampoTributo::Denominacao},
      {{"5993", "01", "0", "M", "   "}, "000400", CampoTributo::Denominacao},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    ui.caixas.clear();
    tabela.Inclui();
    Preenche(c.valores);
    tabela.Confirma();
    ASSERT_EQ(ui.caixas.size(), 1u);
    EXPECT_EQ(ui.caixas[0].texto, texto(c.mensagem));
    EXPECT_EQ(ui.caixas[0].estilo, estilo::kCritical);
    EXPECT_EQ(tabela.foco(), c.foco);
    EXPECT_EQ(tabela.modo(), ModoTabela::Incluir);
    tabela.Cancela();
  }
  EXPECT_EQ(Contagem(), 8);
}

TEST_F(EdicaoTributoTest, OkRunsTheNewCodeCheckThenTheCompletenessCheck) {
  struct Caso {
    ValoresTributo valores;
    std::string texto;
    CampoTributo foco;
  } casos[] = {
      {{"0220", "02", "0", "M", "Repetido"}, texto("000510"), CampoTributo::Codigo},
      {{"5993", "1", "0", "M", "Variação curta"}, texto("000445"), CampoTributo::Variacao},
      {{"5993", "01", "7", "M", "Tipo fora da lista"}, "Débito de SCP ausente", CampoTributo::TipoDebito},
      {{"5993", "01", "0", "Z", "Sem periodicidade"}, "Periodicidade ausente", CampoTributo::Periodicidade},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    ui.caixas.clear();
    tabela.Inclui();
    Preenche(c.valores);
    tabela.Confirma();
    EsperaCaixas({{c.texto, estilo::kCritical}});
    EXPECT_EQ(tabela.foco(), c.foco);
    EXPECT_EQ(tabela.modo(), ModoTabela::Incluir);
    tabela.Cancela();
  }
  EXPECT_EQ(Contagem(), 8);
}

TEST_F(EdicaoTributoTest, AfterAFailedCheckOkOnlyReturnsTheFocus) {
  tabela.Inclui();
  Preenche({"5993", "01", "0", "M", "ab"});
  tabela.SaiCampo(CampoTributo::Denominacao, CampoTributo::Ok);
  tabela.Confirma();
  EsperaCaixas({{texto("000530"), estilo::kCritical}});
  EXPECT_EQ(tabela.foco(), CampoTributo::Denominacao);

  tabela.Confirma();  // the next Ok confirms again
  EXPECT_EQ(ui.caixas.back().texto, texto("000400"));

  ui.caixas.clear();
  tabela.Digita(CampoTributo::Denominacao, "ab");
  tabela.SaiCampo(CampoTributo::Denominacao, CampoTributo::Ok);
  tabela.Digita(CampoTributo::Denominacao, "Nome bom");  // typing again clears the refusal
  tabela.Confirma();
  EsperaCaixas({{texto("000530"), estilo::kCritical}, {texto("000430"), estilo::kInformation}});
  EXPECT_EQ(tabela.modo(), ModoTabela::Grid);
  EXPECT_TRUE(Linha("599301").has_value());
}

TEST_F(EdicaoTributoTest, InclusionWritesAUserCodeOfTheGroupAndShowsIt) {
  tabela.Inclui();
  Preenche({"5993", "01", "2", "T", "  Receita d'Água do usuário  "});
  tabela.Confirma();
  EsperaCaixas({{texto("000430"), estilo::kInformation}});

  const auto linha = Linha("599301");
  ASSERT_TRUE(linha);
  EXPECT_EQ(linha->text("In_Grupo_Tributo"), "01");
  EXPECT_EQ(linha->text("Co_Grupo_Tributo"), "IRPJ");
  EXPECT_EQ(linha->text("No_Receita"), "Receita d'Água do usuário");
  EXPECT_EQ(linha->text("In_Periodicidade"), "T");
  EXPECT_EQ(linha->text("In_Debito_SCP"), "2");
  EXPECT_EQ(linha->text("In_QEL"), "1");

  EXPECT_EQ(tabela.modo(), ModoTabela::Grid);
  ASSERT_TRUE(tabela.linhaAtual());
  EXPECT_EQ(tabela.linhas()[*tabela.linhaAtual()].tributo.coReceita, "599301");
  EXPECT_EQ(tabela.valores().codigo, "5993");
  EXPECT_TRUE(tabela.botoes().excluir);
}

TEST_F(EdicaoTributoTest, ANewVariationOfAUserCodeOfTheGroupIsAccepted) {
  tabela.Inclui();
  Preenche({"0220", "04", "0", "M", "Outra variação"});
  tabela.Confirma();
  EsperaCaixas({{texto("000430"), estilo::kInformation}});
  EXPECT_TRUE(Linha("022004").has_value());
}

TEST_F(EdicaoTributoTest, CancelAbandonsTheInclusion) {
  tabela.EscolheLinha(3);
  tabela.Inclui();
  Preenche({"5993", "01", "0", "M", "Abandonada"});
  tabela.Cancela();
  EXPECT_EQ(tabela.modo(), ModoTabela::Grid);
  EXPECT_EQ(tabela.valores().codigo, "2089");
  EXPECT_EQ(tabela.valores().variacao, "01");
  EXPECT_FALSE(tabela.botoes().alterar);
  EXPECT_EQ(Contagem(), 8);
}

TEST_F(EdicaoTributoTest, PeriodicityOfASuppliedCodeChangesOnlyAfterYes) {
  struct Caso {
    const char* periodicidade;
    int resposta;
    std::vector<std::pair<std::string, int>> caixas;
    const char* gravada;
  } casos[] = {
      {"T", resposta::kNo, {{texto("000450"), 36}}, "M"},
      {"M", resposta::kYes, {}, "M"},  // unchanged: nothing asked, nothing written
      {"T", resposta::kYes, {{texto("000450"), 36}}, "T"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.periodicidade);
    ui.caixas.clear();
    tabela.EscolheLinha(0);
    tabela.Altera();
    tabela.Digita(CampoTributo::Denominacao, "Não pode mudar");
    tabela.Digita(CampoTributo::Periodicidade, c.periodicidade);
    ui.respostas = {c.resposta};
    tabela.Confirma();
    EsperaCaixas(c.caixas);
    ui.respostas.clear();
    const auto linha = Linha("022001");
    EXPECT_EQ(linha->text("In_Periodicidade"), c.gravada);
    EXPECT_EQ(linha->text("No_Receita"), "IRPJ - Estimativa mensal");
    EXPECT_EQ(linha->text("Co_Grupo_Tributo"), "");
    EXPECT_EQ(tabela.modo(), ModoTabela::Grid);
    EXPECT_EQ(tabela.valores().periodicidade, c.gravada);
    EXPECT_EQ(tabela.linhaAtual(), 0u);
  }
}

TEST_F(EdicaoTributoTest, AlteringAUserCodeInformsTheKindAndAsks) {
  struct Caso {
    const char* tipo;
    std::deque<int> respostas;
    std::vector<std::pair<std::string, int>> caixas;
    bool grava;
  } casos[] = {
      // Choosing SCP informs at once; Ok informs again for the kind it writes.
      {"1",
       {resposta::kOk, resposta::kOk, resposta::kNo},
       {{texto("000535"), 64}, {texto("000535"), 64}, {texto("000460"), 36}},
       false},
      {"2", {resposta::kOk, resposta::kYes}, {{texto("000537"), 64}, {texto("000460"), 36}}, true},
      {"0", {resposta::kYes}, {{texto("000460"), 36}}, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    ui.caixas.clear();
    const std::string antes = Linha("022003")->text("No_Receita");
    tabela.EscolheLinha(2);  // 0220-03, stored kind "2"
    tabela.Altera();
    ui.respostas = c.respostas;
    tabela.EscolheTipoDebito(c.tipo);
    tabela.Digita(CampoTributo::Periodicidade, "D");
    tabela.Digita(CampoTributo::Denominacao, std::string("Alterada ") + c.tipo);
    tabela.Confirma();
    EsperaCaixas(c.caixas);
    EXPECT_TRUE(ui.respostas.empty());
    const auto linha = Linha("022003");
    EXPECT_EQ(tabela.modo(), ModoTabela::Grid);
    if (c.grava) {
      EXPECT_EQ(linha->text("No_Receita"), std::string("Alterada ") + c.tipo);
      EXPECT_EQ(linha->text("In_Debito_SCP"), c.tipo);
      EXPECT_EQ(linha->text("In_Periodicidade"), "D");
      EXPECT_EQ(linha->text("Co_Grupo_Tributo"), "IRPJ");
    } else {
      EXPECT_EQ(linha->text("No_Receita"), antes);
      EXPECT_EQ(linha->text("In_Debito_SCP"), "2");
      EXPECT_EQ(tabela.valores().denominacao, antes);
      EXPECT_EQ(tabela.valores().tipoDebito, "2");
    }
  }
}

TEST_F(EdicaoTributoTest, AlteringAUserCodeChecksItsFields) {
  tabela.EscolheLinha(2);
  tabela.Altera();
  tabela.Digita(CampoTributo::Denominacao, "");
  tabela.Confirma();
  EsperaCaixas({{texto("000400"), estilo::kCritical}});
  EXPECT_EQ(tabela.foco(), CampoTributo::Denominacao);
  EXPECT_EQ(tabela.modo(), ModoTabela::Alterar);
}

TEST_F(EdicaoTributoTest, ACodeInUseMayStillBeAltered) {
  tabela.EscolheLinha(1);
  tabela.Altera();
  tabela.Digita(CampoTributo::Periodicidade, "T");
  ui.respostas = {resposta::kOk, resposta::kYes};  // 000535 for SCP, then 000460
  tabela.Confirma();
  EXPECT_EQ(Linha("022002")->text("In_Periodicidade"), "T");
}

}  // namespace
}  // namespace korv
