#pragma once
// What the tests of the registration views share: one QApplication, a
// screen shown and active so that the focus moves as it does for the user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace korv::teste {

inline void CriaAplicacao() {
  static int argc = 1;
  static char nome[] = "teste";
  static char* argv[] = {nome};
  if (!QApplication::instance()) new QApplication(argc, argv);
}

inline void MostraAtiva(QWidget& tela) {
  tela.resize(900, 700);
  tela.show();
  tela.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
  tela.setFocus();
}

// Lets the focus the screen asked for arrive.
inline void Processa() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

template <class T>
T* Filho(QWidget& tela, const char* nome) {
  auto* w = tela.findChild<T*>(QString::fromUtf8(nome));
  EXPECT_NE(w, nullptr) << nome;
  return w;
}

}  // namespace korv::teste
