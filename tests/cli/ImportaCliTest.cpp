// korv importa: one line per file in the order given, the pendencies of each
// on standard error, the answer to replacing from the flags, and the refusals.
#include <gtest/gtest.h>

#include <map>

#include "cli/Importa.h"
#include "import/pendencias/GravaPendenciaImportacao.h"
#include "tests/cli/PastaKorv.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using teste::Contem;
using Desfecho = ResultadoImportacao::Desfecho;

// A fake reader by file name: its outcome, what it read and the pendencies
// it records. "igual.txt" asks whether to replace, as the reader does.
struct Roteiro {
  // What the fake reader reports for this file.
  Desfecho desfecho;
  // The first two values are the columns each output line starts with. An empty identity prints
  // both of them blank.
  IdentidadeImportacao identidade;
  // How many pendencies the fake records through GravaPendenciaImportacao while reading.
  int pendencias;
};

// Calls Importa directly, not through Korv, with a factory that builds the fake reader over the
// database and messages that Importa supplies.
struct Importacao : teste::PastaKorv {
  // Keyed by file name. roteiros.at throws for any other name, except igual.txt, which is handled
  // before the lookup.
  std::map<std::string, Roteiro> roteiros{
      {"nova.txt", {Desfecho::Importada, {"11222333000181", "202403", "0", ""}, 0}},
      {"avisos.txt", {Desfecho::Importada, {"11222333000181", "202404", "0", ""}, 1}},
      {"erros.txt", {Desfecho::Descartada, {"11222333000181", "202405", "0", ""}, 2}},
      {"sem-trailer.txt", {Desfecho::Recusada, {}, 0}},
  };
  // File names in the order they were read, to check that files are read in the order given.
  std::vector<std::string> lidos;

  teste::Resultado importa(const std::vector<std::string>& arquivos, bool substitui = false) {
    std::ostringstream out, err;
    const FabricaImportador fabrica = [this](Database& db, Mensagens& mensagens) -> ImportadorDeclaracao {
      return [this, &db, &mensagens](const fs::path& arquivo, AcompanhamentoImportacao&) {
        const auto nome = arquivo.filename().string();
        lidos.push_back(nome);
        // ERRO must be empty as each file starts, so one file's pendencies are gone before the
        // next file is read.
        EXPECT_EQ(db.first("SELECT COUNT(*) AS n FROM ERRO")->integer("n"), 0) << "rows of the file before";
        ResultadoImportacao r;
        if (nome == "igual.txt") {
          // The answer comes from the flags: --substitui answers yes, and otherwise the answer is
          // no.
          const bool sim = mensagens.MostraMensagem("900010", estilo::kYesNo | estilo::kQuestion) == resposta::kYes;
          r.desfecho = sim ? Desfecho::Substituida : Desfecho::Mantida;
          r.identidade = {"11222333000181", "202403", "0", ""};
          return r;
        }
        const auto& roteiro = roteiros.at(nome);
        r.desfecho = roteiro.desfecho;
        r.identidade = roteiro.identidade;
        GravaPendenciaImportacao grava(db, mensagens);
        // Sequences start at 4, so the two pendencies of erros.txt print as records 000004 and
        // 000005.
        for (int i = 0; i < roteiro.pendencias; ++i)
          grava.grava({.sequencia = 4 + i, .tipoRegistro = "R10", .campo = 7, .codigo = "900020", .grupo = "01"});
        return r;
      };
    };
    const std::vector<fs::path> caminhos(arquivos.begin(), arquivos.end());
    // {substitui} fills the options, and the exit code and both streams are returned as they are.
    const int rc = Importa(banco.pasta(), caminhos, {substitui}, out, err, fabrica);
    return {rc, out.str(), err.str()};
  }
  std::int64_t linhasErro() { return banco.db().first("SELECT COUNT(*) AS n FROM ERRO")->integer("n"); }
};

