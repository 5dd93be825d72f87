/*
 * Tests GravarDisqueteZAV, the flow around writing a declaration for delivery. The flow builds the
 * folder and file names, checks what is already at the destination, asks the user and reports the
 * outcome. The writer is a lambda injected by the fixture: it records each path it gets, then
 * either writes "novo" and reports 100 or fails at once, so the tests only see the flow. Usuario
 * answers message boxes from a script and can act once on the disk while a box is up. Painel
 * records every caption, destination and progress value.
 */
#include "delivery/fluxo/GravarDisqueteZAV.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/declaracao/AmbienteDeclaracoes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using Desfecho = ResultadoGravacao::Desfecho;

constexpr const char* kNome = "11222333000181-KORVM38-201908-ORIGI";
constexpr const char* kGravando = "Gravando Declaração para Entrega à ZAV";
constexpr const char* kVerificando = "Verificando pendências da declaração";

// The scripted user, who may also act on the disk while a box is up.
class Usuario : public teste::FakeUserInterface {
 public:
  int showMessage(const std::string& text, int style, const std::string& title) override {
    // std::exchange clears aoMostrar before the action runs, so it fires on the first box only.
    if (aoMostrar) std::exchange(aoMostrar, nullptr)();
    return FakeUserInterface::showMessage(text, style, title);
  }
  std::function<void()> aoMostrar;
};

struct Painel : PainelGravacao {
  void titulo(const std::string& texto) override { titulos.push_back(texto); }
  void destino(const std::string& texto) override { destinos.push_back(texto); }
  void avanca(double percentual) override { progresso.push_back(percentual); }
  std::vector<std::string> titulos, destinos;
  std::vector<double> progresso;
};

std::string Le(const fs::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::ostringstream texto;
  texto << in.rdbuf();
  return texto.str();
}

// Parent folders are made first, so a file can be placed where no folder exists yet.
void Cria(const fs::path& arquivo, const std::string& conteudo = "antigo") {
  fs::create_directories(arquivo.parent_path());
  std::ofstream(arquivo, std::ios::binary) << conteudo;
}

