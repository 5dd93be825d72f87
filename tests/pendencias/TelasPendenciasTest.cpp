// The progress window of a verification and the pendency list, each on its
// own: what they show, and how the user stops the one and closes the other.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "tests/support/AmbienteTeste.h"
#include "tests/support/TelaQt.h"
#include "ui/pendencias/JanelaVerificacao.h"
#include "ui/pendencias/TelaRelacaoPendencias.h"

namespace korv {
namespace {

using Estado = ResultadoVerificacao::Estado;

class JanelaVerificacaoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { teste::CriaAplicacao(); }
};

TEST_F(JanelaVerificacaoTest, StartsTheRunWhenShownAndClosesWithItsResult) {
  std::vector<int> barra;
  bool visivel = false;
  JanelaVerificacao* janela = nullptr;
  JanelaVerificacao j([&](ProgressoVerificacao& progresso) {
    visivel = janela->isVisible();
    for (int p : {10, 50, 100}) {
      progresso.avanca(p);
      barra.push_back(janela->findChild<QProgressBar*>("ProEscala")->value());
    }
    return ResultadoVerificacao{Estado::Verificada, 2, 3, 5};
  });
  janela = &j;
  EXPECT_FALSE(j.windowFlags() & Qt::WindowCloseButtonHint);
  ASSERT_NE(j.findChild<QGroupBox*>(), nullptr);
  EXPECT_EQ(j.findChild<QGroupBox*>()->title(), QString::fromUtf8("Verificando Pendências da Declaração"));
  j.exec();
  EXPECT_TRUE(visivel);
  EXPECT_EQ(barra, (std::vector<int>{10, 50, 100}));
  EXPECT_FALSE(j.isVisible());
  const auto r = j.resultado();
  EXPECT_EQ(r.estado, Estado::Verificada);
  EXPECT_EQ(r.erros, 2);
  EXPECT_EQ(r.avisos, 3);
  EXPECT_EQ(r.linhas, 5);
}

TEST_F(JanelaVerificacaoTest, TheUserStopsARunThatOnlyAsksWhetherItWasCancelled) {
  const std::vector<std::pair<const char*, std::function<void(JanelaVerificacao&)>>> modos{
      {"Cancelar", [](JanelaVerificacao& j) { j.findChild<QPushButton*>("Cancelar")->click(); }},
      {"Esc", [](JanelaVerificacao& j) { QTest::keyClick(&j, Qt::Key_Escape); }},
      {"fechar pelo sistema",
       [](JanelaVerificacao& j) {
         QCloseEvent fechar;
         QApplication::sendEvent(&j, &fechar);
         EXPECT_FALSE(fechar.isAccepted());
       }},
  };
  for (const auto& [nome, pede] : modos) {
    SCOPED_TRACE(nome);
    bool visivelAoCancelar = false;
    JanelaVerificacao* janela = nullptr;
    JanelaVerificacao j([&](ProgressoVerificacao& progresso) {
      progresso.avanca(10);
      // The request arrives while the run is busy and never calls avanca.
      QTimer::singleShot(0, janela, [&] { pede(*janela); });
      // Bounded so that a request never seen fails instead of hanging.
      QDeadlineTimer limite(10000);
      bool cancelado = false;
      while (!(cancelado = progresso.cancelado()) && !limite.hasExpired()) {
      }
      visivelAoCancelar = janela->isVisible();
      return ResultadoVerificacao{cancelado ? Estado::Cancelada : Estado::Verificada};
    });
    janela = &j;
    j.exec();
    EXPECT_TRUE(visivelAoCancelar);
    EXPECT_EQ(j.resultado().estado, Estado::Cancelada);
  }
}

TEST_F(JanelaVerificacaoTest, AFailingRunClosesTheWindowAndHandsTheFailureOver) {
  JanelaVerificacao j([](ProgressoVerificacao& progresso) -> ResultadoVerificacao {
    progresso.avanca(10);
    throw ErroBanco(8, "attempt to write a readonly database");
  });
  j.exec();
  EXPECT_FALSE(j.isVisible());
  EXPECT_THROW(j.resultado(), ErroBanco);
}

class TelaRelacaoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { teste::CriaAplicacao(); }
  TelaRelacaoTest() : id(ambiente.insereDeclaracao("202403", teste::kCnpjDeclarante)) {
    pendencia("01", "04", "Cadastro", "02", "Dados Cadastrais do Estabelecimento Matriz", "000640", "2",
              "Logradouro não informado.", "");
    pendencia("02", "09", "Débitos/Créditos", "11", "Pagamento", "001500", "1", "Valor pago maior.",
              "DARF  PA 31/03/2024 Vr. 1.000,00");
  }
  void pendencia(const char* area, const char* formato, const char* pasta, const char* ficha, const char* nomeFicha,
                 const char* codigo, const char* tipo, const char* texto, const char* credito) {
    const bool debito = std::string(area) == "02";
    teste::Insere(ambiente.db(), "ERRO",
                  {{"Id_Declaracao", id},
                   {"Nu_Botao", area},
                   {"No_Pasta", pasta},
                   {"Nu_Ficha", ficha},
                   {"NO_FICHA", nomeFicha},
                   {"Nu_Mensagem", codigo},
                   {"In_Mensagem", tipo},
                   {"No_Mensagem", texto},
                   {"In_Grupo_Tributo", debito ? "03" : "00"},
                   {"Co_Grupo_Tributo", debito ? "IPI" : ""},
                   {"Co_Receita", debito ? "523901" : ""},
                   {"No_Pa", debito ? "Março / 2024" : ""},
                   {"Nu_CNPJ_Estabelecimento", debito ? "000181" : ""},
                   {"NO_CREDITO", credito},
                   {"In_Tipo_Formato_Mensagem", formato}});
  }
  QString rotulo(QWidget& tela, const char* nome) { return teste::Filho<QLabel>(tela, nome)->text(); }

