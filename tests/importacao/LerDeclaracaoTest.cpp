// A whole import: files our writer wrote come back as the same declaration;
// a namesake is replaced only on Yes; a broken file leaves the database as
// it was and its findings in ERRO.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "delivery/gravacao/GravaDeclaracao.h"
#include "import/leitura/LerDeclaracao.h"
#include "tests/importacao/DeclaracoesIdaVolta.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/ArquivoTexto.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using Desfecho = ResultadoImportacao::Desfecho;

// Keeps the last count given to lidos and the identity given to identidade. cancelada answers yes
// once the count reaches cancelaEm, so 0 cancels at every check and SIZE_MAX never does.
class Acompanhamento : public AcompanhamentoImportacao {
 public:
  void lidos(std::size_t n) override { contados = n; }
  void identidade(const IdentidadeImportada& i) override { mostrada = i; }
  bool cancelada() override { return contados >= cancelaEm; }

  std::size_t contados = 0;
  std::size_t cancelaEm = SIZE_MAX;
  IdentidadeImportada mostrada;
};

std::string Conteudo(const fs::path& arquivo) { return teste::LeArquivo(arquivo); }
std::vector<std::string> Linhas(const std::string& texto) { return teste::LinhasCrLf(texto); }

// Each line is followed by CR LF, in binary so no line end is translated.
void Grava(const fs::path& arquivo, const std::vector<std::string>& linhas) {
  std::ofstream saida(arquivo, std::ios::binary);
  for (const auto& l : linhas) saida << l << "\r\n";
}

// The first round-trip declaration's delivery file, written once per test.
class Importacao : public ::testing::Test {
 protected:
  Importacao() { EXPECT_TRUE(grava(0, arquivo)); }

  // qual indexes the round-trip ids, and at() throws if there are fewer.
  bool grava(std::size_t qual, const fs::path& destinoArquivo) {
    const auto id = teste::IdsDeclaracoesIdaVolta(origem.db()).at(qual);
    return GravaArquivoDeclaracao(origem.db(), origem.mensagens, id, destinoArquivo);
  }

  ResultadoImportacao importa(const fs::path& qual) {
    return Ler_Declaracao(destino.db(), destino.mensagens, qual, acompanha);
  }

  std::int64_t conta(const std::string& tabela) {
    return destino.db().first("SELECT COUNT(*) AS n FROM " + tabela)->integer("n");
  }
  // ERRO rows in insertion order, in the form Defeito lists, such as "000003 R01 0 900050".
  std::vector<std::string> pendencias() {
    std::vector<std::string> out;
    for (const auto& r :
         destino.db().query("SELECT Co_Sequencia, No_Pasta, Nu_Ficha, Nu_Mensagem FROM ERRO ORDER BY rowid"))
      out.push_back(r.text("Co_Sequencia") + " " + r.text("No_Pasta") + " " + r.text("Nu_Ficha") + " " +
                    r.text("Nu_Mensagem"));
    return out;
  }

  teste::AmbienteTeste origem{teste::PreparaDeclaracoesIdaVolta};
  teste::AmbienteTeste destino;
  Acompanhamento acompanha;
  fs::path arquivo = origem.banco.pasta() / "exemplo.dec";
};

class IdaVolta : public Importacao, public ::testing::WithParamInterface<std::size_t> {};

// Written, imported into an empty program folder and written again: the same
// bytes, but for the header's import mark and its own check value.
TEST_P(IdaVolta, AWrittenFileComesBackAsTheSameDeclaration) {
  const fs::path ida = origem.banco.pasta() / "ida.dec";
  ASSERT_TRUE(grava(GetParam(), ida));
  const auto resultado = importa(ida);
  // The only code shown is 990040; on failure the ERRO rows are printed.
  EXPECT_EQ(destino.codigos(), std::vector<std::string>{"990040"}) << ::testing::PrintToString(pendencias());
  ASSERT_EQ(resultado.desfecho, Desfecho::Importada);
  ASSERT_TRUE(resultado.idDeclaracao);
  EXPECT_EQ(acompanha.mostrada.cnpj.size(), 18u);
  EXPECT_FALSE(acompanha.mostrada.nomeEmpresarial.empty());

  const fs::path volta = origem.banco.pasta() / "volta.dec";
  ASSERT_TRUE(GravaArquivoDeclaracao(destino.db(), destino.mensagens, *resultado.idDeclaracao, volta));
  auto antes = Linhas(Conteudo(ida));
  const auto depois = Linhas(Conteudo(volta));
  ASSERT_EQ(antes.size(), depois.size());
  EXPECT_EQ(depois[0][155], '1');
  antes[0].replace(155, 1, "1");
  antes[0].replace(364, 10, depois[0].substr(364, 10));
  for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(antes[i], depois[i]) << "linha " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Declaracoes, IdaVolta, ::testing::Values(0, 1, 2, 3));

