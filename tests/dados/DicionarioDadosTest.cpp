/*
 * Checks the shipped layout dictionary against the tables it describes. Each ficha's lines must
 * occupy contiguous positions, use known format codes and map onto table columns of a matching
 * type. Each ficha must also end with fields the import can drop. Other tests pin the ficha
 * numbers, their tables and their record sizes, and require every declaration column to reach some
 * field unless it is exempted. One BancoTeste is shared by the suite, and fichas() renders each
 * Nu_Ficha as two digits, e.g. 2 as "02", the form in which Dicionario::ficha is asked for.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/base/Decimal.h"
#include "delivery/dicionario/Dicionario.h"
#include "delivery/dicionario/FormatoCampo.h"
#include "tests/support/BancoTeste.h"

namespace korv {
namespace {

// The layout dictionary as shipped: every ficha's record must be one the
// writer can build and the import can read back.
class DicionarioDados : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { banco_ = new teste::BancoTeste; }
  static void TearDownTestSuite() {
    delete banco_;
    banco_ = nullptr;
  }
  static Database& db() { return banco_->db(); }
  static std::vector<std::string> fichas() {
    std::vector<std::string> out;
    for (const auto& r : db().query("SELECT Nu_Ficha FROM DIC_FICHAS ORDER BY Nu_Ficha"))
      out.push_back(fmt::format("{:02}", r.integer("Nu_Ficha")));
    return out;
  }
  static teste::BancoTeste* banco_;
};
teste::BancoTeste* DicionarioDados::banco_ = nullptr;

// Every format code a layout line may use.
const std::set<int> kCodigosConhecidos = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 20,
                                          21, 22, 23, 30, 31, 32, 34, 35, 36, 38, 39, 40, 41};
// Codes of money fields, whose columns must be CURRENCY.
const std::set<int> kQuantias = {10, 11, 12, 13, 15, 16, 17, 31, 32, 34};
// What the import may drop: fillers, columns it skips, amounts it recomputes.
const std::set<int> kDescartaveis = {1, 9, 30, 12, 13, 31};

// Only a line's first format decides its code.
int Codigo(const LinhaLayout& l) { return CodigoFormato(l.formatos[0]); }

TEST_F(DicionarioDados, EveryFichaIsARecordTheWalkCanBuild) {
  Dicionario dic(db());
  for (const auto& numero : fichas()) {
    const auto& f = dic.ficha(numero);
    SCOPED_TRACE("ficha " + numero);
    if (f.linhas.empty()) continue;
    const auto& colunas = dic.colunas(f.tabela);
    ASSERT_FALSE(colunas.empty()) << f.tabela;

    // Positions are 1-based and contiguous: lines of lengths 3 and 5 must sit at 1 to 3 and 4 to
    // 8.
    int posicao = 1;
    int chave = 0;
    for (const auto& l : f.linhas) {
      SCOPED_TRACE("campo " + std::to_string(l.ordem));
      EXPECT_EQ(l.posInicial, posicao);
      EXPECT_EQ(l.posFinal, l.posInicial + l.tamanho - 1);
      posicao += l.tamanho;
      const int codigo = Codigo(l);
      EXPECT_TRUE(kCodigosConhecidos.count(codigo)) << l.formatos[0];
      if (codigo == 22) {
        EXPECT_EQ(l.tamanho, 1);
      }
      // Codes 0, 9 and 30 take no room in the record.
      if (codigo == 0 || codigo == 9 || codigo == 30) {
        EXPECT_EQ(l.tamanho, 0);
      }
      // Lines ordered before priCpoLayout form the key, and their lengths are summed into its
      // width.
      if (l.ordem < f.priCpoLayout) chave += l.tamanho;
    }
    // The record size must equal the sum of the line lengths plus 12.
    EXPECT_EQ(f.tamanhoRegistro, posicao - 1 + 12);

    // Key widths: 32 for fichas 02 and 03, 69 for 30 and 70 for every other ficha.
    const int esperada = numero == "02" || numero == "03" ? 32 : numero == "30" ? 69 : 70;
    EXPECT_EQ(chave, esperada);

    // The column range must lie inside the table's columns so the indexing below stays in bounds.
    ASSERT_LE(0, f.priCpoTabela);
    ASSERT_LE(f.priCpoTabela, f.ultCpoTabela);
    ASSERT_LT(f.ultCpoTabela, static_cast<int>(colunas.size()));

    // The column each data line takes, as the walk moves its cursor.
    int cursor = f.priCpoTabela;
    // Holds the last column a line landed on; it must end at ultCpoTabela, so no column in the
    // range is left without a line.
    int alcancada = -1;
    std::vector<int> codigos;
    for (const auto& l : f.linhas) {
      if (l.ordem < f.priCpoLayout) continue;
      const int codigo = Codigo(l);
      codigos.push_back(codigo);
      if (codigo == 0) continue;
      // Past ultCpoTabela there is no column left, so only codes 1 and 9 may appear; the cursor
      // still advances.
      if (cursor > f.ultCpoTabela) {
        EXPECT_TRUE(codigo == 1 || codigo == 9) << "campo " << l.ordem << " repete a última coluna";
        ++cursor;
        continue;
      }
      const auto& coluna = colunas[static_cast<std::size_t>(cursor)];
      SCOPED_TRACE(coluna.name);
      // Money codes need CURRENCY, code 22 needs BOOLEAN, and every other code except 1 and 9
      // needs TEXT or SMALLINT.
      if (kQuantias.count(codigo)) {
        EXPECT_EQ(coluna.declaredType, "CURRENCY");
      } else if (codigo == 22) {
        EXPECT_EQ(coluna.declaredType, "BOOLEAN");
      } else if (codigo != 9 && codigo != 1) {
        EXPECT_TRUE(coluna.declaredType == "TEXT" || coluna.declaredType == "SMALLINT") << coluna.declaredType;
      }
      alcancada = cursor++;
    }
    EXPECT_EQ(alcancada, f.ultCpoTabela);
    // At least three data codes are needed before looking at the last three, which must all be
    // droppable.
    ASSERT_GE(codigos.size(), 3u);
    for (std::size_t i = codigos.size() - 3; i < codigos.size(); ++i)
      EXPECT_TRUE(kDescartaveis.count(codigos[i])) << "a importação não grava os três últimos campos";
  }
}

TEST_F(DicionarioDados, FichasFollowTheOrderTheWriterWalks) {
  const auto linhas = db().query("SELECT * FROM DIC_FICHAS ORDER BY Nu_Ficha");
  std::vector<std::string> numeros;
  std::map<std::string, std::string> tabelas;
  std::map<std::string, std::int64_t> tamanhos;
  std::vector<std::string> principais;
  for (const auto& r : linhas) {
    const auto n = fmt::format("{:02}", r.integer("Nu_Ficha"));
    numeros.push_back(n);
    tabelas[n] = r.trimmed("No_Tabela");
    tamanhos[n] = r.integer("Nu_Tamanho_Registro");
    const auto seq = r.integer("Nu_Seq_Apresentacao");
    // A ficha counts as principal when it is not 01, its Nu_Seq_Apresentacao is neither 0 nor 22
    // and is below 24, and its record size is not zero; only 02, 03, 10 and 20 may qualify.
    if (n != "01" && seq != 0 && seq != 22 && seq < 24 && tamanhos[n] != 0) principais.push_back(n);
  }
  EXPECT_EQ(numeros, (std::vector<std::string>{"01", "02", "03", "10", "11", "12", "13", "14", "15", "16",
                                               "17", "20", "21", "22", "23", "24", "25", "26", "27", "28",
                                               "30", "31", "32", "33", "34", "35", "36", "37", "38", "39"}));
  EXPECT_EQ(principais, (std::vector<std::string>{"02", "03", "10", "20"}));
  const std::map<std::string, std::string> esperadas = {
      {"02", "DECLARACAO"},           {"03", "REPRESENTANTE_RESPONSAVEL"},
      {"10", "DEBITO"},               {"11", "PAGAMENTO_COM_DARF"},
      {"12", "COMPENSACAO_COM_DARF"}, {"13", "COMPENSACAO_SEM_DARF"},
      {"14", "SUSPENSAO"},            {"15", "PARCELAMENTO_FORMALIZADO"},
      {"16", "DEDUCAO_COM_DARF"},     {"20", "DEBITO"},
      {"21", "PAGAMENTO_COM_DARF"},   {"22", "COMPENSACAO_COM_DARF"},
      {"23", "COMPENSACAO_SEM_DARF"}, {"24", "SUSPENSAO"},
      {"25", "PARCELAMENTO_FORMALIZADO"}, {"30", "QUOTA"},
      {"31", "QUOTA_PAGAMENTO_COM_DARF"}, {"32", "QUOTA_COMPENSACAO_COM_DARF"},
      {"33", "QUOTA_COMPENSACAO_SEM_DARF"}};
  for (const auto& [n, t] : esperadas) EXPECT_EQ(tabelas[n], t) << n;
  // These fichas have no record of their own.
  for (const char* n : {"17", "26", "27", "28"}) EXPECT_EQ(tamanhos[n], 0) << n;
  EXPECT_EQ(tamanhos["01"], 88);
  // The last six rows: receipt header, REC001, REC002, REC003, R9, trailer.
  const std::vector<std::int64_t> fechamento = {222, 564, 74, 160, 144, 104};
  // Given the numbers above, the last six are 34 to 39, taken in that order.
  for (std::size_t i = 0; i < fechamento.size(); ++i)
    EXPECT_EQ(tamanhos[numeros[numeros.size() - 6 + i]], fechamento[i]) << numeros[numeros.size() - 6 + i];

  Dicionario dic(db());
  const auto& quota = dic.ficha("30");
  // QUOTA's data fields are its last three layout lines, and its table walk starts at column 10.
  EXPECT_EQ(quota.priCpoLayout, quota.ultCpoLayout - 2);
  EXPECT_EQ(quota.priCpoTabela, 10);
}

// Every column of a declaration table reaches the file, but for those the
// import numbers, marks, derives or recomputes itself.
TEST_F(DicionarioDados, EveryDeclarationColumnHasAField) {
  const std::set<std::string> semCampo = {
      "Id_Declaracao", "Id_Debito", "Id_Quota", "In_Seq_Reg", "In_Operacao", "In_Decla_Excluida", "In_Importacao",
      // derived by the import
      "In_Tipo", "No_Pa", "PA_Invertido", "DV_Invertida", "In_Motivo_Suspensao_Ordem", "In_Origem_Credito_Ordem",
      // recomputed by the import
      "Va_Pagamentos_DARF", "Va_Compensacao_Com_Darf", "Va_Compensacao_Sem_Darf", "Va_Exigibilidade_Suspensa",
      "Va_Parcelamento_Formalizado", "Va_Deducao_Com_DARF", "Va_Creditos_Vinculados_Quotas", "Va_Credito_Vinculados"};
  // QUOTA's identity is its debit's and its place among the debit's quotas.
  const std::set<std::string> daQuota = {"Nu_Quota",        "In_Grupo_Tributo", "Co_Receita",     "Nu_CNPJ_Estabelecimento",
                                         "In_Periodicidade", "In_Dia_Apuracao", "In_Mes_Apuracao", "In_Ano_Apuracao"};
  // Columns exempted for DECLARACAO only.
  const std::set<std::string> doR01 = {
      "Nu_CNPJ",         "In_mofg",          "In_Situacao_Especial",  "Da_Evento",       "Da_Periodo_Inicial",
      "Da_Periodo_Final", "In_Retificadora", "Nu_Retificada",         "In_Qualificacao", "In_Forma_Tributacao",
      "In_Balanco_Suspensao", "In_PJ_SCP",   "In_Variacoes_Monetarias", "In_AD_Mes1",    "In_AD_Mes2",
      "In_AD_Mes3",      "In_AD_Mes4",       "In_AD_Mes5",            "In_AD_Mes6",      "In_AD_Mes7",
      "In_AD_Mes8",      "In_AD_Mes9",       "In_AD_Mes10",           "In_AD_Mes11",     "In_Regime_Apuracao_PisPasep_Cofins",
      "In_Situacao_PJ_Mes_Decla", "In_Opcao_MP", "In_Optante_SN",     "In_PJ_Inativa",   "In_PJ_Optante_CPRB"};

  Dicionario dic(db());
  std::map<std::string, std::set<std::string>> comCampo;  // by table
  for (const auto& numero : fichas()) {
    const auto& f = dic.ficha(numero);
    if (f.linhas.empty()) continue;
    const auto& colunas = dic.colunas(f.tabela);
    // Ficha 30 starts at column 10, the value the previous test requires of its priCpoTabela.
    int cursor = f.numero == "30" ? 10 : f.priCpoTabela;
    for (const auto& l : f.linhas) {
      if (l.ordem < f.priCpoLayout) continue;
      const int codigo = Codigo(l);
      if (codigo == 0) continue;
      // Codes 1, 9 and 30 move the cursor but claim no column.
      if (cursor <= f.ultCpoTabela && codigo != 9 && codigo != 30 && codigo != 1) {
        const auto& nome = colunas[static_cast<std::size_t>(cursor)].name;
        // DECLARACAO's row carries its representative's columns after its own.
        const bool representante = f.tabela == "DECLARACAO" && cursor >= static_cast<int>(db().columns("DECLARACAO").size());
        // Columns at indexes from DECLARACAO's own column count upward are credited to
        // REPRESENTANTE_RESPONSAVEL.
        comCampo[representante ? "REPRESENTANTE_RESPONSAVEL" : f.tabela].insert(nome);
      }
      ++cursor;
    }
  }
  for (const char* tabela : {"DECLARACAO", "REPRESENTANTE_RESPONSAVEL", "DEBITO", "QUOTA", "PAGAMENTO_COM_DARF",
                             "QUOTA_PAGAMENTO_COM_DARF", "DEDUCAO_COM_DARF", "COMPENSACAO_COM_DARF",
                             "QUOTA_COMPENSACAO_COM_DARF", "COMPENSACAO_SEM_DARF", "QUOTA_COMPENSACAO_SEM_DARF",
                             "SUSPENSAO", "PARCELAMENTO_FORMALIZADO"}) {
    // semCampo exempts columns in every table, doR01 only in DECLARACAO and daQuota only in QUOTA;
    // every other column must have been claimed by some field.
    for (const auto& c : db().columns(tabela)) {
      if (semCampo.count(c.name)) continue;
      if (std::string(tabela) == "DECLARACAO" && doR01.count(c.name)) continue;
      if (std::string(tabela) == "QUOTA" && daQuota.count(c.name)) continue;
      EXPECT_TRUE(comCampo[tabela].count(c.name)) << tabela << "." << c.name << " não vai para o arquivo";
    }
  }
}

}  // namespace
}  // namespace korv