std::vector<std::string> Entradas(const fs::path& pasta) {
  std::vector<std::string> nomes;
  for (const auto& e : fs::directory_iterator(pasta)) nomes.push_back(e.path().filename().string());
  // Sorted so comparisons do not depend on directory order.
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

class GravarDisquete : public ::testing::Test {
 protected:
  GravarDisquete() { mensagens_.setModoInteracao(ModoInteracao::Menu); }
  ~GravarDisquete() override {
    // Every way out gives the frame its caption back.
    if (!painel_.titulos.empty()) {
      EXPECT_EQ(painel_.titulos.front(), kGravando);
      EXPECT_EQ(painel_.titulos.back(), kVerificando);
    }
  }

  ResultadoGravacao grava(const UnidadeGravacao& unidade) {
    return GravarDisqueteZAV(banco_.db(), mensagens_, id_, programa_, unidade, painel_,
                             [this](std::int64_t id, const fs::path& arquivo, ProgressoGravacao& progresso) {
                               EXPECT_EQ(id, id_);
                               escritos_.push_back(arquivo);
                               if (!escritorAceita_) return false;
                               std::ofstream(arquivo, std::ios::binary) << "novo";
                               progresso.avanca(100);
                               return true;
                             });
  }
  // The destination is the program's own folder, where the file goes under "Declaracoes Gravadas"
  // in a subfolder named after the declaration.
  ResultadoGravacao gravaNoPrograma() { return grava({programa_, true}); }
  fs::path subpasta() const { return programa_ / "Declaracoes Gravadas" / kNome; }
  fs::path dec() const { return subpasta() / (std::string(kNome) + ".dec"); }
  std::string texto(const char* codigo, std::vector<std::string> parametros = {}) {
    return mensagens_.MontaMensagem(codigo, parametros);
  }

  teste::BancoTeste banco_;
  // Members are initialised in declaration order: banco_ exists before this insert, and mensagens_
  // is built after banco_ and ui_, which it uses.
  std::int64_t id_ = teste::InsereDeclaracao(banco_.db());
  fs::path programa_ = teste::PastaTemporaria("programa");
  fs::path pendrive_ = teste::PastaTemporaria("pendrive");
  Usuario ui_;
  Mensagens mensagens_{banco_.db(), ui_};
  Painel painel_;
  std::vector<fs::path> escritos_;
  bool escritorAceita_ = true;
};

TEST_F(GravarDisquete, AnEmptyFolderOnTheProgramsVolumeIsWrittenAndTheDestinationShownInUpperCase) {
  const auto r = gravaNoPrograma();

  EXPECT_EQ(r.desfecho, Desfecho::Gravada);
  EXPECT_EQ(r.arquivo, dec());
  EXPECT_EQ(Le(dec()), "novo");  // the real path keeps its case
  EXPECT_EQ(painel_.titulos, (std::vector<std::string>{kGravando, kVerificando}));
  // 0 is reported by the flow before the writer starts and 100 by the fake writer.
  EXPECT_EQ(painel_.progresso, (std::vector<double>{0, 100}));
  // On the program's volume, the shown destination is relative to the program folder, with CRLF
  // between its levels, and upper-cased.
  EXPECT_EQ(painel_.destinos,
            (std::vector<std::string>{texto("002450", {"DECLARACOES GRAVADAS\r\n" + std::string(kNome) + "\r\n" +
                                                       kNome + ".DEC"})}));
  ASSERT_EQ(ui_.caixas.size(), 1u);
  EXPECT_EQ(ui_.caixas[0].texto, texto("000140"));
  EXPECT_EQ(ui_.caixas[0].estilo, 64);
  EXPECT_EQ(ui_.caixas[0].titulo, "Gravar Declaração para Entrega à ZAV");
}

TEST_F(GravarDisquete, AnotherVolumeTakesTheFileAtItsRootAndShowsTheFullPath) {
  const auto r = grava({pendrive_, false});

  EXPECT_EQ(r.desfecho, Desfecho::Gravada);
  EXPECT_EQ(r.arquivo, pendrive_ / (std::string(kNome) + ".dec"));
  EXPECT_TRUE(fs::exists(r.arquivo));
  // Writing to another volume creates nothing in the program folder.
  EXPECT_FALSE(fs::exists(programa_ / "Declaracoes Gravadas"));
  std::string caminho = r.arquivo.string();
  for (auto& c : caminho) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // On another volume the whole absolute path is shown, upper-cased byte by byte.
  EXPECT_EQ(painel_.destinos, (std::vector<std::string>{texto("002450", {caminho})}));
  EXPECT_EQ(ui_.caixas.back().texto, texto("000140"));
}

TEST_F(GravarDisquete, TheFolderAndFileNamesFollowTheDeclaration) {
  const struct {
    const char* situacao;
    const char* evento;
    const char* retificadora;
    const char* subpasta;
    const char* arquivo;
  } casos[] = {
      {"0", "00000000", "0", "11222333000181-KORVM38-201908-ORIGI", "11222333000181-KORVM38-201908-ORIGI.dec"},
      {"0", "", "1", "11222333000181-KORVM38-201908-RETIF", "11222333000181-KORVM38-201908-RETIF.dec"},
      // the event date names the folder only
      {"1", "20190815", "0", "11222333000181-KORVM38-201908-ORIGI-EXTINCAO-20190815",
       "11222333000181-KORVM38-201908-ORIGI-EXTINCAO.dec"},
      {"6", "20190831", "1", "11222333000181-KORVM38-201908-RETIF-CISAOPARCIAL-20190831",
       "11222333000181-KORVM38-201908-RETIF-CISAOPARCIAL.dec"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.subpasta);
    // Each case rewrites the same declaration, so the folder and file built before are left
    // behind; the answer is checked by path.
    banco_.db().execute(
        "UPDATE DECLARACAO SET In_Situacao_Especial = ?, Da_Evento = ?, In_Retificadora = ? WHERE Id_Declaracao = ?",
        {c.situacao, c.evento, std::string(c.retificadora) == "1", id_});
    ui_.caixas.clear();
    const auto r = gravaNoPrograma();
    EXPECT_EQ(r.arquivo, programa_ / "Declaracoes Gravadas" / c.subpasta / c.arquivo);
    EXPECT_TRUE(fs::exists(r.arquivo));
    ASSERT_EQ(ui_.caixas.size(), 1u);
    EXPECT_EQ(ui_.caixas[0].texto, texto("000140"));
  }
}

TEST_F(GravarDisquete, TheDeclarationsOwnFileIsReplacedOnlyWhenTheUserSaysYes) {
  const struct {
    const char* existente;
    int resposta;
    Desfecho desfecho;
  } casos[] = {
      {".dec", resposta::kYes, Desfecho::Gravada},
      {".DEC", resposta::kYes, Desfecho::Gravada},  // the same file to the user
      {".dec", resposta::kNo, Desfecho::NaoGravada},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.existente) + (c.resposta == resposta::kYes ? " sim" : " não"));
    // Each case starts from an empty subfolder, so only the file it creates can trigger the
    // question.
    fs::remove_all(subpasta());
    const auto existente = subpasta() / (std::string(kNome) + c.existente);
    Cria(existente);
    ui_.respostas = {c.resposta};
    escritos_.clear();
    ui_.caixas.clear();

    const auto r = gravaNoPrograma();

    EXPECT_EQ(r.desfecho, c.desfecho);
    ASSERT_GE(ui_.caixas.size(), 1u);
    EXPECT_EQ(ui_.caixas[0].texto, texto("000130"));
    EXPECT_EQ(ui_.caixas[0].estilo, 4 + 32);
    if (c.desfecho == Desfecho::Gravada) {
      // After a Yes only the lower-case ".dec" remains, even when the old copy was ".DEC".
      EXPECT_EQ(Entradas(subpasta()), std::vector<std::string>{std::string(kNome) + ".dec"});
      EXPECT_EQ(Le(dec()), "novo");
      EXPECT_EQ(ui_.caixas[1].texto, texto("000140"));
    } else {
      EXPECT_TRUE(escritos_.empty());
      EXPECT_EQ(Le(existente), "antigo");
      EXPECT_EQ(ui_.caixas.size(), 1u);
    }
  }
}

