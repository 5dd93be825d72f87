#pragma once
// What the tests of the Qt screens share: one QApplication, a screen shown
// and active so that the focus moves as it does for the user, and its
// widgets found by name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSize>
#include <QTest>
#include <QWidget>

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

// Lets the focus the screen asked for arrive, and an access key's animated
// click happen.
inline void Processa(int ms = 0) {
  if (ms) QTest::qWait(ms);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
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

}  // namespace korv::teste