  teste::AmbienteTeste ambiente;
  std::int64_t id;
};

TEST_F(TelaRelacaoTest, ShowsTheHeaderTheLegendsAndOneRowPerPendency) {
  const RelacaoPendencias relacao(ambiente.db(), id);
  TelaRelacaoPendencias tela(relacao, [](QWidget*) {});
  teste::Ativa(tela, {1040, 640});
  EXPECT_EQ(tela.windowTitle(), QString::fromUtf8("Relação de Pendências"));
  EXPECT_TRUE(tela.isModal());
  EXPECT_EQ(rotulo(tela, "Cnpj"), "11.222.333/0001-81");
  EXPECT_EQ(rotulo(tela, "MesAno"), "03 / 2024");
  EXPECT_EQ(rotulo(tela, "Situacao"), "Normal");
  EXPECT_EQ(rotulo(tela, "Avisos"), "1 - Avisos");
  EXPECT_EQ(rotulo(tela, "Erros"), "1 - Erros");
  EXPECT_EQ(rotulo(tela, "LegendaErro"), QString::fromUtf8("ERRO  >>>  IMPEDE a gravação da declaração."));
  EXPECT_TRUE(rotulo(tela, "LegendaAviso").startsWith(QString::fromUtf8("AVISO >>>  NÃO IMPEDE")));

  auto* grade = teste::Filho<QTableWidget>(tela, "Pendencias");
  ASSERT_EQ(grade->columnCount(), 3);
  QStringList titulos;
  for (int c = 0; c < 3; ++c) titulos << grade->horizontalHeaderItem(c)->text();
  EXPECT_EQ(titulos, QStringList({"Nome da Ficha", QString::fromUtf8("Definição"), QString::fromUtf8("Descrição")}));
  ASSERT_EQ(grade->rowCount(), 2);
  EXPECT_EQ(grade->item(0, 1)->text(), "ERRO");
  EXPECT_EQ(grade->item(1, 0)->text(),
            QString::fromUtf8("Débitos/Créditos\nPagamento\nIPI  :0001-81  5239-01  Março / 2024"));
  EXPECT_EQ(grade->item(1, 1)->text(), "AVISO");
  EXPECT_EQ(grade->item(1, 2)->text(), QString::fromUtf8("Valor pago maior.\nDARF  PA 31/03/2024\nVr. 1.000,00"));
  // Every line of a row is readable: the three-line row is about three times as tall.
  EXPECT_GE(grade->rowHeight(1), 3 * grade->fontMetrics().lineSpacing());
  EXPECT_EQ(QApplication::focusWidget(), grade);
}

TEST_F(TelaRelacaoTest, ImprimirPrintsOverTheListAndFecharCloses) {
  const RelacaoPendencias relacao(ambiente.db(), id);
  QWidget* impressaSobre = nullptr;
  TelaRelacaoPendencias tela(relacao, [&](QWidget* janela) { impressaSobre = janela; });
  teste::Ativa(tela, {1040, 640});
  teste::AtalhoAlt(Qt::Key_I);
  EXPECT_EQ(impressaSobre, &tela);
  EXPECT_TRUE(tela.isVisible());
  teste::AtalhoAlt(Qt::Key_F);
  EXPECT_FALSE(tela.isVisible());
}

TEST_F(TelaRelacaoTest, FitsTheScreenWithItsColumnsWhole) {
  const RelacaoPendencias relacao(ambiente.db(), id);
  TelaRelacaoPendencias tela(relacao, [](QWidget*) {});
  tela.show();
  EXPECT_LE(tela.width(), 1366);
  EXPECT_LE(tela.height(), 768 - 60);
  auto* grade = teste::Filho<QTableWidget>(tela, "Pendencias");
  // The description wraps in what is left; the other two show whole.
  auto cortadas = teste::ColunasCortadas(*grade);
  std::erase(cortadas, std::string("Descrição"));
  EXPECT_TRUE(cortadas.empty()) << cortadas.front();
}

}  // namespace
}  // namespace korv
