// The import screen's logic: the source folder and its importable files,
// "Ok" and the name it imports, the progress panel's texts, and what follows
// an import (the current declaration, the pendency list).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>

#include "core/estado/OperacaoDeclaracao.h"
#include "import/fluxo/EscolhaImportacao.h"
#include "import/fluxo/ImportaArquivo.h"
#include "import/fluxo/PainelImportacao.h"
#include "import/pendencias/GravaPendenciaImportacao.h"
#include "tests/support/AmbienteTeste.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using Desfecho = ResultadoImportacao::Desfecho;
using Nomes = std::vector<std::string>;

// A source folder with importable names of every kind among others, and
// subfolders (one named like an importable file).
class OrigemTest : public ::testing::Test {
 protected:
  // Creates ten files and three folders, one with a file inside; raiz already exists here, because
  // members are initialized before the body runs.
  OrigemTest() {
    for (const char* nome : {"KORVMENSAL.TXT", "korv2025.txt", "korv2024.txt", "abc.dec", "X.ZAV", "notas.txt",
                             "12345678901234-KORV-x", "000000000910", "000000000913", "decimal.decx"})
      std::ofstream(raiz / nome) << "x";
    for (const char* nome : {"Beta", "alfa", "sub.dec"}) fs::create_directory(raiz / nome);
    std::ofstream(raiz / "alfa" / "dentro.dec") << "x";
  }
  // Two volumes, "/" and raiz itself, so raiz starts on volume index 1.
  std::vector<Volume> volumes() const { return {Volume{"/", "ext4"}, Volume{raiz, "ext4"}}; }

  teste::BancoTeste banco;
  const fs::path raiz = banco.pasta() / "origem";
  // Declared after raiz, so the folder is created before the constructor body writes into it.
  const bool criada = fs::create_directory(raiz);
};

// With year "2025", korv2025.txt is listed and korv2024.txt is not; notas.txt, decimal.decx,
// 000000000913 and the folder sub.dec stay out. Names sort regardless of case, and ".." heads the
// folder list.
TEST_F(OrigemTest, ListaSoOsNomesImportaveisEAsSubpastasEmOrdem) {
  const EscolhaImportacao escolha(volumes(), raiz, "2025");
  EXPECT_EQ(escolha.pasta(), raiz);
  EXPECT_EQ(escolha.arquivos(),
            (Nomes{"000000000910", "12345678901234-KORV-x", "abc.dec", "korv2025.txt", "KORVMENSAL.TXT", "X.ZAV"}));
  EXPECT_EQ(escolha.origem().pastas(), (Nomes{"..", "alfa", "Beta", "sub.dec"}));
  EXPECT_EQ(escolha.origem().unidadeEscolhida(), 1u);
  // Ok stays off until a name is picked or typed.
  EXPECT_FALSE(escolha.okHabilitado());
}

TEST_F(OrigemTest, PastasEUnidadesMudamOQueSeMostraELimpamONome) {
  EscolhaImportacao escolha(volumes(), raiz, "2025");
  auto& origem = escolha.origem();
  // A name is chosen first, so the test can see the change of folder clear it.
  escolha.escolheArquivo(2);
  // Index 1 in the folder list is "alfa", after ".."; an empty return means the move worked.
  EXPECT_EQ(origem.entraPasta(1), "");
  // The file list and the typed name follow the new folder only after pastaMudou.
  escolha.pastaMudou();
  EXPECT_EQ(escolha.pasta(), raiz / "alfa");
  EXPECT_EQ(escolha.arquivos(), Nomes{"dentro.dec"});
  EXPECT_EQ(escolha.nome(), "");

  // Index 0 is "..": first back to raiz, then up to its parent.
  EXPECT_EQ(origem.entraPasta(0), "");
  EXPECT_EQ(escolha.pasta(), raiz);
  EXPECT_EQ(origem.entraPasta(0), "");
  EXPECT_EQ(escolha.pasta(), raiz.parent_path());
  EXPECT_EQ(origem.unidadeEscolhida(), 0u) << "above the volume's root the folder is on the other volume";

  // Choosing a volume jumps to its root.
  EXPECT_EQ(origem.escolheUnidade(1), "");
  EXPECT_EQ(escolha.pasta(), raiz);
  EXPECT_EQ(origem.escolheUnidade(0), "");
  EXPECT_EQ(escolha.pasta(), fs::path("/"));
  EXPECT_EQ(std::count(origem.pastas().begin(), origem.pastas().end(), ".."), 0) << "no way up from the root";
}

