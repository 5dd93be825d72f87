/*
 * Tests the backup writer in two layers: MontadorCopia, which turns one declaration's rows into
 * the text of a copy, and GravaCopias, which writes the copies for a list of declaration ids under
 * the destination folder. The Copias fixture seeds one declaration with two debits and their child
 * rows, plus another company's declaration. grava feeds GravaCopias free-space readings: queued
 * values in espacos are used first, then a fixed value. Registro records every progress callback
 * as text. Each test then checks the lines built, the message codes shown in the fake UI's boxes,
 * the files left in the folder and the order of the progress events.
 */
#include "backup/gravacao/GravaCopia.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "backup/arquivo/FormatoCopia.h"
#include "backup/arquivo/NomeCopia.h"
#include "backup/gravacao/ConteudoCopia.h"
#include "core/platform/Volumes.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/SemPermissao.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using teste::Colunas;
using teste::Insere;
using teste::V;

// Splits on CR LF only. Trailing text with no CR LF gets "<sem CR LF>" appended, so a missing
// terminator shows in any comparison. For example, "a\r\nb" gives {"a", "b<sem CR LF>"}, and empty
// content gives an empty vector.
std::vector<std::string> Linhas(const std::string& conteudo) {
  std::vector<std::string> linhas;
  for (std::size_t inicio = 0; inicio < conteudo.size();) {
    const auto fim = conteudo.find("\r\n", inicio);
    if (fim == std::string::npos) {
      linhas.push_back(conteudo.substr(inicio) + "<sem CR LF>");
      break;
    }
    linhas.push_back(conteudo.substr(inicio, fim - inicio));
    inicio = fim + 2;
  }
  return linhas;
}

