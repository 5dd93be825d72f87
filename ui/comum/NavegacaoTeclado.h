#pragma once
// Entry that flows from the keyboard: in a data screen Enter moves to the
// next field (and presses a focused button), as Tab does; Esc is left to the
// screen (its "&Cancelar").
#include <QObject>
#include <functional>

class QWidget;

namespace korv {

// Puts the focus on a field as a screen's rule sends it there; typing then
// replaces what a text field holds, as when it is entered with Tab.
void FocusField(QWidget* field);

// Esc anywhere in `screen` runs `cancel`; while a drop-down's list is open,
// Esc closes only the list.
void InstallEscape(QWidget* screen, std::function<void()> cancel);

class EnterMovesFocus : public QObject {
  Q_OBJECT
 public:
  // Installs itself on every child of `screen`, present and future.
  static void Install(QWidget* screen);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit EnterMovesFocus(QObject* parent) : QObject(parent) {}
};

}  // namespace korv
