// The confirmation of the write flow over the real verification: what it
// shows of each declaration, the outcome table, and "Gravar", "Cancelar"
// and "Encerrar" with a scripted run.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "delivery/fluxo/ConfirmacaoGravacao.h"
#include "tests/gravacao/DeclaracoesGravacao.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/GravacaoRecusada.h"

namespace korv::teste {
namespace {

using Desfecho = ResultadoGravacao::Desfecho;

// A progress sink that ignores each step and never asks to cancel, so verification always runs to
// its end.
class ProgressoMudo : public ProgressoVerificacao {
 public:
  void avanca(int) override {}
  bool cancelado() override { return false; }
};

// A write panel that drops every update; the scripted run receives it but nothing here reads it.
class PainelMudo : public PainelGravacao {
 public:
  void avanca(double) override {}
  void titulo(const std::string&) override {}
  void destino(const std::string&) override {}
};

// What the run was asked to write, and what it answers.
struct Execucao {
  std::int64_t id;
  UnidadeGravacao unidade;
};

class ConfirmacaoGravacaoTest : public ::testing::Test {
 protected:
  // Builds a confirmation over the marked ids with program root "/opt/korv" and a scripted run in
  // place of a real write. Each call of the run records the id and drive it was asked for, then
  // answers with the next queued outcome.
  std::unique_ptr<ConfirmacaoGravacao> confirmacao(std::vector<std::int64_t> marcadas,
                                                   std::vector<Volume> volumes = {}) {
    AmbienteGravacao gravacao{db(), ambiente.mensagens, ambiente.estado.correntes, "/opt/korv", std::move(volumes),
                              [this](std::int64_t id, const UnidadeGravacao& unidade, PainelGravacao&) {
                                execucoes.push_back({id, unidade});
                                // An empty queue makes the run throw a database error, which lets
                                // a test see how a failed write leaves the screen.
                                if (desfechos.empty()) throw ErroBanco(13, "disco cheio");
                                const auto d = desfechos.front();
                                desfechos.pop_front();
                                return ResultadoGravacao{d, {}};
                              }};
    return std::make_unique<ConfirmacaoGravacao>(std::move(gravacao), std::move(marcadas));
  }
  // The next declaration, verified.
  bool proxima(ConfirmacaoGravacao& c) {
    // Returns false once no marked declaration is left. Otherwise verifica must follow, because
    // the buttons stay off until the declaration is verified.
    if (!c.proxima()) return false;
    c.verifica(progresso);
    return true;
  }