TEST_F(OrigemTest, UmaPastaQueNaoSeLeDizPorQueEFicaOndeEstava) {
  auto vols = volumes();
  vols.push_back(Volume{raiz / "desmontado", "ext4"});
  EscolhaImportacao escolha(vols, raiz, "2025");
  // Row 0 is "000000000910", the name the failed move must keep.
  escolha.escolheArquivo(0);
  // A volume whose folder does not exist: the returned text gives the reason, and the folder, the
  // volume and the name all stay as they were.
  const auto motivo = escolha.origem().escolheUnidade(2);
  EXPECT_NE(motivo.find("Não foi possível ler a pasta " + (raiz / "desmontado").string()), std::string::npos) << motivo;
  EXPECT_EQ(escolha.pasta(), raiz);
  EXPECT_EQ(escolha.origem().unidadeEscolhida(), 1u);
  EXPECT_EQ(escolha.nome(), "000000000910");

  // A start folder that does not exist falls back to "/".
  const EscolhaImportacao semPasta(vols, raiz / "nao-existe", "2025");
  EXPECT_EQ(semPasta.pasta(), fs::path("/"));
}

TEST_F(OrigemTest, OkPedeUmNomeEOTomaNaPastaMostrada) {
  struct Caso {
    const char* nome;
    std::function<void(EscolhaImportacao&)> escolhe;
    bool ok;
    fs::path arquivo;
    std::size_t linha;  // of the file list; 6 = none
  };
  // Typed text selects a list row only when it matches a listed name exactly; surrounding spaces
  // still allow Ok but select no row, and a full path is taken as it stands.
  const std::vector<Caso> casos{
      {"nada", [](EscolhaImportacao&) {}, false, {}, 6},
      {"só espaços", [](EscolhaImportacao& e) { e.digitaNome("   "); }, false, {}, 6},
      {"da lista", [](EscolhaImportacao& e) { e.escolheArquivo(4); }, true, raiz / "KORVMENSAL.TXT", 4},
      {"digitado como na lista", [](EscolhaImportacao& e) { e.digitaNome("abc.dec"); }, true, raiz / "abc.dec", 2},
      {"digitado com espaços", [](EscolhaImportacao& e) { e.digitaNome(" abc.dec "); }, true, raiz / "abc.dec", 6},
      {"digitado fora da lista", [](EscolhaImportacao& e) { e.digitaNome("notas.txt"); }, true, raiz / "notas.txt", 6},
      {"caminho inteiro", [](EscolhaImportacao& e) { e.digitaNome("/outra/pasta/a.dec"); }, true, "/outra/pasta/a.dec",
       6},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    EscolhaImportacao escolha(volumes(), raiz, "2025");
    caso.escolhe(escolha);
    EXPECT_EQ(escolha.okHabilitado(), caso.ok);
    if (caso.ok) {
      EXPECT_EQ(escolha.arquivo(), caso.arquivo);
    }
    EXPECT_EQ(escolha.arquivoEscolhido(), caso.linha);
  }
}

// Each change to the estimate or the read count calls the repaint callback, and the total number
// of calls is checked.
TEST(PainelImportacaoTest, TextosDoPainelECadaMudancaRepinta) {
  int repinturas = 0;
  PainelImportacao painel([&] { ++repinturas; });
  EXPECT_EQ(painel.textoEstimativa(), "");
  painel.estimativa(1234);
  painel.lidos(0);
  painel.lidos(17);
  EXPECT_FALSE(painel.cancelada());
  EXPECT_EQ(painel.textoEstimativa(), "Qtd. Estimada de Registros: 1234");
  EXPECT_EQ(painel.textoLidos(), "Qtd. Registros Lidos: 17");
  EXPECT_EQ(repinturas, 4);

  painel.identidade({"ACME LTDA", "11.222.333/0001-81", "MARÇO 2024", "Original", "Extinção", "15/03/2024"});
  EXPECT_EQ(painel.linhasIdentidade(),
            (Nomes{"Nome Empresarial: ACME LTDA", "CNPJ: 11.222.333/0001-81", "Período: MARÇO 2024", "Tipo: Original",
                   "Situação Especial: Extinção", "Data do Evento: 15/03/2024"}));
  // With the situation "Normal" and an empty event date, one line fewer comes out.
  EXPECT_EQ(LinhasIdentidade({"ACME LTDA", "11.222.333/0001-81", "MARÇO 2024", "Retificadora", "Normal", ""}).size(),
            5u);
  // limpa empties both the counters' texts and the identity lines.
  painel.limpa();
  EXPECT_EQ(painel.textoLidos(), "");
  EXPECT_TRUE(painel.linhasIdentidade().empty());
}

