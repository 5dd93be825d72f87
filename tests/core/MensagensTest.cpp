/*
 * Tests how message texts are built and shown. PreencheParametros replaces numbered markers.
 * Mensagens looks codes up in CB_MENSAGENS, and MostraMensagem wraps the box with navigation
 * events that depend on the interaction mode, the permission flag and the caller's mode. TrataErro
 * maps run-time error numbers to a message code, a box style and a return value. The messages are
 * seeded into a test database, and FakeUserInterface records boxes and events and replies from its
 * respostas queue.
 */
#include <gtest/gtest.h>

#include "core/mensagens/Mensagens.h"
#include "core/mensagens/TrataErro.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FakeUserInterface.h"

namespace korv {
namespace {

using teste::BancoTeste;
using teste::FakeUserInterface;

// A double marker "##" becomes a CRLF line break, and markers are numbered from #1.
TEST(PreencheParametros, ReplacesMarkersInOrderAndBreaksLines) {
  struct Case {
    const char* texto;
    std::vector<std::string> parametros;
    const char* esperado;
  } cases[] = {
      {"De #1 para #2.##Fim", {"A", "B"}, "De A para B.\r\nFim"},
      {"#1 e #1", {"X"}, "X e X"},                    // every occurrence of the marker
      {"#1 #2 #3", {"a", "", "c"}, "a  c"},           // an empty parameter still counts
      {"#2 #1", {"um"}, "#2 um"},                     // markers without a parameter stay
      {"#1", {"#1"}, "#1"},                           // a parameter holding a marker is not expanded again
      {"sem marcas", {"x"}, "sem marcas"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(PreencheParametros(c.texto, c.parametros), c.esperado);
  }
}

class MensagensTest : public ::testing::Test {
 protected:
  // Seeds two messages: 123456 takes one parameter and has a line break, and 654321 is a yes/no
  // question about the receipt.
  void SetUp() override {
    b.db().execute("INSERT OR REPLACE INTO CB_MENSAGENS VALUES ('123456', '2', 'Valor #1 inválido.##Corrija.')");
    b.db().execute("INSERT OR REPLACE INTO CB_MENSAGENS VALUES ('654321', '1', 'Deseja imprimir o recibo agora?')");
  }
  BancoTeste b;
  FakeUserInterface ui;
  // m is declared after b and ui, so both already exist when it is constructed.
  Mensagens m{b.db(), ui};
};

// An unknown code gives a fallback text that names the code. Looking up or building a text never
// shows a box.
TEST_F(MensagensTest, MissingCodeFallsBackToANamedText) {
  EXPECT_EQ(m.ObtemMensagem("000001"), "**** Mensagem não disponível **** \r\n Código: 000001");
  EXPECT_EQ(m.MontaMensagem("123456", {"10"}), "Valor 10 inválido.\r\nCorrija.");
  EXPECT_TRUE(ui.caixas.empty());
}

// With no mode set, the box is wrapped in disable and enable events and followed by a counts
// refresh. The style is passed through, the title falls back to "KORV Mensal 3.8", and the queued
// answer is returned.
TEST_F(MensagensTest, EditModeLocksNavigationAroundTheBoxAndRefreshesCounts) {
  ui.respostas.push_back(resposta::kYes);
  EXPECT_EQ(m.MostraMensagem("123456", 36, {}, {"10"}), resposta::kYes);
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].texto, "Valor 10 inválido.\r\nCorrija.");
  EXPECT_EQ(ui.caixas[0].estilo, 36);
  EXPECT_EQ(ui.caixas[0].titulo, "KORV Mensal 3.8");
  EXPECT_EQ(ui.eventos, (std::vector<std::string>{"desabilita", "caixa", "habilita", "contadores"}));
}

// With "GRID" the sequence still ends with the counts refresh. With "FORM" navigation is disabled
// and never enabled again.
TEST_F(MensagensTest, NavigationStaysLockedForCallersThatPassTheirOwnMode) {
  m.MostraMensagem("123456", 16, {}, {}, "GRID");
  EXPECT_EQ(ui.eventos.back(), "contadores");
  ui.eventos.clear();
  m.MostraMensagem("123456", 16, {}, {}, "FORM");
  EXPECT_EQ(ui.eventos, (std::vector<std::string>{"desabilita", "caixa"}));
  EXPECT_EQ(ui.caixas.size(), 2u);
}

TEST_F(MensagensTest, WithoutPermissionNothingIsShownAndTheAnswerIsZero) {
  m.setPermiteMensagem(false);
  EXPECT_EQ(m.MostraMensagem("123456", 16), 0);
  EXPECT_TRUE(ui.caixas.empty());
}

// Menu mode shows only the box and uses the given title.
TEST_F(MensagensTest, MenuModeShowsThePlainBox) {
  m.setModoInteracao(ModoInteracao::Menu);
  m.MostraMensagem("123456", 16, "Título da tela");
  EXPECT_EQ(ui.eventos, std::vector<std::string>{"caixa"});
  EXPECT_EQ(ui.caixas[0].titulo, "Título da tela");
}

// Answering yes to the receipt question shows a second box and returns No instead of Yes.
TEST_F(MensagensTest, PrintingTheReceiptFromTheQuestionIsNotAvailable) {
  ui.respostas.push_back(resposta::kYes);
  EXPECT_EQ(m.MostraMensagem("654321", 36), resposta::kNo);
  ASSERT_EQ(ui.caixas.size(), 2u);
  EXPECT_EQ(ui.caixas[1].texto, "Impressão não disponível");
}

// One case per error: the run-time number, the removable-medium flag, the queued answer, and the
// expected code, style and return value.
struct ErroCase {
  int numero;
  bool removivel;
  int resposta;  // the user's answer, when asked
  const char* codigo;
  int estilo;
  int retorno;
};

// Most codes are "99" followed by the four-digit number. Error 70 on a hard disk, 62, 76 and 419
// map to other codes. Only 76 fills in the description as its parameter, and no raw "#1" may
// remain in any box.
TEST_F(MensagensTest, RunTimeErrorsBecomeTheirMessages) {
  const ErroCase cases[] = {
      {53, false, 1, "990053", 16, resposta::kNo},
      {55, false, 1, "990055", 16, resposta::kNo},
      {3163, false, 1, "993163", 16, resposta::kNo},
      {52, false, resposta::kRetry, "990052", 37, resposta::kRetry},
      {71, false, resposta::kCancel, "990071", 37, resposta::kCancel},
      {61, false, resposta::kRetry, "990061", 21, resposta::kRetry},
      {1000, false, resposta::kCancel, "991000", 21, resposta::kCancel},
      {70, false, resposta::kRetry, "991070", 21, resposta::kRetry},  // hard disk: third digit "1"
      {70, true, resposta::kCancel, "990070", 21, resposta::kCancel},  // removable medium: plain code
      {62, false, 1, "999993", 16, 1},
      {75, false, resposta::kRetry, "990075", 37, resposta::kRetry},
      {76, false, 1, "000120", 16, 1},
      {419, false, 1, "990075", 16, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numero);
    ui.caixas.clear();
    ui.respostas = {c.resposta};
    EXPECT_EQ(TrataErro(m, c.numero, "descrição", c.removivel), c.retorno);
    ASSERT_EQ(ui.caixas.size(), 1u);
    EXPECT_EQ(ui.caixas[0].texto, c.numero == 76 ? m.MontaMensagem(c.codigo, {"descrição"}) : m.ObtemMensagem(c.codigo));
    EXPECT_EQ(ui.caixas[0].texto.find("#1"), std::string::npos);
    EXPECT_EQ(ui.caixas[0].estilo, c.estilo);
  }
}

// The library name is the description from its first colon onward, colon included. Without a colon
// it becomes "DLL". Both calls return No.
TEST_F(MensagensTest, LibraryErrorNamesTheLibraryFromTheDescription) {
  b.db().execute("INSERT OR REPLACE INTO CB_MENSAGENS VALUES ('990048', '3', 'Biblioteca [#1]')");
  EXPECT_EQ(TrataErro(m, 48, "Erro ao carregar: libx.so", false), resposta::kNo);
  EXPECT_EQ(TrataErro(m, 48, "sem dois pontos", false), resposta::kNo);
  ASSERT_EQ(ui.caixas.size(), 2u);
  EXPECT_EQ(ui.caixas[0].texto, "Biblioteca [: libx.so]");
  EXPECT_EQ(ui.caixas[1].texto, "Biblioteca [DLL]");
}

// An unknown number shows "description - number" and returns 2002. Number 0 returns 2002 without
// showing a box.
TEST_F(MensagensTest, UnknownErrorsShowTheirDescriptionAndZeroShowsNothing) {
  EXPECT_EQ(TrataErro(m, 9, "Subscrito fora do intervalo", false), 2002);
  ASSERT_EQ(ui.caixas.size(), 1u);
  EXPECT_EQ(ui.caixas[0].texto, "Subscrito fora do intervalo - 9");
  EXPECT_EQ(TrataErro(m, 0, "", false), 2002);
  EXPECT_EQ(ui.caixas.size(), 1u);
}

}  // namespace
}  // namespace korv