TEST_F(GravarDisquete, ADeclarationWhoseReceiptIsBesideItIsNotWrittenAgain) {
  // A receipt in either case counts, and the run stops before asking to replace.
  for (const char* recibo : {".rec", ".REC"}) {
    SCOPED_TRACE(recibo);
    fs::remove_all(subpasta());
    Cria(dec());
    Cria(subpasta() / (std::string(kNome) + recibo), "recibo");
    ui_.caixas.clear();

    EXPECT_EQ(gravaNoPrograma().desfecho, Desfecho::NaoGravada);

    EXPECT_TRUE(escritos_.empty());
    EXPECT_EQ(Le(dec()), "antigo");
    ASSERT_EQ(ui_.caixas.size(), 1u);
    EXPECT_EQ(ui_.caixas[0].texto, texto("000150"));
    EXPECT_EQ(ui_.caixas[0].estilo, 16);
  }
}

TEST_F(GravarDisquete, AFolderWithOtherFilesIsRefusedUntilCancel) {
  const struct {
    bool doPrograma;
    std::vector<std::string> entradas;
    const char* codigo;
  } casos[] = {
      {true, {"carta.txt"}, "000160"},
      // the own files plus one more are not the own files alone
      {true, {std::string(kNome) + ".dec", std::string(kNome) + ".rec", "carta.txt"}, "000160"},
      {true, {std::string(kNome) + ".rec"}, "000160"},
      {false, {"carta.txt"}, "000170"},
      // a temporary file of the user's own is not the writer's
      {false, {"notas.tmp1"}, "000170"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo + (" " + c.entradas.front()));
    // Both destinations are cleared, so each case's folder holds exactly its own entries.
    fs::remove_all(subpasta());
    fs::remove_all(pendrive_);
    const auto pasta = c.doPrograma ? subpasta() : pendrive_;
    for (const auto& e : c.entradas) Cria(pasta / e);
    ui_.respostas = {resposta::kCancel};
    ui_.caixas.clear();

    EXPECT_EQ(grava({c.doPrograma ? programa_ : pendrive_, c.doPrograma}).desfecho, Desfecho::NaoGravada);

    EXPECT_TRUE(escritos_.empty());
    ASSERT_EQ(ui_.caixas.size(), 1u);
    // Only the program-folder message carries the folder path as its parameter.
    const auto esperado = c.doPrograma ? texto(c.codigo, {pasta.string()}) : texto(c.codigo);
    EXPECT_EQ(ui_.caixas[0].texto, esperado);
    EXPECT_EQ(ui_.caixas[0].estilo, 5 + 48);
    // A cancelled run leaves every entry in place.
    EXPECT_EQ(Entradas(pasta).size(), c.entradas.size());
  }
}