  Database& db() { return ambiente.db(); }
  AmbienteTeste ambiente;
  ProgressoMudo progresso;
  PainelMudo painel;
  // Every call of the scripted run, in call order.
  std::vector<Execucao> execucoes;
  // Outcomes the run hands back, consumed from the front.
  std::deque<Desfecho> desfechos;
};

TEST_F(ConfirmacaoGravacaoTest, TheOutcomeSetsMessageAndButtons) {
  // Each pendency level gets its own month. Gravar and the drive are expected only without errors,
  // and Pendencias only when there is something to list.
  const struct {
    Pendencias pendencias;
    const char* mofg;
    const char* codigo;
    bool gravar;
    bool pendencias_;
  } casos[] = {
      {Pendencias::Nenhuma, "202401", kSemPendencias, true, false},
      {Pendencias::SoAvisos, "202403", kSoAvisos, true, true},
      {Pendencias::Erros, "202405", kComErros, false, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.codigo);
    const auto id = InsereParaGravar(db(), caso.pendencias, kCnpjDeclarante, "ACME LTDA", caso.mofg);
    // The same id is marked twice, so more than one mark exists and Encerrar can be enabled.
    auto c = confirmacao({id, id});
    ASSERT_TRUE(c->proxima());
    EXPECT_EQ(ambiente.estado.correntes.declaracao.id, id);
    EXPECT_FALSE(c->gravarHabilitado() || c->pendenciasHabilitado() || c->cancelarHabilitado() ||
                 c->encerrarHabilitado());
    c->verifica(progresso);
    EXPECT_EQ(c->mensagem(), ambiente.mensagens.MontaMensagem(caso.codigo));
    EXPECT_EQ(c->gravarHabilitado(), caso.gravar);
    EXPECT_EQ(c->unidadeHabilitada(), caso.gravar);
    EXPECT_EQ(c->pendenciasHabilitado(), caso.pendencias_);
    EXPECT_TRUE(c->cancelarHabilitado());
    EXPECT_TRUE(c->encerrarHabilitado());
  }
}

TEST_F(ConfirmacaoGravacaoTest, ShowsWhoAndWhenOfEachDeclaration) {
  const auto normal = InsereParaGravar(db(), Pendencias::Nenhuma);
  // A rectifying declaration in special situation 1 with an event date. Its identity should show
  // "Retificadora", "Extinção" and the date as 15/05/2024, with the CNPJ punctuated and 202405
  // shown as "MAIO 2024".
  const auto extinta =
      InsereParaGravar(db(), Pendencias::Nenhuma, "33000167000101", "BETA SA", "202405",
                       {{"In_Situacao_Especial", "1"}, {"Da_Evento", "20240515"}, {"In_Retificadora", 1}});
  auto c = confirmacao({extinta, normal});
  ASSERT_TRUE(c->proxima());
  const auto& e = c->identidade();
  EXPECT_EQ(e.nome, "BETA SA");
  EXPECT_EQ(e.cnpj, "33.000.167/0001-01");
  EXPECT_EQ(e.periodo, "MAIO 2024");
  EXPECT_EQ(e.tipo, "Retificadora");
  EXPECT_EQ(e.situacao, "Extinção");
  EXPECT_EQ(e.dataEvento, "15/05/2024");
  c->verifica(progresso);
  // Cancelar leaves the first declaration, so the next proxima moves on to the second mark.
  EXPECT_TRUE(c->cancela());
  ASSERT_TRUE(c->proxima());
  const auto& n = c->identidade();
  EXPECT_EQ(n.periodo, "MARÇO 2024");
  EXPECT_EQ(n.tipo, "Original");
  EXPECT_EQ(n.situacao, "Normal");
  EXPECT_EQ(n.dataEvento, "");
}

TEST_F(ConfirmacaoGravacaoTest, WritesInMarkOrderStayingWhereTheUserCancelled) {
  const auto a = InsereParaGravar(db(), Pendencias::Nenhuma, kCnpjDeclarante, "ACME LTDA", "202401");
  const auto b = InsereParaGravar(db(), Pendencias::SoAvisos, kCnpjDeclarante, "ACME LTDA", "202403");
  const auto x = InsereParaGravar(db(), Pendencias::Erros, kCnpjDeclarante, "ACME LTDA", "202405");
  const auto d = InsereParaGravar(db(), Pendencias::Nenhuma, "33000167000101", "BETA SA", "202403");
  // Three outcomes for three run calls: b is written, a's first try is cancelled, and a's second
  // try is refused with NaoGravada. x never reaches the run.
  desfechos = {Desfecho::Gravada, Desfecho::Cancelada, Desfecho::NaoGravada};
  // The marks are b, x, a, d, which differs from insertion order, and processing follows the
  // marks.
  auto c = confirmacao({b, x, a, d});

  ASSERT_TRUE(proxima(*c));
  EXPECT_TRUE(c->grava(painel));  // b written
  ASSERT_TRUE(proxima(*c));
  EXPECT_FALSE(c->grava(painel));  // x has errors: the run is not called
  EXPECT_TRUE(c->cancela());
  ASSERT_TRUE(proxima(*c));
  EXPECT_FALSE(c->grava(painel));  // cancelled at a drive question: a stays
  EXPECT_EQ(c->atual(), a);
  EXPECT_TRUE(c->botoesVisiveis());
  EXPECT_TRUE(c->gravarHabilitado());
  EXPECT_TRUE(c->grava(painel));  // refused: on to d
  ASSERT_TRUE(proxima(*c));
  EXPECT_EQ(c->atual(), d);
  // Encerrar on d closes the screen without writing it.
  c->encerra();
  EXPECT_TRUE(c->fechada());

  std::vector<std::int64_t> escritas;
  for (const auto& e : execucoes) escritas.push_back(e.id);
  // The run saw b once and a twice (the cancelled try and the refused one). x was blocked by its
  // errors and d was left by Encerrar.
  EXPECT_EQ(escritas, (std::vector<std::int64_t>{b, a, a}));
  // With no drive picked, the write goes to the program's own volume, rooted at the program
  // folder.
  EXPECT_TRUE(execucoes[0].unidade.doPrograma);
  EXPECT_EQ(execucoes[0].unidade.raiz, "/opt/korv");
}

TEST_F(ConfirmacaoGravacaoTest, WithOneMarkedEncerrarStaysOffAndCancelarCloses) {
  const auto id = InsereParaGravar(db(), Pendencias::Nenhuma);
  auto c = confirmacao({id});
  ASSERT_TRUE(proxima(*c));
  // With one mark Encerrar stays off and encerra does nothing. Cancelar on that last declaration
  // leaves nothing to show, so proxima returns false, the screen closes and atual becomes 0.
  EXPECT_FALSE(c->encerrarHabilitado());
  c->encerra();
  EXPECT_FALSE(c->fechada());
  EXPECT_TRUE(c->cancela());
  EXPECT_FALSE(c->proxima());
  EXPECT_TRUE(c->fechada());
  EXPECT_EQ(c->atual(), 0);
  EXPECT_TRUE(execucoes.empty());
}

TEST_F(ConfirmacaoGravacaoTest, AFailureLeavesTheScreenUsable) {
  const auto id = InsereParaGravar(db(), Pendencias::Nenhuma);
  // desfechos is left empty, so the first grava reaches the throwing branch of the run.
  auto c = confirmacao({id, id});
  ASSERT_TRUE(proxima(*c));
  // The run fails: the buttons come back on the same declaration.
  EXPECT_THROW(c->grava(painel), ErroBanco);
  EXPECT_TRUE(c->botoesVisiveis());
  EXPECT_TRUE(c->gravarHabilitado());
  // The verification fails emptying ERRO: only leaving it is offered.
  Insere(db(), "ERRO", {{"Id_Declaracao", 999}, {"Nu_Mensagem", "000640"}, {"In_Mensagem", "2"}});
  ASSERT_TRUE(c->proxima());
  {
    GravacaoRecusada recusa(db(), "ERRO");
    EXPECT_THROW(c->verifica(progresso), ErroBanco);
  }
  EXPECT_FALSE(c->gravarHabilitado());
  EXPECT_FALSE(c->pendenciasHabilitado());
  EXPECT_TRUE(c->cancelarHabilitado());
  EXPECT_TRUE(c->encerrarHabilitado());
}

TEST_F(ConfirmacaoGravacaoTest, TheProgramsVolumeComesFirstAndAPickedFolderJoinsOnce) {
  // The program root "/opt/korv" lies under "/opt", so that volume is listed first as the
  // program's volume with the program folder as root. The other volumes follow in the order given.
  const std::vector<Volume> volumes{{"/", "ext4"}, {"/media/ana/PEN DRIVE", "vfat"}, {"/opt", "xfs"}};
  const auto id = InsereParaGravar(db(), Pendencias::Nenhuma);
  auto c = confirmacao({id}, volumes);
  const auto& u = c->unidades();
  ASSERT_EQ(u.size(), 3u);
  EXPECT_EQ(u[0].texto, "Volume do programa: /opt");
  EXPECT_TRUE(u[0].unidade.doPrograma);
  EXPECT_EQ(u[0].unidade.raiz, "/opt/korv");
  EXPECT_EQ(u[1].unidade.raiz, "/");
  EXPECT_EQ(u[2].texto, "/media/ana/PEN DRIVE");
  EXPECT_FALSE(u[2].unidade.doPrograma);
  EXPECT_EQ(c->unidadeEscolhida(), 0u);

  // Picking the same folder twice adds it once: the list grows from 3 to 4, and the second pick
  // selects that entry, index 3, even though drive 1 was chosen in between.
  c->escolhePasta("/home/ana/entregas");
  c->escolheUnidade(1);
  c->escolhePasta("/home/ana/entregas");
  EXPECT_EQ(c->unidades().size(), 4u);
  EXPECT_EQ(c->unidadeEscolhida(), 3u);

  desfechos = {Desfecho::Gravada};
  ASSERT_TRUE(proxima(*c));
  c->grava(painel);
  ASSERT_EQ(execucoes.size(), 1u);
  // The write goes to the picked folder, which is not marked as the program's volume.
  EXPECT_EQ(execucoes[0].unidade.raiz, "/home/ana/entregas");
  EXPECT_FALSE(execucoes[0].unidade.doPrograma);
}

}  // namespace
}  // namespace korv::teste
