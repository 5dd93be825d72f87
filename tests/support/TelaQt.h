#pragma once
// What the tests of the Qt screens share: one QApplication, a screen shown
// and active so that the focus moves as it does for the user, and its
// widgets found by name.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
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

}  // namespace korv::teste