TEST_F(GravarDisquete, RetryAfterTheForeignFileIsRemovedWrites) {
  Cria(pendrive_ / "carta.txt");
  // The foreign file disappears while the box is up, so the check made on Retry finds the folder
  // empty.
  ui_.aoMostrar = [this] { fs::remove(pendrive_ / "carta.txt"); };
  ui_.respostas = {resposta::kRetry};

  const auto r = grava({pendrive_, false});

  EXPECT_EQ(r.desfecho, Desfecho::Gravada);
  ASSERT_EQ(ui_.caixas.size(), 2u);
  EXPECT_EQ(ui_.caixas[0].texto, texto("000170"));
  EXPECT_EQ(ui_.caixas[1].texto, texto("000140"));
  EXPECT_EQ(Entradas(pendrive_), std::vector<std::string>{std::string(kNome) + ".dec"});
}

TEST_F(GravarDisquete, AFolderRemovedWhileTheUserDecidesIsBuiltAgainOnRetry) {
  Cria(subpasta() / "carta.txt");
  ui_.aoMostrar = [this] { fs::remove_all(programa_ / "Declaracoes Gravadas"); };
  ui_.respostas = {resposta::kRetry};

  const auto r = gravaNoPrograma();

  EXPECT_EQ(r.desfecho, Desfecho::Gravada);
  EXPECT_EQ(Le(dec()), "novo");
  // The destination is shown again after the folder is rebuilt, giving two entries.
  EXPECT_EQ(painel_.destinos.size(), 2u);
  ASSERT_EQ(ui_.caixas.size(), 2u);
  EXPECT_EQ(ui_.caixas[0].texto, texto("000160", {subpasta().string()}));
}

TEST_F(GravarDisquete, CancelAtADriveErrorKeepsTheDeclarationInHand) {
  const auto ausente = pendrive_ / "desmontado";
  // Retry shows the same message again and Cancel then ends the run.
  ui_.respostas = {resposta::kRetry, resposta::kCancel};

  // A drive error that is cancelled ends as Cancelada, not NaoGravada.
  EXPECT_EQ(grava({ausente, false}).desfecho, Desfecho::Cancelada);

  EXPECT_TRUE(escritos_.empty());
  ASSERT_EQ(ui_.caixas.size(), 2u);
  for (const auto& caixa : ui_.caixas) {
    EXPECT_EQ(caixa.texto, texto("000120", {ausente.string()}));
    EXPECT_EQ(caixa.estilo, 5 + 48);
  }
}