// The run over a fake importer: the database as the importer finds it, and
// the current declaration and the list that follow its result.
class ImportaArquivoTest : public ::testing::Test {
 protected:
  // An old declaration and a stored pendency exist before each run, so the importer's ERRO check
  // shows that ImportaArquivo clears that pendency before reading.
  ImportaArquivoTest() {
    antiga = ambiente.insereDeclaracao("202403", teste::kCnpjDeclarante);
    GravaPendenciaImportacao(ambiente.db(), ambiente.mensagens).grava({.sequencia = 1, .codigo = "900040"});
  }
  Database& db() { return ambiente.db(); }
  // Reads the column "n", so each query must name its count AS n.
  std::int64_t conta(const char* sql) { return db().first(sql)->integer("n"); }
  std::int64_t declaracao(int operacao, const std::string& mofg = "202403") {
    return teste::Insere(db(), "DECLARACAO",
                         {{"Nu_CNPJ", teste::kCnpjDeclarante}, {"In_mofg", mofg}, {"In_Operacao", operacao}});
  }
  DesfechoImportacao importa(const std::function<ResultadoImportacao()>& corpo) {
    PainelImportacao painel([] {});
    // The fake importer checks what ImportaArquivo prepares before reading: the path, the panel
    // passed as acompanhamento, no current declaration, ERRO empty and no rows with In_Operacao =
    // 3. Then it runs the case's body.
    const ImportadorDeclaracao importador = [&](const fs::path& arquivo, AcompanhamentoImportacao& acompanhamento) {
      EXPECT_EQ(arquivo, fs::path("/origem/a.dec"));
      EXPECT_EQ(&acompanhamento, &painel);
      EXPECT_EQ(ambiente.estado.correntes.declaracao.id, 0) << "nothing is current while reading";
      EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM ERRO"), 0);
      EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM DECLARACAO WHERE In_Operacao = 3"), 0);
      return corpo();
    };
    return ImportaArquivo(db(), ambiente.estado.correntes, importador, "/origem/a.dec", painel);
  }
  void pendencia() {
    GravaPendenciaImportacao(db(), ambiente.mensagens)
        .grava({.sequencia = 2, .tipoRegistro = "R01", .codigo = "900040"});
  }

  teste::AmbienteTeste ambiente;
  std::int64_t antiga = 0;
};

TEST_F(ImportaArquivoTest, SoADeclaracaoPostaNoLugarFicaCorrente) {
  struct Caso {
    Desfecho desfecho;
    bool apagaAntiga;
    bool comPendencias;
    bool corrente;  // the new declaration becomes current
  };
  // ++meses gives months 04 to 08, never the month in identidade, so the current month is seen to
  // come from the new row.
  int meses = 3;
  for (const auto& caso : {Caso{Desfecho::Importada, false, false, true}, Caso{Desfecho::Substituida, true, true, true},
                           Caso{Desfecho::Mantida, false, true, false}, Caso{Desfecho::Descartada, false, true, false},
                           Caso{Desfecho::Recusada, false, false, false}}) {
    SCOPED_TRACE(static_cast<int>(caso.desfecho));
    // The old declaration is made current before each case, so an expected 0 shows it is no longer
    // current, even when it survives.
    ambiente.estado.correntes.declaracao.id = antiga;
    declaracao(operacao::kTemporaria);
    std::int64_t nova = 0;
    const auto mes = "20240" + std::to_string(++meses);
    const auto desfecho = importa([&] {
      ResultadoImportacao r;
      r.desfecho = caso.desfecho;
      r.identidade = {teste::kCnpjDeclarante, "202403", "0", ""};
      // For Substituida the old declaration is deleted inside the importer.
      if (caso.apagaAntiga) db().execute("DELETE FROM DECLARACAO WHERE Id_Declaracao = ?", {antiga});
      if (caso.corrente) {
        nova = declaracao(operacao::kConcluida, mes);
        r.idDeclaracao = nova;
      }
      // Pendencies written during the import decide mostraPendencias.
      if (caso.comPendencias) pendencia();
      return r;
    });
    EXPECT_EQ(desfecho.resultado.desfecho, caso.desfecho);
    EXPECT_EQ(desfecho.emVigor(), caso.corrente);
    EXPECT_EQ(desfecho.mostraPendencias, caso.comPendencias);
    EXPECT_EQ(ambiente.estado.correntes.declaracao.id, caso.corrente ? nova : 0);
    if (caso.corrente) {
      EXPECT_EQ(ambiente.estado.correntes.declaracao.mofg, mes);
    }
    // After a replacement, the new row is the one later cases treat as the old one.
    if (caso.apagaAntiga) antiga = nova;
  }
}

// The importer's exception reaches the caller unchanged, and the current declaration stays
// cleared.
TEST_F(ImportaArquivoTest, UmaFalhaDoImportadorChegaAQuemChamouSemDeixarCorrente) {
  ambiente.estado.correntes.declaracao.id = antiga;
  EXPECT_THROW(importa([]() -> ResultadoImportacao { throw ErroBanco(13, "disco cheio"); }), ErroBanco);
  EXPECT_EQ(ambiente.estado.correntes.declaracao.id, 0);
}

}  // namespace
}  // namespace korv
