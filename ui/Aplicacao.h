#pragma once
// The program's application object: a failure that escapes a command ends
// that command, never the program, and reaches the user in a box.
#include <QApplication>

namespace korv {

class Aplicacao : public QApplication {
  Q_OBJECT
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace korv