TEST_F(GravarDisquete, AProgramFolderWhereTheFoldersCannotBeMadeIsADriveError) {
  // A file where the folder should be stops the folders from being made, and this is reported with
  // the program-folder message.
  Cria(programa_ / "Declaracoes Gravadas", "um arquivo, não uma pasta");
  ui_.respostas = {resposta::kCancel};

  EXPECT_EQ(gravaNoPrograma().desfecho, Desfecho::Cancelada);

  ASSERT_EQ(ui_.caixas.size(), 1u);
  EXPECT_EQ(ui_.caixas[0].texto, texto("000160", {subpasta().string()}));
  EXPECT_EQ(ui_.caixas[0].estilo, 5 + 48);
}

TEST_F(GravarDisquete, AStaleTemporaryOfTheWriterIsRemovedAndNotCounted) {
  // A leftover with the writer's temporary name is deleted and does not count as a foreign file,
  // unlike "notas.tmp1".
  const auto temporario = subpasta() / (std::string(kNome) + ".dec.tmp123");
  Cria(temporario, "metade");

  EXPECT_EQ(gravaNoPrograma().desfecho, Desfecho::Gravada);

  EXPECT_FALSE(fs::exists(temporario));
  EXPECT_EQ(ui_.caixas.back().texto, texto("000140"));
  EXPECT_EQ(ui_.caixas.size(), 1u);
}

TEST_F(GravarDisquete, AReplacedFileStaysAsItWasWhenTheWriterFails) {
  Cria(dec());
  ui_.respostas = {resposta::kYes};
  escritorAceita_ = false;

  // The old file keeps its content when the writer fails after the user agreed to replace it.
  EXPECT_EQ(gravaNoPrograma().desfecho, Desfecho::NaoGravada);

  EXPECT_EQ(Le(dec()), "antigo");
  EXPECT_EQ(ui_.caixas.size(), 1u);
}

TEST_F(GravarDisquete, AnOldCopyThatCannotBeDeletedGoesToTheErrorService) {
  // The file under its name in another case, as a folder that holds
  // something: removing it fails even for root.
  Cria(subpasta() / (std::string(kNome) + ".DEC") / "dentro");
  // Yes to replace, then Retry and Cancel on the removal error; the run still writes the new file
  // beside the folder it could not remove.
  ui_.respostas = {resposta::kYes, resposta::kRetry, resposta::kCancel};

  EXPECT_EQ(gravaNoPrograma().desfecho, Desfecho::Gravada);

  EXPECT_EQ(Le(dec()), "novo");
  ASSERT_EQ(ui_.caixas.size(), 4u);
  EXPECT_EQ(ui_.caixas[0].texto, texto("000130"));
  EXPECT_EQ(ui_.caixas[1].texto, ui_.caixas[2].texto);  // Retry tries the removal again
  EXPECT_EQ(ui_.caixas[3].texto, texto("000140"));
}

TEST_F(GravarDisquete, AWriterThatFailsEndsTheRunWithoutAFurtherMessage) {
  escritorAceita_ = false;

  EXPECT_EQ(gravaNoPrograma().desfecho, Desfecho::NaoGravada);

  // The writer got the path of the file, and the failure shows no box.
  EXPECT_EQ(escritos_, std::vector<fs::path>{dec()});
  EXPECT_TRUE(ui_.caixas.empty());
}

TEST_F(GravarDisquete, ADatabaseFailureReachesTheCaller) {
  const auto falha = [](std::int64_t, const fs::path&, ProgressoGravacao&) -> bool {
    // A database error thrown by the writer leaves the flow uncaught, and no message box is shown.
    throw ErroBanco(10, "disk I/O error");
  };
  EXPECT_THROW(GravarDisqueteZAV(banco_.db(), mensagens_, id_, programa_, {programa_, true}, painel_, falha),
               ErroBanco);
  EXPECT_TRUE(ui_.caixas.empty());
}

}  // namespace
}  // namespace korv
