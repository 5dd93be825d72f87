// The two screens of the write flow in a window: marking with the mouse
// and the keyboard, the confirmation driven by its buttons over a scripted
// run, the open declaration that skips the list, and the whole command
// over the real run and writer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "tests/gravacao/DeclaracoesGravacao.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/TelaQt.h"
#include "tests/support/PastaPrograma.h"
#include "ui/declaracao/TabelaDeclaracoes.h"
#include "ui/gravacao/GravaDeclaracoes.h"
#include "ui/gravacao/TelaConfirmaGravacao.h"
#include "ui/gravacao/TelaGravarDeclaracao.h"
#include "ui/pendencias/TelaRelacaoPendencias.h"

namespace korv::teste {
namespace {

using Desfecho = ResultadoGravacao::Desfecho;

// Runs `passo` on each modal screen of type T that comes up, once each.
template <class T>
class AoAbrir {
 public:
  // Polls every 10 ms for the active modal widget, so a test can drive a dialog that blocks in
  // exec.
  explicit AoAbrir(std::function<void(T&)> passo) : passo_(std::move(passo)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* tela = qobject_cast<T*>(QApplication::activeModalWidget());
      // Does nothing when no modal of type T is up or when it is the one already handled. This way
      // passo runs once per screen even while that screen stays open.
      if (!tela || tela == ultima_) return;
      ultima_ = tela;
      passo_(*tela);
    });
    timer_.start();
  }

 private:
  std::function<void(T&)> passo_;
  QTimer timer_;
  // The last screen handled; it is only compared by address.
  T* ultima_ = nullptr;
};

class TelasGravacaoTest : public ::testing::Test {
 protected:
  // The Qt widgets need an application object, created once for the whole suite.
  static void SetUpTestSuite() { CriaAplicacao(); }

  // The scripted run records the id and feeds the panel a title, a destination and full progress.
  // It then reads, from the active modal, the frame title and whether Cancelar is visible during
  // the write, and returns the fixture's desfecho.
  AmbienteGravacao gravacao() {
    return {db(), ambiente.mensagens, ambiente.estado.correntes, ambiente.banco.pasta(), {},
            [this](std::int64_t id, const UnidadeGravacao&, PainelGravacao& painel) {
              escritas.push_back(id);
              painel.titulo("Gravando Declaração para Entrega à ZAV");
              painel.destino("DECLARACOES GRAVADAS");
              painel.avanca(100.0);
              titulos.push_back(Filho<QGroupBox>(*QApplication::activeModalWidget(), "Moldura")->title());
              botoesVisiveis = Filho<QPushButton>(*QApplication::activeModalWidget(), "Cancelar")->isVisible();
              return ResultadoGravacao{desfecho, {}};
            }};
  }
  int linhasErro() { return static_cast<int>(db().first("SELECT COUNT(*) AS n FROM ERRO")->integer("n")); }
  Database& db() { return ambiente.db(); }

  AmbienteTeste ambiente;
  std::vector<std::int64_t> escritas;
  std::vector<QString> titulos;
  // Stays true unless a run finds Cancelar hidden while it writes.
  bool botoesVisiveis = true;
  Desfecho desfecho = Desfecho::Gravada;
};

// Waits for the declaration in hand to be verified.
void EsperaVerificada(TelaConfirmaGravacao& tela) {
  // Waits until the confirmation's logic reaches Verificada, then processes pending events so the
  // widgets show that state.
  EXPECT_TRUE(QTest::qWaitFor([&] { return tela.logica().estado() == ConfirmacaoGravacao::Estado::Verificada; }));
  Processa();
}

