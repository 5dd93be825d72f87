#include "ui/comum/NavegacaoTeclado.h"

#include <QPushButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace korv {

void FocusField(QWidget* field) {
  field->setFocus(Qt::OtherFocusReason);
  while (field->focusProxy()) field = field->focusProxy();
  if (auto* line = qobject_cast<QLineEdit*>(field)) line->selectAll();
}

void EnterMovesFocus::Install(QWidget* screen) {
  auto* filter = new EnterMovesFocus(screen);
  screen->installEventFilter(filter);
  for (auto* child : screen->findChildren<QWidget*>()) child->installEventFilter(filter);
}

bool EnterMovesFocus::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildAdded) {
    if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) w->installEventFilter(this);
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  // A push button is pressed; check boxes and the rest move on.
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->click();
    return true;
  }
  // Multi-line texts and lists keep their own Enter.
  if (qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
      qobject_cast<QAbstractItemView*>(widget))
    return false;
  if (auto* janela = widget->window()) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(janela, &tab);
  }
  return true;
}

}  // namespace korv