// Each re-import asks about the namesake. No keeps the first row and its id. Yes stores it under a
// new id with the same debit count. 990040 is shown per import and 900010 per question.
TEST_F(Importacao, ANamesakeIsReplacedOnlyOnYes) {
  importa(arquivo);
  const auto primeira = *destino.db().first("SELECT Id_Declaracao FROM DECLARACAO");
  const auto debitos = conta("DEBITO");

  destino.ui.respostas = {resposta::kNo};
  EXPECT_EQ(importa(arquivo).desfecho, Desfecho::Mantida);
  EXPECT_EQ(conta("DECLARACAO"), 1);
  EXPECT_EQ(destino.db().first("SELECT Id_Declaracao FROM DECLARACAO")->integer("Id_Declaracao"),
            primeira.integer("Id_Declaracao"));

  destino.ui.respostas = {resposta::kYes};
  const auto substituida = importa(arquivo);
  EXPECT_EQ(substituida.desfecho, Desfecho::Substituida);
  EXPECT_EQ(conta("DECLARACAO"), 1);
  EXPECT_EQ(conta("DEBITO"), debitos);
  EXPECT_NE(*substituida.idDeclaracao, primeira.integer("Id_Declaracao"));
  EXPECT_EQ(destino.codigos(), (std::vector<std::string>{"990040", "900010", "900010", "990040"}));
}

// cancelaEm = 0 cancels at the first check, so nothing is stored and only 990045 is shown.
TEST_F(Importacao, CancellingLeavesTheDatabaseAsItWas) {
  acompanha.cancelaEm = 0;
  EXPECT_EQ(importa(arquivo).desfecho, Desfecho::Descartada);
  EXPECT_EQ(conta("DECLARACAO"), 0);
  EXPECT_EQ(destino.codigos(), std::vector<std::string>{"990045"});
}

// A change made to the written lines and the ERRO rows it must leave; PrintTo gives gtest its
// name.
struct Defeito {
  const char* nome;
  std::function<void(std::vector<std::string>&)> aplica;
  std::vector<std::string> pendencias;  // sequence, record, field, code
};

void PrintTo(const Defeito& d, std::ostream* os) { *os << d.nome; }

class Defeituoso : public Importacao, public ::testing::WithParamInterface<Defeito> {};

// Each fault is recorded where it is, and an import with an error leaves the
// database without the declaration.
TEST_P(Defeituoso, IsRecordedAndNothingIsKept) {
  auto linhas = Linhas(Conteudo(arquivo));
  GetParam().aplica(linhas);
  const auto quebrado = origem.banco.pasta() / "quebrado.dec";
  Grava(quebrado, linhas);
  const auto resultado = importa(quebrado);
  // A discarded import ends on 990045, and the result counts as many findings as ERRO rows.
  EXPECT_EQ(destino.codigos().back(), "990045");
  EXPECT_EQ(resultado.desfecho, Desfecho::Descartada);
  EXPECT_EQ(pendencias(), GetParam().pendencias);
  EXPECT_EQ(resultado.pendencias, GetParam().pendencias.size());
  EXPECT_EQ(conta("DECLARACAO"), 0);
  EXPECT_EQ(conta("DEBITO"), 0);
}