// Binary mode keeps the CR LF pairs byte for byte, so the result can be compared with the
// builder's output.
std::string Le(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// directory_iterator gives no fixed order, so the names are sorted to make comparisons stable.
std::vector<std::string> Arquivos(const fs::path& pasta) {
  std::vector<std::string> nomes;
  for (const auto& e : fs::directory_iterator(pasta)) nomes.push_back(e.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

// Turns each callback into a line so a test can compare the whole sequence. inicia prints the
// index one-based, so index 0 of 2 reads "1/2". cancela answers with cancelar, which a test sets
// to stop the run between declarations.
class Registro : public AcompanhamentoCopia {
 public:
  void inicia(const DeclaracaoCopiada& d, std::size_t indice, std::size_t total) override {
    eventos.push_back("inicia " + std::to_string(d.id) + " " + std::to_string(indice + 1) + "/" +
                      std::to_string(total));
  }
  void tamanho(std::uint64_t bytes) override { eventos.push_back("tamanho " + std::to_string(bytes)); }
  void gravada(const CopiaGravada& c) override { eventos.push_back("gravada " + std::to_string(c.id)); }
  bool cancela() override { return cancelar; }
  std::vector<std::string> eventos;
  bool cancelar = false;
};

// A declaration with two debits and credits of each kind it needs, and
// another company's declaration that must not leak into its copy.
class Copias : public ::testing::Test {
 protected:
  // debitoB uses receita 123401, which has no TRIBUTO row, while debitoA's 999901 does. The second
  // declaration has another CNPJ root and the same period, so its copy lands in another folder.
  void SetUp() override {
    auto& db = a.db();
    Insere(db, "TRIBUTO", {{"Co_Receita", "999901"}, {"In_Grupo_Tributo", "01"}, {"In_QEL", "1"}}, "INSERT OR REPLACE");
    Insere(db, "TRIBUTO", {{"Co_Receita", "999902"}, {"In_Grupo_Tributo", "01"}, {"In_QEL", "1"}}, "INSERT OR REPLACE");
    id = a.insereDeclaracao("202403", teste::kCnpjDeclarante, {{"No_Nome_Empresarial", "Empresa Ação"}});
    Insere(db, "REPRESENTANTE_RESPONSAVEL", {{"Id_Declaracao", id}, {"No_Representante", "Fulano"}});
    debitoA = Insere(db, "DEBITO", {{"Id_Declaracao", id}, {"In_Grupo_Tributo", "01"}, {"Co_Receita", "999901"},
                                    {"Va_Debito", V("100,00")}});
    debitoB = Insere(db, "DEBITO", {{"Id_Declaracao", id}, {"In_Grupo_Tributo", "01"}, {"Co_Receita", "123401"},
                                    {"Va_Debito", V("-2,5")}});
    // Stored out of sequence order: the copy follows In_Seq_Reg.
    Insere(db, "PAGAMENTO_COM_DARF", {{"Id_Debito", debitoA}, {"Nu_Referencia", "segundo"}, {"In_Seq_Reg", 20}});
    Insere(db, "PAGAMENTO_COM_DARF", {{"Id_Debito", debitoA}, {"Nu_Referencia", "primeiro"}, {"In_Seq_Reg", 10}});
    Insere(db, "DEDUCAO_COM_DARF", {{"Id_Debito", debitoA}});
    Insere(db, "SUSPENSAO", {{"Id_Debito", debitoB}});
    const auto quota = Insere(db, "QUOTA", {{"Id_Debito", debitoB}, {"Nu_Quota", 1}});
    Insere(db, "QUOTA_PAGAMENTO_COM_DARF", {{"Id_Quota", quota}});
    // A quota of an earlier debit stored after: still copied under its debit.
    Insere(db, "QUOTA", {{"Id_Debito", debitoA}, {"Nu_Quota", 2}});

    outra = a.insereDeclaracao("202403", "33000167000101");
    const auto alheio = Insere(db, "DEBITO", {{"Id_Declaracao", outra}, {"In_Grupo_Tributo", "01"},
                                              {"Co_Receita", "999902"}});
    Insere(db, "PAGAMENTO_COM_DARF", {{"Id_Debito", alheio}});
    destino = teste::PastaTemporaria("copias");
  }

  // The default of 2^40 bytes makes the space check pass unless a test lowers it. The lambda takes
  // livre by value and reads espacos through the fixture, so the queued readings are consumed in
  // order before livre applies.
  ResultadoCopias grava(const std::vector<std::int64_t>& ids, std::uint64_t livre = 1ull << 40) {
    OpcoesCopia opcoes;
    opcoes.espacoLivre = [&, livre](const fs::path&) { return espacos.empty() ? livre : Proximo(); };
    return GravaCopias(a.db(), a.mensagens, destino, ids, registro, opcoes);
  }
  // Must only be called with espacos non-empty; the lambda in grava checks this before calling.
  std::uint64_t Proximo() {
    const auto v = espacos.front();
    espacos.erase(espacos.begin());
    return v;
  }
  // The folder is named after the first eight digits of the declarant's CNPJ.
  fs::path pasta() const { return destino / "11222333"; }
  fs::path arquivo() const { return pasta() / "11222333000181-KORVM38-202403-ORIGI.DBK"; }

  teste::AmbienteTeste a;
  Registro registro;
  std::vector<std::uint64_t> espacos;
  std::int64_t id = 0, debitoA = 0, debitoB = 0, outra = 0;
  fs::path destino;
};

// Expected trace: 00 header, 01 declaration, 02 representative, then 03 debitoA with its two 04
// payments in In_Seq_Reg order, 09 deduction and 10 quota 2. Next come 03 debitoB with its 07
// suspension, 10 quota 1 and 11 quota payment. Then comes a single 14 line for 999901, and the 99
// trailer closes the file. No row of the other company's declaration appears.
TEST_F(Copias, ConteudoLinhaPorLinhaEmOrdemEComCodigoDeIntegridade) {
  const auto linha = a.db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id});
  const MontadorCopia montador(a.db());
  const auto conteudo = montador.monta(*linha);
  const auto linhas = Linhas(conteudo);

  std::vector<std::string> tabelas;
  for (const auto& l : linhas) tabelas.push_back(l.substr(0, 2));
  EXPECT_EQ(tabelas, (std::vector<std::string>{"00", "01", "02", "03", "04", "04", "09", "10", "03", "07", "10", "11",
                                               "14", "99"}));
  EXPECT_EQ(linhas.back(), "99COPSEG01\x1A");
  EXPECT_EQ(conteudo.substr(conteudo.size() - 3), "\x1A\r\n");

  // Parses line i with the column layout of table tabela and returns that column's value as text.
  // It returns "?" when the column is absent, so a wrong layout fails visibly.
  const auto valor = [&](std::size_t i, int tabela, std::string_view coluna) {
    const auto& colunas = montador.colunas(tabela);
    const auto valores = LeLinhaCopia(colunas, linhas[i]);
    for (std::size_t c = 0; c < colunas.size(); ++c)
      if (colunas[c].nome == coluna) return Row::ToText(valores[c]);
    return std::string("?");
  };
  EXPECT_EQ(valor(1, 1, "Id_Declaracao"), std::to_string(id));
  EXPECT_EQ(valor(1, 1, "No_Nome_Empresarial"), "Empresa Ação");
  EXPECT_EQ(valor(2, 2, "No_Representante"), "Fulano");
  EXPECT_EQ(valor(3, 3, "Id_Debito"), std::to_string(debitoA));
  EXPECT_EQ(valor(4, 4, "Nu_Referencia"), "primeiro");
  EXPECT_EQ(valor(5, 4, "Nu_Referencia"), "segundo");
  EXPECT_EQ(valor(7, 10, "Nu_Quota"), "2");
  // V("-2,5") was stored in the fixture, and the parsed copy value reads "-25000".
  EXPECT_EQ(valor(8, 3, "Va_Debito"), "-25000");
  EXPECT_NE(linhas[8].find("-00000000000025000"), std::string::npos) << "negativo: \"-\" e 17 dígitos";
  EXPECT_EQ(valor(12, 14, "Co_Receita"), "999901");

  // Recomputes the integrity code separately. The hash covers CabecalhoCopia() instead of
  // linhas[0], because linhas[0] already carries the hash. Each body line is hashed with its CR
  // LF, and the trailer without one. The header must then end with that hash text.
  ValorCorrente independente;
  CalcHash10(CabecalhoCopia() + "\r\n", independente);
  for (std::size_t i = 1; i + 1 < linhas.size(); ++i) CalcHash10(linhas[i] + "\r\n", independente);
  CalcHash10("99COPSEG01\x1A", independente);
  EXPECT_EQ(linhas[0], "00KORVM38COPSEG01RUDAD3.8380" + independente.texto);
}

// Only header, declaration and trailer: this declaration has neither debits nor a representative
// row.
TEST_F(Copias, DeclaracaoSemDebitos) {
  const auto vazia = a.insereDeclaracao("202404", teste::kCnpjDeclarante);
  const auto linha = a.db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {vazia});
  std::vector<std::string> tabelas;
  for (const auto& l : Linhas(MontadorCopia(a.db()).monta(*linha))) tabelas.push_back(l.substr(0, 2));
  EXPECT_EQ(tabelas, (std::vector<std::string>{"00", "01", "99"}));
}

