/*
 * Checks the shipped database against what the program reads from it. Every message code cited in
 * the sources must exist, message texts must be real and their #n markers must match what callers
 * pass. Revenue codes must agree with their groups, and the code lists must hold the counts and
 * values the rules depend on. One BancoTeste is built in SetUpTestSuite and shared through the
 * static db(); none of these tests writes to it, which lets them share one instance.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "core/base/Utf8.h"
#include "tests/support/BancoTeste.h"
#include "core/validadores/CodigoReceita.h"

namespace korv {
namespace {

namespace fs = std::filesystem;

// The shipped database, built once for every test of this file.
class Dados : public ::testing::Test {
 protected:
  // Built once for the suite and deleted in TearDownTestSuite, which also resets the pointer.
  static void SetUpTestSuite() { banco_ = new teste::BancoTeste; }
  static void TearDownTestSuite() {
    delete banco_;
    banco_ = nullptr;
  }
  static Database& db() { return banco_->db(); }
  // Maps each message code to its text; if a code repeated, the last row read would win.
  static std::map<std::string, std::string> mensagens() {
    std::map<std::string, std::string> out;
    for (const auto& r : db().query("SELECT Co_Mensagem, No_Mensagem FROM CB_MENSAGENS"))
      out[r.text("Co_Mensagem")] = r.text("No_Mensagem");
    return out;
  }
  static teste::BancoTeste* banco_;
};
teste::BancoTeste* Dados::banco_ = nullptr;

// Message codes written in the program's sources.
std::set<std::string> CodigosNasFontes() {
  // Matches a quoted six-digit literal whose first two digits are 00, 70, 80, 90 or 99, such as
  // "001940"; group 1 holds the digits without the quotes.
  const std::regex codigo(R"re("((00|70|80|90|99)\d{4})")re");
  std::set<std::string> out;
  const fs::path raiz = KORV_SOURCE_DIR;
  // Only these folders under the source root are scanned, and only .cpp and .h files in them.
  for (const char* pasta : {"core", "declarations", "debits", "app", "ui", "cli"}) {
    for (const auto& e : fs::recursive_directory_iterator(raiz / pasta)) {
      const auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(e.path());
      // The whole file is read into one string, so literals are found wherever they sit.
      const std::string texto((std::istreambuf_iterator<char>(in)), {});
      for (std::sregex_iterator it(texto.begin(), texto.end(), codigo), fim; it != fim; ++it) out.insert((*it)[1]);
    }
  }
  return out;
}

// Highest parameter marker from #1 to #4 in a text, or 0 when there is none; a # right after
// another # is skipped. For example, "a #1 b #3" gives 3 and "##2" gives 0.
int MaiorMarcador(const std::string& texto) {
  int maior = 0;
  for (std::size_t i = 0; i + 1 < texto.size(); ++i)
    if (texto[i] == '#' && texto[i + 1] >= '1' && texto[i + 1] <= '4' && (i == 0 || texto[i - 1] != '#'))
      maior = std::max(maior, texto[i + 1] - '0');
  return maior;
}

TEST_F(Dados, EveryMessageTheProgramUsesExists) {
  const auto textos = mensagens();
  std::set<std::string> esperados = CodigosNasFontes();
  // Codes listed one per line in codigos_mensagens.txt join those found in the sources; empty
  // lines are skipped.
  std::ifstream lista(fs::path(KORV_SOURCE_DIR) / "tests/dados/codigos_mensagens.txt");
  for (std::string c; std::getline(lista, c);)
    if (!c.empty()) esperados.insert(c);
  // A scan that found almost nothing would let the loop below pass without checking anything, so
  // the test stops here instead.
  ASSERT_GT(esperados.size(), 400u);
  // Revenue codes that look like message codes.
  for (const char* receita : {"908601"}) esperados.erase(receita);
  for (const auto& c : esperados) EXPECT_TRUE(textos.count(c)) << "mensagem " << c << " ausente";
}

TEST_F(Dados, MessagesAreRealTextsOfAKnownKind) {
  const std::regex marcas(R"(\bTODO\b|\bFIXME\b|\bXXX\b)");
  const std::regex provisorio(R"(placeholder|lorem ipsum|\?\?\?|Mensagem não disponível)", std::regex::icase);
  for (const auto& r : db().query("SELECT Co_Mensagem, In_Mensagem, No_Mensagem FROM CB_MENSAGENS")) {
    const auto codigo = r.text("Co_Mensagem");
    const auto texto = r.text("No_Mensagem");
    SCOPED_TRACE(codigo);
    // Each code has six digits, each trimmed text has at least eight characters as counted by
    // Comprimento, and the trimmed In_Mensagem must be found inside "12345".
    EXPECT_TRUE(std::regex_match(codigo, std::regex(R"(\d{6})")));
    EXPECT_GE(Comprimento(Trim(texto)), 8u);
    EXPECT_FALSE(std::regex_search(texto, provisorio) || std::regex_search(texto, marcas)) << texto;
    EXPECT_NE(std::string("12345").find(r.trimmed("In_Mensagem")), std::string::npos);
  }
}

// Codes shown or recorded with parameters, and how many their callers pass.
TEST_F(Dados, ParameterMarkersMatchWhatCallersPass) {
  // Expected highest marker per code; any message code not listed here must have no marker, so
  // giving a message a parameter needs an entry.
  std::map<std::string, int> parametros = {
      {"000080", 1}, {"000120", 1}, {"000160", 1}, {"000220", 1}, {"000240", 1}, {"000260", 1}, {"000270", 1}, {"000330", 3},
      {"000927", 1}, {"000928", 1}, {"000929", 1}, {"001200", 1}, {"001201", 1}, {"001210", 1}, {"001215", 1},
      {"001240", 1}, {"001450", 1}, {"001520", 1}, {"001530", 1}, {"001535", 1}, {"001570", 1}, {"001600", 1},
      {"001745", 1}, {"001960", 1}, {"001980", 1}, {"001990", 1}, {"002000", 1}, {"002100", 1}, {"002260", 1},
      {"002280", 1}, {"002340", 1}, {"002450", 1}, {"002650", 1}, {"002755", 1}, {"002756", 1}, {"002757", 1},
      {"002758", 1}, {"002781", 1}, {"801254", 2}, {"900010", 1}, {"900050", 1}, {"900055", 3}, {"900175", 1},
      {"900178", 1}, {"900196", 1}, {"900202", 1}, {"990048", 1}, {"999994", 1}, {"999998", 1},
  };
  for (const auto& [codigo, texto] : mensagens()) {
    SCOPED_TRACE(codigo + ": " + texto);
    const auto it = parametros.find(codigo);
    EXPECT_EQ(MaiorMarcador(texto), it == parametros.end() ? 0 : it->second);
  }
}

TEST_F(Dados, RevenueCodesAreConsistent) {
  // Allowed In_Periodicidade values after trimming, the empty one included.
  const std::set<std::string> periodicidades = {"D", "S", "X", "Q", "M", "B", "T", "U", "E", "A", ""};
  const auto grupos = db().query("SELECT In_Grupo_Tributo, Co_Grupo_Tributo FROM TRIBUTO_GRUPO ORDER BY rowid");
  // Exactly 13 groups, numbered in rowid order; i = 8 expects "09" and i = 9 expects "10".
  ASSERT_EQ(grupos.size(), 13u);
  std::map<std::string, std::string> curto;
  for (std::size_t i = 0; i < grupos.size(); ++i) {
    const std::string esperado = (i < 9 ? "0" : "") + std::to_string(i + 1);
    EXPECT_EQ(grupos[i].text("In_Grupo_Tributo"), esperado);
    // Group number to short code, so that each TRIBUTO row can be checked to carry its group's
    // short code.
    curto[grupos[i].text("In_Grupo_Tributo")] = grupos[i].text("Co_Grupo_Tributo");
  }
  std::map<std::string, std::size_t> porGrupo;
  for (const auto& r : db().query("SELECT * FROM TRIBUTO")) {
    const auto codigo = r.text("Co_Receita");
    SCOPED_TRACE(codigo);
    EXPECT_TRUE(std::regex_match(codigo, std::regex(R"(\d{6})")));
    // Only the first four digits go through ValidaCodigoReceita4.
    EXPECT_TRUE(ValidaCodigoReceita4(codigo.substr(0, 4)));
    EXPECT_TRUE(periodicidades.count(r.trimmed("In_Periodicidade")));
    EXPECT_TRUE(std::set<std::string>({"0", "1", "2"}).count(r.trimmed("In_Debito_SCP")));
    EXPECT_TRUE(std::set<std::string>({"2", "3"}).count(r.trimmed("In_QEL")));
    EXPECT_EQ(r.text("Co_Grupo_Tributo"), curto[r.text("In_Grupo_Tributo")]);
    EXPECT_FALSE(r.trimmed("No_Receita").empty());
    EXPECT_LE(Comprimento(r.text("No_Receita")), 150u);
    ++porGrupo[r.text("In_Grupo_Tributo")];
  }
  // Each of the 13 groups must own at least one revenue code.
  EXPECT_EQ(porGrupo.size(), 13u);
}

TEST_F(Dados, CodesTheRulesDependOn) {
  struct Case {
    const char* codigo;
    const char* periodicidade;
  } cases[] = {
      {"298506", "M"}, {"874101", "M"}, {"933101", "M"}, {"022010", "T"}, {"239010", "A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codigo);
    const auto r = db().first("SELECT In_Periodicidade FROM TRIBUTO WHERE Co_Receita = ?", {c.codigo});
    // ASSERT ends the test if the code is missing, before the row is read.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->trimmed("In_Periodicidade"), c.periodicidade);
  }
  // Closing codes of IRPJ and CSLL.
  for (const auto& r : db().query("SELECT Co_Receita, In_Periodicidade FROM TRIBUTO "
                                  "WHERE Co_Receita LIKE '____10' AND In_Grupo_Tributo IN ('01', '05')")) {
    SCOPED_TRACE(r.text("Co_Receita"));
    EXPECT_TRUE(r.trimmed("In_Periodicidade") == "A" || r.trimmed("In_Periodicidade") == "T");
  }
}

TEST_F(Dados, CodeListsHoldTheValuesTheProgramReads) {
  EXPECT_EQ(db().first("SELECT Versao, AnoExercicio FROM HEADER")->text("Versao"), "RUDAD3.8380");
  // CB_PAMES has one row per month besides '00', February's row stores 28 as its last day, and
  // CB_PADIA has 31 rows of kind 'D'.
  EXPECT_EQ(db().query("SELECT * FROM CB_PAMES WHERE In_Mes <> '00'").size(), 12u);
  EXPECT_EQ(db().first("SELECT In_UltDia FROM CB_PAMES WHERE In_Mes = '02'")->trimmed("In_UltDia"), "28");
  EXPECT_EQ(db().query("SELECT * FROM CB_SITUACAO").size(), 7u);
  EXPECT_EQ(db().query("SELECT * FROM CB_UF").size(), 27u);
  EXPECT_EQ(db().query("SELECT * FROM CB_QUALIFICACAO").size(), 12u);
  EXPECT_EQ(db().query("SELECT * FROM CB_PADIA WHERE In_PAdia = 'D'").size(), 31u);
  EXPECT_TRUE(db().first("SELECT 1 FROM CB_QUALIFICACAO WHERE In_Qualificacao = '07'"));
}

}  // namespace
}  // namespace korv