// The lines of the file: header, R01, R02, R03, then R10 with R11 R11 R12 R13
// R14 R15 (lines 5–11), R10 R11 (12–13) …
INSTANTIATE_TEST_SUITE_P(
    Registros, Defeituoso,
    ::testing::Values(
        Defeito{"SegundoHeader",
                [](auto& l) { l.insert(l.begin() + 1, l[0]); },
                {"000002 KORVM 0 900060", "000003 R01 0 900050"}},
        Defeito{"SegundoR01", [](auto& l) { l.insert(l.begin() + 2, l[1]); }, {"000003 R01 0 900060"}},
        Defeito{"SemR02", [](auto& l) { l.erase(l.begin() + 2); }, {"000003 R03 0 900050"}},
        Defeito{"CreditoAntesDoDebito", [](auto& l) { std::swap(l[4], l[5]); }, {"000005 R11 0 900055"}},
        Defeito{"CreditoDeOutroCnpj", [](auto& l) { l[5].replace(3, 14, "11222333000262"); }, {"000006 R11 0 900230"}},
        Defeito{"DebitoRepetido", [](auto& l) { l.insert(l.begin() + 11, l[4]); }, {"000012 R10 0 900060"}},
        Defeito{"CreditoDeDebitoRecusado",
                [](auto& l) {
                  l.insert(l.begin() + 11, l[5]);
                  l.insert(l.begin() + 11, l[4]);
                },
                {"000012 R10 0 900060", "000013 R11 0 900055"}},
        Defeito{"RegistroCurto", [](auto& l) { l[7].pop_back(); }, {"000008 R12 0 900002"}},
        Defeito{"CaracterProibido", [](auto& l) { l[3][40] = ';'; }, {"000004 R03 0 900020"}},
        // A UTF-8 file is judged on its bytes, as two Windows-1252 characters.
        Defeito{"LetraEmUtf8", [](auto& l) { l[2].replace(40, 1, "\xC3\x83"); }, {"000003 R02 0 900020"}},
        Defeito{"HeaderAntigoCurto",
                [](auto& l) {
                  // Offsets 36–38 get "310" and the header is cut to 100 bytes; the only finding
                  // is on record 1.
                  l[0].replace(36, 3, "310");
                  l[0].resize(100);
                },
                {"000001 KORVM 0 900003"}},
        Defeito{"BytesNulos", [](auto& l) { l[5].replace(80, 4, std::string(4, '\0')); }, {"000006 R11 0 900020"}},
        Defeito{"LinhaDeUmMegabyte", [](auto& l) { l[7] += std::string(1 << 20, '9'); }, {"000008 R12 0 900002"}},
        Defeito{"TipoInvalido", [](auto& l) { l[7].replace(0, 3, "R9X"); }, {"000008 R9X 0 900065"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// A debit left out still names, in its pendency, the group and revenue code of its key.
TEST_F(Importacao, APendencyOfALeftOutDebitNamesItsKey) {
  auto linhas = Linhas(Conteudo(arquivo));
  linhas.insert(linhas.begin() + 11, linhas[4]);
  const auto repetido = origem.banco.pasta() / "repetido.dec";
  Grava(repetido, linhas);
  importa(repetido);
  destino.ui.caixas.size();
  const auto erro = destino.db().first("SELECT * FROM ERRO WHERE Nu_Mensagem = '900060'");
  ASSERT_TRUE(erro);
  EXPECT_EQ(erro->text("In_Grupo_Tributo"), linhas[4].substr(32, 2));
  EXPECT_EQ(erro->text("Co_Receita"), linhas[4].substr(34, 6));
}

// Lines ended by LF alone read as lines.
TEST_F(Importacao, LineFeedsAloneEndLines) {
  std::string texto = Conteudo(arquivo);
  // std::erase removes every CR byte, so each line end becomes a lone LF.
  std::erase(texto, '\r');
  const auto lf = origem.banco.pasta() / "lf.dec";
  std::ofstream(lf, std::ios::binary) << texto;
  EXPECT_EQ(importa(lf).desfecho, Desfecho::Importada);
  EXPECT_EQ(destino.codigos(), std::vector<std::string>{"990040"});
}

}  // namespace
}  // namespace korv