// Two ids give two folders, one per CNPJ root. A single kCopiasGravadas box reports both copies.
// The events run inicia, tamanho, gravada for each declaration in turn.
TEST_F(Copias, GravaNaPastaDaRaizDoCnpjEAvisaOSucesso) {
  const auto r = grava({id, outra});
  ASSERT_EQ(r.copias.size(), 2u);
  EXPECT_FALSE(r.interrompida);
  EXPECT_EQ(r.copias[0].arquivo, arquivo());
  EXPECT_EQ(r.copias[1].arquivo, destino / "33000167" / "33000167000101-KORVM38-202403-ORIGI.DBK");
  EXPECT_EQ(r.copias[0].tamanho, fs::file_size(arquivo()));
  const auto linha = a.db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id});
  EXPECT_EQ(Le(arquivo()), MontadorCopia(a.db()).monta(*linha));
  EXPECT_EQ(a.codigos(), std::vector<std::string>{kCopiasGravadas});
  EXPECT_EQ(registro.eventos,
            (std::vector<std::string>{"inicia " + std::to_string(id) + " 1/2",
                                      "tamanho " + std::to_string(r.copias[0].tamanho), "gravada " + std::to_string(id),
                                      "inicia " + std::to_string(outra) + " 2/2",
                                      "tamanho " + std::to_string(r.copias[1].tamanho),
                                      "gravada " + std::to_string(outra)}));
}

