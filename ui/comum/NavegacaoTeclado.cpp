#include "ui/comum/NavegacaoTeclado.h"

#include <QPushButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QWidget>

namespace korv {

void FocusField(QWidget* field) {
  field->setFocus(Qt::OtherFocusReason);
  while (field->focusProxy()) field = field->focusProxy();
  if (auto* line = qobject_cast<QLineEdit*>(field)) line->selectAll();
}

namespace {

// Claims Esc for an open list before any shortcut of the screen below it can
// take the key, so that the list closes and nothing else happens.
class EscapeClosesListFirst : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (key->key() != Qt::Key_Escape || !widget || widget->window()->windowType() != Qt::Popup) return false;
    key->accept();
    return true;
  }
};

}  // namespace

void InstallEscape(QWidget* screen, std::function<void()> cancel) {
  // Once per application.
  auto* app = QCoreApplication::instance();
  const QString name = QStringLiteral("EscapeClosesListFirst");
  if (!app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) {
    auto* filter = new EscapeClosesListFirst(app);
    filter->setObjectName(name);
    app->installEventFilter(filter);
  }
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), screen);
  esc->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(esc, &QShortcut::activated, screen, std::move(cancel));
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
