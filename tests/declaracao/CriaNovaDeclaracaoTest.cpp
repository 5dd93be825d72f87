#include <gtest/gtest.h>

#include <map>
#include <set>

#include "declarations/declaracao/CriaNovaDeclaracao.h"
#include "declarations/declaracao/Declaracoes.h"
#include "tests/declaracao/AmbienteDeclaracoes.h"

namespace korv {
namespace {

using teste::Ambiente;

const ChaveDeclaracao kChave{"11222333000181", "202002", "0", "00000000"};

// An earlier declaration with every column set to a value of its own.
std::int64_t Anterior(Database& db, const std::string& forma = "2", const std::string& qualificacao = "07") {
  teste::Colunas colunas = {{"In_mofg", "202001"}, {"In_Forma_Tributacao", forma}, {"In_Qualificacao", qualificacao}};
  for (const auto& c : db.columns("DECLARACAO")) {
    const auto& n = c.name;
    if (n == "Id_Declaracao" || n == "Nu_CNPJ" || n == "In_mofg" || n == "In_Forma_Tributacao" ||
        n == "In_Qualificacao" || n == "In_Operacao" || n == "In_Decla_Excluida")
      continue;
    colunas.emplace_back(n, c.declaredType == "BOOLEAN" ? "1" : "X" + std::to_string(n.size() % 10));
  }
  const auto id = teste::InsereDeclaracao(db, colunas);
  for (const auto& c : db.columns("REPRESENTANTE_RESPONSAVEL"))
    if (c.name != "Id_Declaracao")
      db.execute("UPDATE REPRESENTANTE_RESPONSAVEL SET " + QuotedIdentifier(c.name) + " = ? WHERE Id_Declaracao = ?",
                 {"R" + c.name.substr(0, 8), id});
  return id;
}

TEST(CriaNovaDeclaracao, TakesOverTheCompanyDataAndNothingOfTheMonth) {
  Ambiente a;
  const auto origem = Anterior(a.db());
  const auto id = CriaNovaDeclaracao(a.db(), kChave, origem, a.correntes.declaracao);
  const auto antiga = LeDeclaracao(a.db(), origem);
  const auto nova = LeDeclaracao(a.db(), id);
  ASSERT_TRUE(nova);

  const std::set<std::string> copiadas = {
      "In_Qualificacao", "In_Forma_Tributacao", "No_Nome_Empresarial", "Co_Natureza_Juridica", "No_Logradouro",
      "Nu_Numero",       "No_Complemento",      "No_Bairro",           "No_Municipio",         "Co_UF_Logradouro",
      "Nu_CEP_UF_Logradouro", "Nu_DDD_Logradouro", "Nu_Telefone",      "Nu_DDD_Fax",           "Nu_Fax",
      "Nu_Caixa_Postal", "Co_UF_Caixa_Postal",  "Nu_CEP_Caixa_Postal", "No_Email"};
  const std::map<std::string, std::string> proprias = {
      {"Nu_CNPJ", "11222333000181"}, {"In_mofg", "202002"},        {"In_Situacao_Especial", "0"},
      {"Da_Evento", "00000000"},     {"Da_Periodo_Inicial", "01"}, {"Da_Periodo_Final", "2902"},
      {"In_Operacao", "0"},          {"In_Decla_Excluida", "0"},   {"Id_Declaracao", std::to_string(id)}};
  for (const auto& c : a.db().columns("DECLARACAO")) {
    SCOPED_TRACE(c.name);
    if (copiadas.count(c.name)) EXPECT_EQ(nova->text(c.name), antiga->text(c.name));
    else if (proprias.count(c.name)) EXPECT_EQ(nova->text(c.name), proprias.at(c.name));
    else if (c.declaredType == "BOOLEAN") EXPECT_EQ(nova->text(c.name), "0");
    else EXPECT_EQ(nova->text(c.name), "");  // In_Retificadora, Nu_Retificada, month indicators, In_Importacao
  }

  const auto repAntigo = a.db().first("SELECT * FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?", {origem});
  const auto repNovo = a.db().first("SELECT * FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?", {id});
  ASSERT_TRUE(repNovo);
  for (const auto& c : a.db().columns("REPRESENTANTE_RESPONSAVEL")) {
    SCOPED_TRACE(c.name);
    if (c.name == "Id_Declaracao") continue;
    EXPECT_EQ(repNovo->text(c.name), repAntigo->text(c.name));
  }
  EXPECT_EQ(a.correntes.declaracao.id, id);
  EXPECT_EQ(a.correntes.declaracao.nomeEmpresarial, antiga->text("No_Nome_Empresarial"));
}

TEST(CriaNovaDeclaracao, WithoutCopyTheRowsAreBlank) {
  Ambiente a;
  Anterior(a.db());
  const auto id = CriaNovaDeclaracao(a.db(), kChave, std::nullopt, a.correntes.declaracao);
  const auto nova = LeDeclaracao(a.db(), id);
  EXPECT_EQ(nova->text("No_Nome_Empresarial"), "");
  EXPECT_EQ(nova->text("In_Forma_Tributacao"), "");
  const auto rep = a.db().first("SELECT * FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?", {id});
  ASSERT_TRUE(rep);
  EXPECT_EQ(rep->text("No_Representante"), "");
}

TEST(CriaNovaDeclaracao, FormNineFallsBackByQualification) {
  struct Caso {
    const char* forma;
    const char* qualificacao;
    const char* nova;
  } casos[] = {{"9", "10", "8"}, {"9", "07", "1"}, {"9", "", "1"}, {"2", "10", "2"}, {"8", "01", "8"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.forma) + "/" + c.qualificacao);
    Ambiente a;
    const auto origem = Anterior(a.db(), c.forma, c.qualificacao);
    const auto id = CriaNovaDeclaracao(a.db(), kChave, origem, a.correntes.declaracao);
    const auto nova = LeDeclaracao(a.db(), id);
    EXPECT_EQ(nova->text("In_Forma_Tributacao"), c.nova);
    EXPECT_EQ(nova->text("In_Qualificacao"), c.qualificacao);
  }
}

TEST(CriaNovaDeclaracao, AFailedCreationLeavesNoRow) {
  Ambiente a;
  CriaNovaDeclaracao(a.db(), kChave, std::nullopt, a.correntes.declaracao);
  a.correntes.esvazia();
  EXPECT_THROW(CriaNovaDeclaracao(a.db(), kChave, std::nullopt, a.correntes.declaracao), ErroBanco);
  EXPECT_EQ(teste::ContaDeclaracoes(a.db()), 1);
  EXPECT_EQ(a.db().first("SELECT COUNT(*) AS n FROM REPRESENTANTE_RESPONSAVEL")->integer("n"), 1);
  EXPECT_FALSE(a.correntes.declaracao.aberta());
}

TEST(MarcaDeclaracaoExistente, MarksTheRowAndReportsARefusal) {
  Ambiente a;
  const auto id = teste::InsereDeclaracao(a.db());
  ASSERT_TRUE(MarcaDeclaracaoExistente(a.db(), id, 77));
  const auto row = LeDeclaracao(a.db(), id);
  EXPECT_EQ(row->integer("In_Decla_Excluida"), 77);
  EXPECT_EQ(row->integer("In_Operacao"), 999);

  EXPECT_TRUE(MarcaDeclaracaoExistente(a.db(), 12345, 1));  // nothing to mark

  // Another row already holds the same key with that pair: the unique index refuses.
  const auto outra = teste::InsereDeclaracao(a.db(), {{"In_mofg", "201909"}});
  teste::InsereDeclaracao(a.db(), {{"In_mofg", "201909"}, {"In_Operacao", "999"}, {"In_Decla_Excluida", "5"}});
  EXPECT_FALSE(MarcaDeclaracaoExistente(a.db(), outra, 5));
  EXPECT_EQ(LeDeclaracao(a.db(), outra)->integer("In_Operacao"), 0);
}

TEST(FechaDeclaracao, EmptiesTheThreeRecords) {
  RegistrosCorrentes c;
  c.declaracao.id = 3;
  c.declaracao.cnpj = "1";
  c.debito.id = 4;
  c.quota.id = 5;
  FechaDeclaracao(c);
  EXPECT_FALSE(c.declaracao.aberta());
  EXPECT_EQ(c.declaracao.cnpj, "");
  EXPECT_EQ(c.debito.id, 0);
  EXPECT_EQ(c.quota.id, 0);
}

}  // namespace
}  // namespace korv