// The existing copy is found by its content after the rename, and 000260 asks to replace it. The
// answer Yes replaces it, leaving only the standard name with the new content. The box must show
// the CNPJ formatted.
TEST_F(Copias, SegundaCopiaPerguntaESubstituiDeixandoUmArquivo) {
  grava({id});
  // Renamed by the user: still found by its content.
  fs::rename(arquivo(), pasta() / "renomeada.dbk");
  a.db().execute("UPDATE DECLARACAO SET No_Nome_Empresarial = 'Nova' WHERE Id_Declaracao = ?", {id});
  a.ui.caixas.clear();
  a.ui.respostas = {resposta::kYes};
  const auto r = grava({id});
  EXPECT_EQ(a.codigos(), (std::vector<std::string>{"000260", kCopiaGravada}));
  EXPECT_NE(a.ui.caixas[0].texto.find("11.222.333/0001-81"), std::string::npos) << a.ui.caixas[0].texto;
  EXPECT_EQ(Arquivos(pasta()), std::vector<std::string>{arquivo().filename().string()});
  EXPECT_NE(Le(arquivo()).find("Nova"), std::string::npos);
}

// A truncated file, an empty file and a copy of another period are not taken for this
// declaration's copy, so no 000260 prompt appears. The folder ends with 4 files: the two odd ones
// plus the copies for 202403 and 202402.
TEST_F(Copias, CopiaDeOutraDeclaracaoOuIlegivelNaoEASuaCopia) {
  fs::create_directories(pasta());
  std::ofstream(pasta() / "curto.DBK") << "00\r\n01x";
  std::ofstream(pasta() / "vazio.dbk");
  grava({id});
  // Another month of the same company is another declaration.
  a.db().execute("UPDATE DECLARACAO SET In_mofg = '202402' WHERE Id_Declaracao = ?", {id});
  grava({id});
  EXPECT_EQ(a.codigos(), (std::vector<std::string>{kCopiaGravada, kCopiaGravada}));
  EXPECT_EQ(Arquivos(pasta()).size(), 4u);
}

// respostas feeds the fake UI's answers in order. codigos lists the boxes expected. segundaGravada
// says whether the other company's copy is written.
struct CasoRecusa {
  const char* nome;
  std::vector<int> respostas;
  std::vector<std::string> codigos;
  bool segundaGravada;
};

class RecusaSubstituir : public Copias, public ::testing::WithParamInterface<CasoRecusa> {};

// In each case the first copy stays byte for byte as it was. After No to 000260, 000310 asks
// whether to go on with the others. Cancel at 000260, or No at 000310, interrupts the run before
// the second declaration.
TEST_P(RecusaSubstituir, DeixaACopiaComoEstavaESegueOuPara) {
  grava({id});
  const auto antes = Le(arquivo());
  a.ui.caixas.clear();
  a.db().execute("UPDATE DECLARACAO SET No_Nome_Empresarial = 'Nova' WHERE Id_Declaracao = ?", {id});
  a.ui.respostas.assign(GetParam().respostas.begin(), GetParam().respostas.end());
  const auto r = grava({id, outra});
  EXPECT_EQ(a.codigos(), GetParam().codigos);
  EXPECT_EQ(Le(arquivo()), antes);
  EXPECT_EQ(fs::exists(destino / "33000167"), GetParam().segundaGravada);
  EXPECT_EQ(r.interrompida, !GetParam().segundaGravada);
}

