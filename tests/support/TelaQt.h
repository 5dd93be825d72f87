#pragma once
// What the tests of the Qt screens share: one QApplication, a screen shown
// and active so that the focus moves as it does for the user, its widgets
// found by name, and the columns of a grid that do not show whole.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QSize>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

namespace korv::teste {

inline void CriaAplicacao() {
  static int argc = 1;
  static char nome[] = "teste";
  static char* argv[] = {nome};
  if (!QApplication::instance()) new QApplication(argc, argv);
}

inline void Ativa(QWidget& tela, QSize tamanho) {
  tela.resize(tamanho);
  tela.show();
  tela.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
}

// Active, with the focus on the screen itself until it moves it.
inline void MostraAtiva(QWidget& tela, QSize tamanho = {900, 700}) {
  Ativa(tela, tamanho);
  tela.setFocus();
}

// Lets the focus the screen asked for arrive.
inline void Processa() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Alt + an access key: the button it hits animates its click, which lands
// when the button comes up again.
inline void AtalhoAlt(Qt::Key tecla) {
  const QPointer<QWidget> janela = QApplication::activeWindow();
  QTest::keyClick(QApplication::focusWidget(), tecla, Qt::AltModifier);
  const auto solto = [&janela] {
    if (!janela) return true;
    const auto botoes = janela->findChildren<QAbstractButton*>();
    return std::none_of(botoes.begin(), botoes.end(), [](QAbstractButton* b) { return b->isDown(); });
  };
  EXPECT_TRUE(QTest::qWaitFor(solto));
  Processa();
}

template <class T>
T* Filho(QWidget& tela, const char* nome) {
  auto* w = tela.findChild<T*>(QString::fromUtf8(nome));
  EXPECT_NE(w, nullptr) << nome;
  return w;
}

inline QString NomeDoFoco() {
  return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// The work area a screen gets in the main window maximized on a 1366x768
// display, beside the navigation tree.
inline constexpr QSize kAreaDeTrabalho{1020, 650};

// The titles of the columns of `grade` that its viewport does not show whole:
// cut by its right edge, or narrower than their title or their widest cell.
inline std::vector<std::string> ColunasCortadas(const QTableView& grade) {
  std::vector<std::string> cortadas;
  const auto* cabecalho = grade.horizontalHeader();
  for (int c = 0; c < cabecalho->count(); ++c) {
    if (cabecalho->isSectionHidden(c)) continue;
    const int largura = cabecalho->sectionSize(c);
    const int fim = cabecalho->sectionViewportPosition(c) + largura;
    bool estreita = largura < cabecalho->sectionSizeHint(c);
    for (int r = 0; r < grade.model()->rowCount(); ++r)
      estreita |= largura < grade.sizeHintForIndex(grade.model()->index(r, c)).width();
    if (fim > grade.viewport()->width() || estreita)
      cortadas.push_back(grade.model()->headerData(c, Qt::Horizontal).toString().simplified().toStdString());
  }
  return cortadas;
}

}  // namespace korv::teste