TEST_F(TelasGravacaoTest, MarksInClickOrderThenOkWritesThemAndClearsTheMarks) {
  const auto a = InsereParaGravar(db(), Pendencias::Nenhuma, "11222333000181", "ZETA SA", "202401");
  const auto b = InsereParaGravar(db(), Pendencias::Nenhuma, "33000167000101", "ALFA LTDA", "202403");
  // Clears the current declaration so the list is shown rather than skipped.
  ambiente.estado.correntes.esvazia();
  // A row under id 999 gives the closing screen a pendency to drop.
  Insere(db(), "ERRO", {{"Id_Declaracao", 999}, {"Nu_Mensagem", "000640"}, {"In_Mensagem", "2"}});

  TelaGravarDeclaracao tela(gravacao());
  MostraAtiva(tela, {900, 500});
  auto* tabela = tela.tabela();
  EXPECT_EQ(tabela->model()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Mês/ano"));
  auto* ok = Filho<QPushButton>(tela, "Ok");
  EXPECT_FALSE(ok->isEnabled());
  // The second row, then the first.
  for (int linha : {1, 0})
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {},
                      tabela->visualRect(tabela->model()->index(linha, 2)).center());
  EXPECT_EQ(tela.logica().marcadas(), (std::vector<std::int64_t>{b, a}));
  EXPECT_TRUE(ok->isEnabled());

  // Enter acts as Ok: each declaration verified and written, in mark order.
  AoAbrir<TelaConfirmaGravacao> confirma([](TelaConfirmaGravacao& c) {
    EsperaVerificada(c);
    EXPECT_EQ(Filho<QLabel>(c, "Mensagem")->text().toStdString(), c.logica().mensagem());
    EXPECT_FALSE(Filho<QPushButton>(c, "Pendencias")->isEnabled());
    QTest::mouseClick(Filho<QPushButton>(c, "Gravar"), Qt::LeftButton);
    EsperaVerificada(c);
    QTest::mouseClick(Filho<QPushButton>(c, "Gravar"), Qt::LeftButton);
  });
  tabela->setFocus();
  QTest::keyClick(tabela, Qt::Key_Return);
  EXPECT_EQ(escritas, (std::vector<std::int64_t>{b, a}));
  EXPECT_EQ(titulos.front(), QString::fromUtf8("Gravando Declaração para Entrega à ZAV"));
  // Cancelar was hidden while the run wrote.
  EXPECT_FALSE(botoesVisiveis);
  // Writing both clears the marks, which disables Ok again.
  EXPECT_TRUE(tela.logica().marcadas().empty());
  EXPECT_FALSE(ok->isEnabled());

  // Todas, then Escape: the screen closes and the pendencies go.
  QTest::mouseClick(Filho<QPushButton>(tela, "Todas"), Qt::LeftButton);
  // Todas marks both rows, and each mark shows as a selected row.
  EXPECT_EQ(tabela->selectionModel()->selectedRows().size(), 2);
  EXPECT_TRUE(ok->isEnabled());
  QTest::keyClick(tabela, Qt::Key_Escape);
  EXPECT_FALSE(tela.isVisible());
  EXPECT_EQ(linhasErro(), 0);
}

TEST_F(TelasGravacaoTest, TheConfirmationFollowsEachOutcome) {
  const auto comErros = InsereParaGravar(db(), Pendencias::Erros, kCnpjDeclarante, "ACME LTDA", "202401");
  const auto avisos = InsereParaGravar(db(), Pendencias::SoAvisos, kCnpjDeclarante, "ACME LTDA", "202403");
  // Every write in this test answers Cancelada.
  desfecho = Desfecho::Cancelada;
  // The confirmation is opened directly, with the declaration that has errors first.
  TelaConfirmaGravacao tela(gravacao(), {comErros, avisos});
  MostraAtiva(tela, {700, 500});
  EsperaVerificada(tela);
  EXPECT_EQ(Filho<QLabel>(tela, "Cnpj")->text(), "11.222.333/0001-81");
  EXPECT_EQ(Filho<QLabel>(tela, "Periodo")->text(), "JANEIRO 2024");
  // With errors, Gravar and the drive box are off. Encerrar is on because two declarations are
  // marked.
  EXPECT_FALSE(Filho<QPushButton>(tela, "Gravar")->isEnabled());
  EXPECT_FALSE(Filho<QComboBox>(tela, "Unidade")->isEnabled());
  EXPECT_TRUE(Filho<QPushButton>(tela, "Encerrar")->isEnabled());

  bool relacao = false;
  AoAbrir<TelaRelacaoPendencias> fecha([&](TelaRelacaoPendencias& r) {
    relacao = true;
    r.accept();
  });
  // Pendencias opens the pendency list modally, and the handler accepts it at once.
  QTest::mouseClick(Filho<QPushButton>(tela, "Pendencias"), Qt::LeftButton);
  EXPECT_TRUE(relacao);

  // Escape leaves this one: the next has warnings only.
  QTest::keyClick(&tela, Qt::Key_Escape);
  EsperaVerificada(tela);
  EXPECT_EQ(tela.logica().atual(), avisos);
  EXPECT_TRUE(Filho<QPushButton>(tela, "Gravar")->isEnabled());
  EXPECT_TRUE(Filho<QPushButton>(tela, "Pendencias")->isEnabled());
  EXPECT_TRUE(Filho<QComboBox>(tela, "Unidade")->isEnabled());

  // Cancelled at a drive question: it stays, with its buttons back.
  QTest::mouseClick(Filho<QPushButton>(tela, "Gravar"), Qt::LeftButton);
  Processa();
  EXPECT_EQ(tela.logica().atual(), avisos);
  EXPECT_TRUE(Filho<QPushButton>(tela, "Gravar")->isVisible());
  QTest::mouseClick(Filho<QPushButton>(tela, "Encerrar"), Qt::LeftButton);
  EXPECT_FALSE(tela.isVisible());
  // Only the warnings-only declaration reached the run, and only once.
  EXPECT_EQ(escritas, std::vector<std::int64_t>{avisos});
}

