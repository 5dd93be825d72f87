// korv imprime-tabela, korv imprime-pendencias and korv importa
// --pendencias-pdf: the file written (read as page text), the output line,
// the refusals and the files never left behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/Importa.h"
#include "import/pendencias/GravaPendenciaImportacao.h"
#include "tests/cli/PastaKorv.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Reads the whole file in binary mode into a string. A missing file gives an empty string.
std::string Le(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// Pages of a file written by the tests' opener.
int Paginas(const std::string& texto) { return 1 + static_cast<int>(std::ranges::count(texto, '\f')); }

struct Pasta : teste::PastaKorv {
  // The output folder is created up front, so the tests that expect a file have a directory to
  // write into.
  fs::path pdf = banco.pasta() / "saida" / "relatorio.pdf";
  Pasta() { fs::create_directories(pdf.parent_path()); }
};

TEST(KorvImprimeTabela, WritesTheTableAndItsPathAndPages) {
  Pasta p;
  const auto r = p.korv({"imprime-tabela", "--pdf", p.pdf.string()});
  ASSERT_EQ(r.codigo, 0) << r.erros;
  const auto texto = Le(p.pdf);
  // The output line is the PDF path and the page count, separated by a tab.
  EXPECT_EQ(r.saida, p.pdf.string() + "\t" + std::to_string(Paginas(texto)) + "\n");
  EXPECT_GT(Paginas(texto), 13);
  EXPECT_THAT(texto, HasSubstr("TABELA DE CÓDIGOS"));
  EXPECT_THAT(texto, HasSubstr("Contribuições Previdenciárias"));
  EXPECT_THAT(texto, HasSubstr("T-Trimestral  A-Anual"));
}

// Each block gets its own folder. With an empty TRIBUTO table the command fails with code 1 and
// writes nothing.
TEST(KorvImprimeTabela, NothingPrintableOrAnUnwritablePathLeavesNoFile) {
  {
    Pasta p;
    p.banco.db().execute("DELETE FROM TRIBUTO");
    const auto r = p.korv({"imprime-tabela", "--pdf", p.pdf.string()});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_THAT(r.erros, HasSubstr("Nenhum registro encontrado"));
    EXPECT_FALSE(fs::exists(p.pdf));
  }
  {
    Pasta p;
    const auto ausente = p.banco.pasta() / "nao-existe" / "tabela.pdf";
    const auto r = p.korv({"imprime-tabela", "--pdf", ausente.string()});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_THAT(r.erros, HasSubstr(ausente.string()));
    EXPECT_EQ(r.saida, "");
    // The missing parent folder is not created, so a failed path leaves no trace on disk.
    EXPECT_FALSE(fs::exists(ausente.parent_path()));
  }
}

TEST(KorvImprimePendencias, VerifiesThenPrintsWithTheCounts) {
  Pasta p;
  const auto id = teste::InsereDeclaracao(p.banco.db());
  // Verifying first fills in the counts, which are then read back from the verify command's error
  // stream.
  const auto verifica = p.korv({"verifica", std::to_string(id)});
  const auto r = p.korv({"imprime-pendencias", std::to_string(id), "--pdf", p.pdf.string()});
  ASSERT_EQ(r.codigo, 0) << r.erros;
  const auto texto = Le(p.pdf);
  int erros = 0, avisos = 0;
  // %*d skips the declaration id. Both counts must be read, or the stream's text is shown with the
  // failure.
  ASSERT_EQ(std::sscanf(verifica.erros.c_str(), "%*d: %d erro(s), %d aviso(s)", &erros, &avisos), 2) << verifica.erros;
  // The output is the path, pages, errors and warnings, separated by tabs.
  EXPECT_EQ(r.saida, p.pdf.string() + "\t" + std::to_string(Paginas(texto)) + "\t" + std::to_string(erros) + "\t" +
                         std::to_string(avisos) + "\n");
  EXPECT_THAT(texto, HasSubstr("RELAÇÃO DE PENDÊNCIAS DA KORV MENSAL - 3.8"));
  EXPECT_THAT(texto, HasSubstr("ERROS = " + std::to_string(erros)));
  EXPECT_THAT(texto, HasSubstr("CNPJ: 11.222.333/0001-81"));
}

TEST(KorvImprimePendencias, RefusesAnUnknownIdAndMissingArguments) {
  Pasta p;
  struct Caso {
    std::vector<std::string> args;
    int codigo;
    std::string erro;
  };
  // One folder serves all cases, so the check after each case also confirms that no earlier case
  // left a file. Missing arguments give 106 and an unknown id gives 1.
  for (const auto& caso :
       {Caso{{"imprime-pendencias", "999", "--pdf", p.pdf.string()}, 1, "não existe a declaração 999"},
        Caso{{"imprime-pendencias", "--pdf", p.pdf.string()}, 106, "informe o id"},
        Caso{{"imprime-pendencias", "1"}, 106, "falta a opção --pdf"},
        Caso{{"imprime-tabela"}, 106, "falta a opção --pdf"}}) {
    SCOPED_TRACE(caso.args.front() + " " + caso.erro);
    const auto r = p.korv(caso.args);
    EXPECT_EQ(r.codigo, caso.codigo);
    EXPECT_THAT(r.erros, HasSubstr(caso.erro));
    EXPECT_FALSE(fs::exists(p.pdf));
  }
}

// The import's own reader is replaced by one that leaves `pendencias` rows.
struct Importacao : Pasta {
  teste::Resultado importa(int pendencias) {
    // The importer made by this factory leaves `pendencias` rows through GravaPendenciaImportacao
    // and reports the import as discarded under the given identity.
    const FabricaImportador fabrica = [pendencias](Database& db, Mensagens& mensagens) -> ImportadorDeclaracao {
      return [pendencias, &db, &mensagens](const fs::path&, AcompanhamentoImportacao&) {
        ResultadoImportacao r;
        r.desfecho = ResultadoImportacao::Desfecho::Descartada;
        r.identidade = {"11222333000181", "202403", "0", ""};
        GravaPendenciaImportacao grava(db, mensagens);
        for (int i = 0; i < pendencias; ++i)
          grava.grava({.sequencia = 4 + i, .tipoRegistro = "R10", .campo = 7, .codigo = "900020", .grupo = "01"});
        return r;
      };
    };
    std::ostringstream out, err;
    // The last argument pairs the report path with the tests' opener, which writes pages as text
    // separated by form feeds.
    const int rc = Importa(banco.pasta(), {"/origem/arquivo.txt"}, {}, out, err, fabrica, {pdf, teste::AbrePdfTexto()});
    return {rc, out.str(), err.str()};
  }
};

TEST(KorvImportaPendenciasPdf, PrintsTheRowsLeftAndSaysWhere) {
  Importacao p;
  const auto r = p.importa(2);
  EXPECT_EQ(r.codigo, 1);  // the import was discarded
  const auto texto = Le(p.pdf);
  // The identity line, with "recusada" and the row count, comes first. Then a line names the
  // pendências file and its one page.
  EXPECT_EQ(r.saida, "11222333000181\t202403\trecusada\t2\npendências\t" + p.pdf.string() + "\t1\n");
  EXPECT_THAT(texto, HasSubstr("RELAÇÃO DE PENDÊNCIAS DA IMPORTAÇÃO DA KORV MENSAL - 3.8"));
  EXPECT_THAT(texto, HasSubstr("Registro 000004"));
  EXPECT_THAT(texto, HasSubstr("Registro 000005"));
  // The test expects the ERRO table to be empty after the import.
  EXPECT_EQ(p.banco.db().first("SELECT COUNT(*) AS n FROM ERRO")->integer("n"), 0);
}

TEST(KorvImportaPendenciasPdf, NoRowsNoFileAndOneImportFileOnly) {
  Importacao p;
  const auto r = p.importa(0);
  // With no rows only the identity line is written and no PDF is created.
  EXPECT_EQ(r.saida, "11222333000181\t202403\trecusada\t0\n");
  EXPECT_FALSE(fs::exists(p.pdf));

  const auto dois = p.korv({"importa", "a.txt", "b.txt", "--pendencias-pdf", p.pdf.string()});
  // Passing two import files together with --pendencias-pdf is refused with code 105 before
  // anything is imported.
  EXPECT_EQ(dois.codigo, 105);
  EXPECT_THAT(dois.erros, HasSubstr("--pendencias-pdf aceita um só arquivo"));
}

}  // namespace
}  // namespace korv
