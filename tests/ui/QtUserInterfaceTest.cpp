/*
 * Checks that showMessage maps each numeric style to the expected Portuguese buttons and icon,
 * returns the number of the button pressed, and turns \r\n into \n. Before each call a Clique is
 * armed: its zero-delay timer fires inside the box's modal loop, records the text, icon and button
 * labels, and clicks the button whose text matches.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "ui/QtUserInterface.h"

namespace korv {
namespace {

// Presses the button with `texto` on the box that is about to open and
// remembers what the box showed.
struct Clique {
  QString texto;
  QStringList botoes;
  QString mensagem;
  QMessageBox::Icon icone = QMessageBox::NoIcon;
  void agenda() {
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      mensagem = box->text();
      icone = box->icon();
      for (auto* b : box->buttons()) botoes << b->text();
      for (auto* b : box->buttons())
        if (b->text() == texto) b->click();
    });
  }
};

TEST(QtUserInterface, AnswersTheStandardNumbersWithPortugueseButtons) {
  int argc = 1;
  char nome[] = "teste";
  char* argv[] = {nome};
  // The test builds its own application; argc is passed by reference, so it must outlive the
  // application.
  QApplication app(argc, argv);
  QtUserInterface ui;

  struct Case {
    int estilo;
    const char* botao;
    int resposta;
    QStringList botoes;
    QMessageBox::Icon icone;
  } cases[] = {
      {36, "&Não", resposta::kNo, {"&Sim", "&Não"}, QMessageBox::Question},
      {36, "&Sim", resposta::kYes, {"&Sim", "&Não"}, QMessageBox::Question},
      {21, "&Repetir", resposta::kRetry, {"&Repetir", "&Cancelar"}, QMessageBox::Critical},
      {37, "&Cancelar", resposta::kCancel, {"&Repetir", "&Cancelar"}, QMessageBox::Question},
      {64, "OK", resposta::kOk, {"OK"}, QMessageBox::Information},
      {3 + 48, "&Cancelar", resposta::kCancel, {"&Sim", "&Não", "&Cancelar"}, QMessageBox::Warning},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.estilo);
    Clique clique{QString::fromUtf8(c.botao), {}, {}};
    clique.agenda();
    EXPECT_EQ(ui.showMessage("Linha 1\r\nLinha 2", c.estilo, "KORV Mensal 3.8"), c.resposta);
    QStringList esperados;
    for (const auto& b : c.botoes) esperados << QString::fromUtf8(b.toUtf8());
    std::sort(esperados.begin(), esperados.end());
    // Both lists are sorted, so the check ignores the order in which the box lays out its buttons.
    std::sort(clique.botoes.begin(), clique.botoes.end());
    EXPECT_EQ(clique.botoes, esperados);
    EXPECT_EQ(clique.mensagem, "Linha 1\nLinha 2");
    EXPECT_EQ(clique.icone, c.icone);
  }
}

}  // namespace
}  // namespace korv