TEST_F(TelasGravacaoTest, AnOpenDeclarationGoesStraightToItsConfirmation) {
  const auto id = InsereParaGravar(db(), Pendencias::Nenhuma);
  // A second declaration exists but is not loaded. Only the loaded one reaches the confirmation,
  // alone, so Encerrar stays off.
  InsereParaGravar(db(), Pendencias::Nenhuma, "33000167000101", "ALFA LTDA");
  ambiente.estado.correntes.declaracao.carrega(*db().first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id}));
  TelaGravarDeclaracao tela(gravacao());
  AoAbrir<TelaConfirmaGravacao> confirma([](TelaConfirmaGravacao& c) {
    EsperaVerificada(c);
    EXPECT_FALSE(Filho<QPushButton>(c, "Encerrar")->isEnabled());
    QTest::mouseClick(Filho<QPushButton>(c, "Cancelar"), Qt::LeftButton);
  });
  // Cancelar on the only declaration ends the flow, and the list screen returns Accepted without
  // any write.
  EXPECT_EQ(tela.exec(), QDialog::Accepted);
  EXPECT_TRUE(escritas.empty());
}

TEST(GravaDeclaracoes, TheOpenDeclarationIsVerifiedAndWrittenUnderTheProgramFolder) {
  CriaAplicacao();
  const auto dir = PastaTemporaria("grava-declaracoes");
  CriaPastaPrograma(dir);
  FakeUserInterface ui;
  MaquinaTeste maquina;
  // Starts the program from the prepared folder with a fake user interface and a test machine.
  auto programa = IniciaPrograma(dir, ui, maquina);
  ASSERT_TRUE(programa);
  const auto id = InsereParaGravar(programa->db, Pendencias::Nenhuma);
  Insere(programa->db, "ERRO", {{"Id_Declaracao", 999}, {"Nu_Mensagem", "000640"}, {"In_Mensagem", "2"}});
  programa->estado.correntes.declaracao.carrega(
      *programa->db.first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id}));

  AoAbrir<TelaConfirmaGravacao> confirma([](TelaConfirmaGravacao& c) {
    EsperaVerificada(c);
    // Alt+G presses Gravar through its shortcut, and the real run and writer do the work.
    QTest::keyClick(&c, Qt::Key_G, Qt::AltModifier);
  });
  GravaDeclaracoes(*programa, nullptr);

  // The command shows exactly one message box, under the command's title.
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].titulo, "Gravar Declaração para Entrega à ZAV");
  // The output goes under "Declaracoes Gravadas" in the program folder, in a subfolder and .dec
  // file that share one name built from the CNPJ, the month and the original type.
  const auto pasta = dir / "Declaracoes Gravadas" / "11222333000181-KORVM38-202403-ORIGI";
  EXPECT_TRUE(std::filesystem::exists(pasta / "11222333000181-KORVM38-202403-ORIGI.dec"));
  // The ERRO row left before the command is gone once it finishes.
  EXPECT_EQ(programa->db.first("SELECT COUNT(*) AS n FROM ERRO")->integer("n"), 0);
}

}  // namespace
}  // namespace korv::teste
