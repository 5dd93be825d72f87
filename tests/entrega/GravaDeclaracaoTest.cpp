/*
 * Writes declarations to a .dec file with GravaArquivoDeclaracao and checks the file record by
 * record. The Gravacao fixture owns a test environment with its own database, messages and folder.
 * declaracao and debito insert minimal rows with defaults that a test can override. grava writes
 * to one fixed file name in that folder. gravadas also requires TestaArquivoDeclaracao to find the
 * file intact before splitting it into lines. Fields are read with Campo by their 1-based layout
 * position. Recusa starts with an older file in place and checks that a refused run leaves it
 * untouched, with no temporary file behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "delivery/TestaDecla.h"
#include "delivery/ValorVerificacao.h"
#include "delivery/gravacao/GravaDeclaracao.h"
#include "tests/entrega/DeclaracaoExemplo.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/ArquivoTexto.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using teste::Colunas;
using teste::Insere;

using teste::LeArquivo;

std::vector<std::string> Linhas(const std::string &texto) { return teste::LinhasCrLf(texto); }

// A field by its 1-based position.
std::string Campo(const std::string &linha, std::size_t posicao, std::size_t tamanho) {
  // Positions start at 1, as the layout counts them; a position of 0 wraps to the largest size_t
  // and substr throws std::out_of_range.
  return linha.substr(posicao - 1, tamanho);
}

class Gravacao : public ::testing::Test {
 protected:
  // The name does not depend on the declaration, so every write in a test replaces the previous
  // file.
  fs::path arquivo() const { return ambiente.banco.pasta() / "11222333000181-KORVM38-202403-ORIGI.dec"; }

  bool grava(std::int64_t id) { return GravaArquivoDeclaracao(ambiente.db(), ambiente.mensagens, id, arquivo()); }

  // The write and the integrity check are expectations, not assertions, so the test still goes on
  // to inspect the lines that were read.
  std::vector<std::string> gravadas(std::int64_t id) {
    EXPECT_TRUE(grava(id));
    EXPECT_EQ(TestaArquivoDeclaracao(arquivo()), ResultadoTesta::Intacto);
    return Linhas(LeArquivo(arquivo()));
  }

  // Lines starting with "KORVM" or "REC" are typed by six characters, so the header's type is
  // "KORVM " with its space. All other lines are typed by three characters.
  std::vector<std::string> tipos(const std::vector<std::string> &linhas) {
    std::vector<std::string> out;
    for (const auto &l : linhas)
      out.push_back(l.starts_with("KORVM") || l.starts_with("REC") ? l.substr(0, 6) : l.substr(0, 3));
    return out;
  }

  // Every declaration made here also gets a REPRESENTANTE_RESPONSAVEL row carrying only a
  // representative name.
  std::int64_t declaracao(const std::string &mofg = "202403", const Colunas &colunas = {}) {
    const auto id = ambiente.insereDeclaracao(mofg, teste::kCnpjDeclarante, colunas);
    Insere(ambiente.db(), "REPRESENTANTE_RESPONSAVEL", {{"Id_Declaracao", id}, {"No_Representante", "Ana"}});
    return id;
  }

  // Defaults describe a type "1", group 01, monthly debit for March 2024. A column given in
  // colunas replaces its default in place and any other is appended, so column order stays stable.
  std::int64_t debito(std::int64_t decl, const Colunas &colunas) {
    Colunas todas{{"Id_Declaracao", decl},    {"In_Tipo", "1"},          {"In_Grupo_Tributo", "01"},
                  {"Co_Receita", "236201"},   {"In_Periodicidade", "M"}, {"In_Mes_Apuracao", "03"},
                  {"In_Ano_Apuracao", "2024"}};
    for (const auto &c : colunas) {
      const auto existente =
          std::find_if(todas.begin(), todas.end(), [&](const auto &t) { return t.first == c.first; });
      if (existente != todas.end())
        existente->second = c.second;
      else
        todas.push_back(c);
    }
    return Insere(ambiente.db(), "DEBITO", todas);
  }

  teste::AmbienteTeste ambiente;
};

TEST_F(Gravacao, ExampleDeclarationIsIntactWithItsRecordsInWalkOrder) {
  teste::PreparaDeclaracaoExemplo(ambiente.db());
  const auto ids = teste::IdsDeclaracaoExemplo(ambiente.db());
  const auto linhas = gravadas(ids.declaracao);
  EXPECT_EQ(tipos(linhas),
            (std::vector<std::string>{"KORVM ", "R01",    "R02",    "R03",    "R10",    "R10", "R11", "R11",
                                      "R12",    "R13",    "R14",    "R15",    "R16",    "R20", "R30", "R33",
                                      "T91",    "KORVM ", "REC001", "REC002", "REC003", "R9P"}));
  // Layout lengths in file order. Every line carries ten characters beyond its layout length,
  // which the loop below adds back.
  const std::vector<std::size_t> tamanhos{364, 76,  403, 388, 232, 232, 177, 177, 119, 121, 266,
                                          124, 177, 232, 111, 121, 92,  210, 552, 62,  148, 132};
  for (std::size_t i = 0; i < linhas.size(); ++i) EXPECT_EQ(linhas[i].size(), tamanhos[i] + 10) << linhas[i];

  // The chain after the trailer is in the header and makes its control number.
  ValorCorrente corrente;
  // The chain runs over indexes 1 to 16, R01 through T91 in file order, each without its last ten
  // characters. The first header and everything after T91 are left out.
  for (std::size_t i = 1; i <= 16; ++i) CalcHash10(linhas[i].substr(0, linhas[i].size() - 10), corrente);
  const auto &header = linhas[0];
  EXPECT_EQ(Campo(header, 102, 10), corrente.texto);
  EXPECT_EQ(Campo(header, 185, 14), NumeroControle(corrente.texto, teste::kCnpjExemplo));
  // The second "KORVM " line, after T91, repeats at position 166 the 28 characters the first
  // header holds from position 171.
  EXPECT_EQ(Campo(linhas[17], 166, 28), Campo(header, 171, 28));
  EXPECT_EQ(Campo(header, 1, 39), "KORVM       202419300112223330001812380");
  EXPECT_EQ(Campo(header, 171, 14), "00000000122223");  // 1.234,5678 − 12,34
  EXPECT_EQ(Campo(header, 199, 1), "0");
  // March ends a quarter: the previous quarter's group 01 debit is there.
  EXPECT_EQ(Campo(header, 200, 56), std::string(28, '0') + "00000000500000" + std::string(14, '0'));
  // T91 counts 17 lines, which is every line from the first header to T91 itself.
  EXPECT_EQ(Campo(linhas[16], 32, 5), "00017");
  EXPECT_EQ(Campo(linhas[21], 118, 5), "00004");

  // Group 01's negative debit keeps its width; group 10's incorporation of 6
  // characters gets the declarant's root in its own and its credits' keys.
  EXPECT_EQ(Campo(linhas[4], 121, 14), "-0000000001234");
  for (std::size_t i : {5, 6, 12}) EXPECT_EQ(Campo(linhas[i], 56, 14), "11222333123456") << linhas[i];
  // Key of the daily group 01 debit: group, receita and periodicity D, then its date year first
  // with day 15.
  EXPECT_EQ(Campo(linhas[4], 33, 38), "01236201D20240315000000" + std::string(14, '0') + "0");
  // A quota's credit ends its key with the quota's number; the quota has no
  // quota part.
  EXPECT_EQ(Campo(linhas[15], 70, 1), "1");
  EXPECT_EQ(Campo(linhas[14], 56, 14), std::string(14, '0'));
  EXPECT_EQ(Campo(linhas[18], 7 + 9 * 42, 42), "000000001234570000000012335700000000000000");
  EXPECT_EQ(Campo(linhas[19], 7, 28), "0000000050000000000000482400");
}

// The whole file of the example, byte for byte. After a deliberate change of
// the layout, KORV_ATUALIZA_REFERENCIA=1 rewrites the reference.
TEST_F(Gravacao, ExampleMatchesItsReferenceFile) {
  teste::PreparaDeclaracaoExemplo(ambiente.db());
  ASSERT_TRUE(grava(teste::IdsDeclaracaoExemplo(ambiente.db()).declaracao));
  const fs::path referencia = fs::path(KORV_SOURCE_DIR) / "tests/entrega/exemplo-202403.dec";
  // Only the variable's presence counts. When set, the reference is overwritten by the new file
  // before the comparison, which then passes.
  if (std::getenv("KORV_ATUALIZA_REFERENCIA"))
    fs::copy_file(arquivo(), referencia, fs::copy_options::overwrite_existing);
  const auto esperadas = Linhas(LeArquivo(referencia));
  const auto escritas = Linhas(LeArquivo(arquivo()));
  ASSERT_EQ(escritas.size(), esperadas.size());
  for (std::size_t i = 0; i < esperadas.size(); ++i) {
    // The first differing character, reported 1-based together with the line number.
    const auto coluna = std::mismatch(esperadas[i].begin(), esperadas[i].end(), escritas[i].begin(), escritas[i].end());
    EXPECT_EQ(escritas[i], esperadas[i]) << "linha " << i + 1 << ", posição "
                                         << coluna.first - esperadas[i].begin() + 1;
  }
}

// tools/confere-entrega.py checks files by the documented check values alone.
TEST_F(Gravacao, AnIndependentCheckerAcceptsTheFileAndNoChangedByte) {
  teste::PreparaDeclaracaoExemplo(ambiente.db());
  ASSERT_TRUE(grava(teste::IdsDeclaracaoExemplo(ambiente.db()).declaracao));
  // The checker runs through std::system with its output discarded; a zero exit status means the
  // file is accepted.
  const auto confere = [](const fs::path &arquivo) {
    const auto comando = "python3 '" KORV_SOURCE_DIR "/tools/confere-entrega.py' '" + arquivo.string() + "' >/dev/null";
    return std::system(comando.c_str());
  };
  EXPECT_EQ(confere(arquivo()), 0);
  const auto bytes = LeArquivo(arquivo());
  const auto alterado = ambiente.banco.pasta() / "alterado.dec";
  // Five positions across the file, the last one 20 bytes before its end; this needs a file longer
  // than 1500 bytes. Each copy changes one byte to '7', or to '8' where it already was '7', so the
  // byte always differs.
  for (const std::size_t posicao : std::vector<std::size_t>{30, 120, 400, 1500, bytes.size() - 20}) {
    auto copia = bytes;
    copia[posicao] = copia[posicao] == '7' ? '8' : '7';
    // The same path is truncated and rewritten for every case.
    std::ofstream(alterado, std::ios::binary | std::ios::trunc) << copia;
    EXPECT_NE(confere(alterado), 0) << "byte " << posicao;
  }
}

// Fields R01 and the header take from the declaration row, and the normaliser
// on exactly its fields: a blank form of taxation is "0" in R01, a space in the header.
TEST_F(Gravacao, InitialDataAndHeaderFields) {
  const auto id = declaracao("202405", {{"In_Situacao_Especial", "1"},
                                        {"Da_Evento", "20240415"},
                                        {"Da_Periodo_Final", "1505"},
                                        {"In_Retificadora", true},
                                        {"Nu_Retificada", "123456789012"},
                                        {"In_Qualificacao", "07"},
                                        {"In_AD_Mes2", true},
                                        {"In_AD_Mes12", true},
                                        {"In_PJ_Inativa", true}});
  // Two debits give the header total: 10.000,01 minus 20.000,00 is -9.999,99, which is written as
  // "-0000000999999" in cents.
  debito(id, {{"Va_Debito", teste::V("10.000,01")}, {"In_Mes_Apuracao", "05"}});
  debito(id, {{"Va_Debito", teste::V("-20.000,00")}, {"In_Mes_Apuracao", "04"}, {"Co_Receita", "248401"}});
  const auto linhas = gravadas(id);
  const auto &r01 = linhas[1];
  const auto &header = linhas[0];
  // Each tuple holds a line, a 1-based position, a width and the expected text; the message names
  // R01 or header and the position.
  for (const auto &[linha, posicao, tamanho, esperado] : std::vector<std::tuple<std::string, int, int, std::string>>{
           {r01, 24, 1, "1"},
           {r01, 25, 8, "20240415"},
           {r01, 33, 8, "01051505"},
           {r01, 41, 13, "1123456789012"},
           {r01, 54, 3, "007"},
           {r01, 61, 1, "1"},
           {r01, 62, 12, "001000000000"},
           {r01, 74, 3, "000"},
           {header, 21, 1, "1"},
           {header, 113, 8, "01202405"},
           {header, 132, 24, "010520241505202415042024"},
           {header, 157, 14, " 0123456789007"},
           {header, 171, 14, "-0000000999999"},
           {header, 199, 1, "1"},
           {header, 256, 18, "010000000001   001"},
       })
    EXPECT_EQ(Campo(linha, posicao, tamanho), esperado) << (linha == r01 ? "R01 " : "header ") << posicao;
}

TEST_F(Gravacao, TrailerCountsEveryRecord) {
  const auto semDebito = declaracao();
  // With no debit the lines are the header, R01, R02, R03 and T91, so T91 is at index 4 and counts
  // 5.
  EXPECT_EQ(Campo(gravadas(semDebito)[4], 32, 5), "00005");
  // The line after the second header is then all zeros for 13 × 3 × 14 characters from position 7.
  EXPECT_EQ(Campo(gravadas(semDebito)[6], 7, 13 * 3 * 14), std::string(13 * 3 * 14, '0'));

  const auto comPagamentos = declaracao("202404");
  const auto d = debito(comPagamentos, {{"Va_Debito", teste::V("100,00")}});
  for (int i = 0; i < 2; ++i)
    Insere(ambiente.db(), "PAGAMENTO_COM_DARF", {{"Id_Debito", d}, {"Va_Pago_Debito", teste::V("10,00")}});
  // One debit and its two payments add R10 and two R11 lines, so T91 moves to index 7 and counts
  // 8.
  EXPECT_EQ(Campo(gravadas(comPagamentos)[7], 32, 5), "00008");
}

TEST_F(Gravacao, KeysOfCeiAndQuotas) {
  const auto id = declaracao();
  // A group 13 debit with a 12-character incorporation. It is written left-aligned in 14
  // characters, both in its R10 and in its payment's R11.
  const auto cei =
      debito(id, {{"In_Grupo_Tributo", "13"}, {"Co_Receita", "218601"}, {"Nu_CNPJ_Incorporacao", "123456789012"}});
  Insere(ambiente.db(), "PAGAMENTO_COM_DARF", {{"Id_Debito", cei}, {"Va_Pago_Debito", teste::V("1,00")}});
  const auto emQuotas =
      debito(id, {{"In_Tipo", "2"}, {"Nu_Qtd_Quotas", "2"}, {"In_Mes_Apuracao", "12"}, {"In_Ano_Apuracao", "2023"}});
  // Quotas are inserted as number 2 then 1, yet they are written in number order: the first R31
  // ends its key with 1 and the second with 2.
  for (int numero : {2, 1}) {
    const auto quota = Insere(ambiente.db(), "QUOTA", {{"Id_Debito", emQuotas}, {"Nu_Quota", numero}});
    Insere(ambiente.db(), "QUOTA_PAGAMENTO_COM_DARF", {{"Id_Quota", quota}, {"Va_Pago_Debito", teste::V("5,00")}});
  }
  const auto linhas = gravadas(id);
  EXPECT_EQ(tipos(linhas),
            (std::vector<std::string>{"KORVM ", "R01", "R02", "R03", "R10", "R11", "R20", "R30", "R31", "R30", "R31",
                                      "T91", "KORVM ", "REC001", "REC002", "REC003", "R9 "}));
  for (std::size_t i : {4, 5}) EXPECT_EQ(Campo(linhas[i], 56, 14), "123456789012  ");
  EXPECT_EQ(Campo(linhas[8], 70, 1), "1");
  EXPECT_EQ(Campo(linhas[10], 70, 1), "2");
  EXPECT_EQ(Campo(linhas[6], 48, 2), "00");  // a monthly period has no day
}

TEST_F(Gravacao, InstalmentPlanEndsAtARowWithoutAmountOrProcess) {
  const auto id = declaracao();
  const auto d = debito(id, {{"Va_Debito", teste::V("100,00")}});
  Insere(ambiente.db(), "PARCELAMENTO_FORMALIZADO",
         {{"Id_Debito", d}, {"Nu_Processo", "10880.111111/2024-33"}, {"Va_Parcelado_Debito", teste::V("30,00")}});
  Insere(ambiente.db(), "PARCELAMENTO_FORMALIZADO", {{"Id_Debito", d}, {"Nu_Processo", "10880.222222/2024-44"}});
  Insere(ambiente.db(), "PARCELAMENTO_FORMALIZADO",
         {{"Id_Debito", d}, {"Nu_Processo", "10880.333333/2024-55"}, {"Va_Parcelado_Debito", teste::V("10,00")}});
  const auto linhas = gravadas(id);
  // Only the first plan row is written. The second row has no amount, so the third row's 10,00
  // never reaches the file.
  EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(), [](const auto &l) { return l.starts_with("R15"); }), 1);
}

TEST_F(Gravacao, SummaryAmountsOnlyAtAQuarterEndOrSpecialSituation) {
  // April with no special situation must leave the field without the amount. June, which ends a
  // quarter, and a special situation in April must both show 900,00 as "00000000090000".
  for (const auto &[mofg, situacao, esperado] : std::vector<std::tuple<std::string, std::string, bool>>{
           {"202404", "0", false}, {"202406", "0", true}, {"202404", "1", true}}) {
    const auto id = declaracao(
        mofg, {{"In_Situacao_Especial", situacao}, {"Da_Evento", situacao == "0" ? "00000000" : "20240415"}});
    debito(id, {{"In_Tipo", "2"}, {"Va_Debito", teste::V("900,00")}, {"In_Mes_Apuracao", "03"}});
    const auto header = gravadas(id)[0];
    EXPECT_EQ(Campo(header, 228, 14) == "00000000090000", esperado) << mofg << " " << situacao;
    // Each case removes its declaration before the next inserts its own.
    ambiente.db().execute("DELETE FROM DECLARACAO");
  }
}

TEST_F(Gravacao, AccentsFoldAndCaseRises) {
  const auto id = declaracao("202403", {{"No_Nome_Empresarial", "Açúcar & Cia ção"}});
  const auto linhas = gravadas(id);
  // The name appears folded and upper-cased, 16 characters long, in the header at position 40 and
  // in the last line at position 3.
  EXPECT_EQ(Campo(linhas[0], 40, 16), "ACUCAR & CIA CAO");
  EXPECT_EQ(Campo(linhas.back(), 3, 16), "ACUCAR & CIA CAO");
}

TEST_F(Gravacao, SameDataSameBytesAndTheDeclarationUntouched) {
  teste::PreparaDeclaracaoExemplo(ambiente.db());
  const auto ids = teste::IdsDeclaracaoExemplo(ambiente.db());
  // DEBITO's row count is taken before and after the writes; two writes of the same data must give
  // the same bytes and add or remove no debit.
  const auto antes = ambiente.db().query("SELECT * FROM DEBITO ORDER BY Id_Debito").size();
  ASSERT_TRUE(grava(ids.declaracao));
  const auto primeiro = LeArquivo(arquivo());
  ASSERT_TRUE(grava(ids.declaracao));
  EXPECT_EQ(LeArquivo(arquivo()), primeiro);
  EXPECT_EQ(ambiente.db().query("SELECT * FROM DEBITO ORDER BY Id_Debito").size(), antes);
}

// A refused record ends the run: its message, no file, an older file untouched.
class Recusa : public Gravacao {
 protected:
  void SetUp() override {
    id_ = declaracao();
    // Content that a refused run must leave under the target name.
    std::ofstream(arquivo(), std::ios::binary) << "anterior";
  }
  void confereNadaGravado() {
    EXPECT_FALSE(grava(id_));
    EXPECT_EQ(LeArquivo(arquivo()), "anterior");
    // Besides the old content, no path with ".tmp" in it may be left in the folder.
    for (const auto &e : fs::directory_iterator(arquivo().parent_path()))
      EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
  }
  std::int64_t id_ = 0;
};

TEST_F(Recusa, InvalidCharacter) {
  // '#' is refused by the character check, so the record of ficha 02 is rejected.
  ambiente.db().execute("UPDATE DECLARACAO SET No_Nome_Empresarial = 'Casa #1'");
  confereNadaGravado();
  ASSERT_EQ(ambiente.ui.caixas.size(), 1u);
  EXPECT_EQ(ambiente.ui.caixas[0].texto, "Registro referente a ficha < 02 > contem algum caracter inválido.");
  EXPECT_EQ(ambiente.ui.caixas[0].titulo, "Gravar Declaração");
  EXPECT_EQ(ambiente.ui.caixas[0].estilo, estilo::kCritical);
}

TEST_F(Recusa, ValueWiderThanItsField) {
  // A 15-digit establishment number makes R10 one character longer than its layout, and both
  // lengths appear in the message.
  debito(id_, {{"Nu_CNPJ_Estabelecimento", "112223330001810"}});
  confereNadaGravado();
  ASSERT_EQ(ambiente.ui.caixas.size(), 1u);
  EXPECT_EQ(ambiente.ui.caixas[0].texto, " Registro R10 com tamanho inválido.\r=> 244 x 245");
}

TEST_F(Recusa, FieldWithoutTreatment) {
  // Code 99 has no treatment in FormataCampo; set on this dictionary row it yields two messages,
  // first for the field and then for R03's length.
  ambiente.db().execute(
      "UPDATE DIC_LINHAS SET Co_FormatoCol1 = '99' WHERE "
      "Nu_Ficha = 3 AND Nu_Ordem_Layout = 7");
  confereNadaGravado();
  ASSERT_EQ(ambiente.ui.caixas.size(), 2u);
  EXPECT_EQ(ambiente.ui.caixas[0].texto, " Campo: No_Representante  Tipo: 10  sem tratamento.");
  EXPECT_EQ(ambiente.ui.caixas[1].texto, " Registro R03 com tamanho inválido.\r=> 400 x 340");
}

TEST_F(Gravacao, AFolderThatIsNotThereIsAFailureOfTheRun) {
  const auto id = declaracao();
  const auto destino = ambiente.banco.pasta() / "sumiu" / arquivo().filename();
  EXPECT_FALSE(GravaArquivoDeclaracao(ambiente.db(), ambiente.mensagens, id, destino));
  // A missing destination folder gives message "000120" and the run creates no folder.
  ASSERT_EQ(ambiente.codigos(), std::vector<std::string>{"000120"});
  EXPECT_FALSE(fs::exists(destino.parent_path()));
}

}  // namespace
}  // namespace korv