INSTANTIATE_TEST_SUITE_P(
    Respostas, RecusaSubstituir,
    ::testing::Values(
        CasoRecusa{"NaoESegueComAsDemais", {resposta::kNo, resposta::kYes}, {"000260", "000310", kCopiaGravada}, true},
        CasoRecusa{"NaoEPara", {resposta::kNo, resposta::kNo}, {"000260", "000310"}, false},
        CasoRecusa{"Cancela", {resposta::kCancel}, {"000260"}, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// When the refused copy is the last one, no 000310 question follows.
TEST_F(Copias, NaoNaUltimaParaSemPerguntarPelasDemais) {
  grava({id});
  a.ui.caixas.clear();
  a.ui.respostas = {resposta::kNo};
  const auto r = grava({id});
  EXPECT_EQ(a.codigos(), std::vector<std::string>{"000260"});
  EXPECT_FALSE(r.copias[0].gravada);
}

// With 100 bytes free, one critical 000270 box names the volume's mount point. The CNPJ folder is
// not even created.
TEST_F(Copias, DiscoCheioNaUltimaMostraAUnidadeENadaGrava) {
  const auto r = grava({id}, 100);
  ASSERT_EQ(a.ui.caixas.size(), 1u);
  const auto unidade = VolumeDaPasta(VolumesDaMaquina(), fs::absolute(pasta())).pontoMontagem.string();
  EXPECT_EQ(a.ui.caixas[0].texto, a.mensagens.MontaMensagem("000270", {unidade}));
  EXPECT_EQ(a.ui.caixas[0].estilo, estilo::kCritical);
  EXPECT_FALSE(fs::exists(pasta()));
  EXPECT_FALSE(r.copias[0].gravada);
}

// Worked case with copy size s. s+511 fails and s+512 fits, because a new folder costs 512 bytes.
// Then 0 bytes free is enough to replace the same-size copy: the old copy's size counts as free
// and the folder already exists.
TEST_F(Copias, EspacoContaACopiaSubstituidaEAReservaDaPastaNova) {
  const auto linha = a.db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id});
  const auto tamanho = MontadorCopia(a.db()).monta(*linha).size();
  // A new folder takes 512 bytes of the free space.
  grava({id}, tamanho + 511);
  EXPECT_EQ(a.codigos(), std::vector<std::string>{"000270"});
  a.ui.caixas.clear();
  grava({id}, tamanho + 512);
  EXPECT_EQ(a.codigos(), std::vector<std::string>{kCopiaGravada});
  // Replacing the copy frees its own size.
  a.ui.caixas.clear();
  a.ui.respostas = {resposta::kYes};
  grava({id}, 0);
  EXPECT_EQ(a.codigos(), (std::vector<std::string>{"000260", kCopiaGravada}));
}

// The first reading is 0, so the first declaration finds the disk full; the box asks Yes/No
// because more declarations follow. Yes retries the same declaration with the default space, so
// both are written and inicia repeats.
TEST_F(Copias, DiscoCheioAntesDaUltimaRepeteQuandoPedido) {
  espacos = {0};
  a.ui.respostas = {resposta::kYes};
  const auto r = grava({id, outra});
  EXPECT_EQ(a.codigos(), (std::vector<std::string>{"000270", kCopiasGravadas}));
  EXPECT_EQ(a.ui.caixas[0].estilo, estilo::kYesNo | estilo::kCritical);
  EXPECT_EQ(r.gravadas(), 2);
  ASSERT_GE(registro.eventos.size(), 3u);
  EXPECT_EQ(registro.eventos[0], registro.eventos[2]) << "a mesma declaração de novo";
}

// No to the full-disk retry leads to 000310. Yes there goes on, so only the second copy is written
// and the singular success code shows.
TEST_F(Copias, DiscoCheioAntesDaUltimaSemRepetirPerguntaPelasDemais) {
  espacos = {0};
  a.ui.respostas = {resposta::kNo, resposta::kYes};
  const auto r = grava({id, outra});
  EXPECT_EQ(a.codigos(), (std::vector<std::string>{"000270", "000310", kCopiaGravada}));
  EXPECT_FALSE(r.copias[0].gravada);
  EXPECT_TRUE(r.copias[1].gravada);
}

// cancela is consulted only between declarations: the first copy is still written and the run
// stops before the second.
TEST_F(Copias, CancelarEntreDeclaracoesPara) {
  registro.cancelar = true;
  const auto r = grava({id, outra});
  EXPECT_TRUE(r.interrompida);
  ASSERT_EQ(r.copias.size(), 1u);
  EXPECT_EQ(a.codigos(), std::vector<std::string>{kCopiaGravada});
}

TEST_F(Copias, ValorQueNaoCabeNaoGravaENomeiaACausa) {
  // 41 characters exceed what No_Pa fits in the copy. The first box opens with the question and
  // names table and column. After Yes, the first copy is skipped without creating its folder, and
  // the second copy is written.
  a.db().execute("UPDATE DEBITO SET No_Pa = ? WHERE Id_Debito = ?", {std::string(41, 'x'), debitoA});
  a.ui.respostas = {resposta::kYes};
  const auto r = grava({id, outra});
  ASSERT_EQ(a.ui.caixas.size(), 2u);
  EXPECT_EQ(a.ui.caixas[0].texto.rfind("Deseja continuar com a gravação da cópia de segurança?\r\n", 0), 0u);
  EXPECT_NE(a.ui.caixas[0].texto.find("DEBITO"), std::string::npos);
  EXPECT_NE(a.ui.caixas[0].texto.find("No_Pa"), std::string::npos);
  EXPECT_EQ(a.ui.caixas[1].texto, kCopiaGravada);
  EXPECT_FALSE(r.copias[0].gravada);
  EXPECT_FALSE(fs::exists(pasta()));
}

// A missing destination gives 000120 naming the full CNPJ folder path.
TEST_F(Copias, DestinoQueNaoExisteDa000120ComAPasta) {
  destino /= "sumiu";
  const auto r = grava({id});
  EXPECT_EQ(a.codigos(), std::vector<std::string>{"000120"});
  EXPECT_NE(a.ui.caixas[0].texto.find(pasta().string()), std::string::npos) << a.ui.caixas[0].texto;
  EXPECT_FALSE(r.copias[0].gravada);
}

// The CNPJ folder is left read-only, and the write runs under RodaSemPermissao. The outcome and
// box texts are joined into one string, so they can be checked once permissions are restored. The
// folder must stay empty, with no partial file left under a copy's name.
TEST_F(Copias, PastaSomenteLeituraDa990075ENadaFicaComNomeDeCopia) {
  fs::create_directories(pasta());
  ::chmod(destino.c_str(), 0755);
  ::chmod(pasta().c_str(), 0555);
  const auto caixas = teste::RodaSemPermissao([&] {
    std::string out;
    const auto r = grava({id});
    out += r.copias[0].gravada ? "gravada" : "não gravada";
    for (const auto& c : a.ui.caixas) out += "|" + c.texto;
    a.ui.caixas.clear();
    return out;
  });
  ::chmod(pasta().c_str(), 0755);
  EXPECT_EQ(caixas, "não gravada|" + a.mensagens.MontaMensagem("990075", {pasta().string()}));
  EXPECT_TRUE(Arquivos(pasta()).empty());
}

}  // namespace
}  // namespace korv