TEST(KorvImporta, UmaLinhaPorArquivoNaOrdemDadaEAsPendenciasDeCadaUm) {
  Importacao p;
  const auto r = p.importa({"/origem/nova.txt", "/origem/erros.txt", "/origem/sem-trailer.txt", "/origem/avisos.txt"});
  // sem-trailer.txt is refused, so the exit is 1, yet the file after it is still read.
  EXPECT_EQ(r.codigo, 1);
  // Descartada prints as recusada with its 2 pendencies. The refused file has no identity, so its
  // CNPJ and month are blank.
  EXPECT_EQ(r.saida,
            "11222333000181\t202403\timportada\t0\n"
            "11222333000181\t202405\trecusada\t2\n"
            "\t\trecusada\t0\n"
            "11222333000181\t202404\timportada\t1\n");
  EXPECT_EQ(p.lidos, (std::vector<std::string>{"nova.txt", "erros.txt", "sem-trailer.txt", "avisos.txt"}));
  const std::string achado = "\tR10 Débito\tCampo 07 Código de receita\tERRO\tO registro ou o campo indicado contém";
  EXPECT_TRUE(Contem(r.erros, "000004" + achado)) << r.erros;
  EXPECT_TRUE(Contem(r.erros, "000005" + achado)) << r.erros;
  // The pendencies reach standard error but leave no rows in ERRO afterwards.
  EXPECT_EQ(p.linhasErro(), 0);
}

TEST(KorvImporta, SaiZeroQuandoNenhumArquivoFoiRecusado) {
  Importacao p;
  // Mantida does not count as refused, so the exit is 0.
  const auto r = p.importa({"nova.txt", "igual.txt"});
  EXPECT_EQ(r.codigo, 0) << r.erros;
  EXPECT_EQ(r.saida, "11222333000181\t202403\timportada\t0\n11222333000181\t202403\tmantida\t0\n");
}

TEST(KorvImporta, SubstituiResponde900010) {
  for (const auto& [substitui, desfecho, resposta] :
       {std::tuple{false, "mantida", "Não"}, std::tuple{true, "substituida", "Sim"}}) {
    SCOPED_TRACE(desfecho);
    Importacao p;
    const auto r = p.importa({"igual.txt"}, substitui);
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.saida, std::string("11222333000181\t202403\t") + desfecho + "\t0\n");
    EXPECT_TRUE(Contem(r.erros, "Deseja substituí-la pela declaração importada?")) << r.erros;
    EXPECT_TRUE(Contem(r.erros, std::string("(resposta: ") + resposta + ")")) << r.erros;
  }
}

TEST(KorvImporta, ArgumentosEPasta) {
  teste::PastaKorv p;
  const fs::path arquivo = p.banco.pasta() / "nao-existe.txt";
  struct Caso {
    std::vector<std::string> args;
    int codigo;
    const char* mensagem;
  };
  // korv() appends --pasta and this folder after these arguments, so in the last case --pasta is
  // followed by another flag and has no value.
  for (const auto& caso : std::vector<Caso>{
           {{"importa"}, 106, "informe ao menos um arquivo."},
           {{"importa", arquivo.string(), "--substitui", "--mantem"}, 108, "não podem ser usados juntos"},
           {{"importa", arquivo.string(), "--pasta"}, 114, "exige um valor"},
       }) {
    SCOPED_TRACE(caso.mensagem);
    const auto r = p.korv(caso.args);
    EXPECT_EQ(r.codigo, caso.codigo) << r.erros;
    EXPECT_TRUE(Contem(r.erros, caso.mensagem)) << r.erros;
    EXPECT_EQ(r.saida, "");
  }
  // RodaKorv is called directly, so no usable --pasta follows. A folder that does not exist exits
  // 3.
  const auto semPasta = teste::RodaKorv({"importa", arquivo.string(), "--pasta", "/nao/existe"}, "/nao/existe");
  EXPECT_EQ(semPasta.codigo, 3) << semPasta.erros;

  // A file that does not exist gives a refused line with a blank identity and exit 1, and no
  // declaration is created.
  const auto ausente = p.korv({"importa", arquivo.string(), "--mantem"});
  EXPECT_EQ(ausente.codigo, 1) << ausente.erros;
  EXPECT_EQ(ausente.saida, "\t\trecusada\t0\n");
  EXPECT_TRUE(Contem(ausente.erros, "Arquivo não encontrado.")) << ausente.erros;
  EXPECT_EQ(p.declaracoes(), 0);
}

}  // namespace
}  // namespace korv
