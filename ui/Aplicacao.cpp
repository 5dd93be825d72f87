#include "ui/Aplicacao.h"

#include "ui/QtUserInterface.h"
#include "ui/comum/UserEvent.h"

namespace korv {

bool Aplicacao::notify(QObject* receiver, QEvent* event) {
  bool tratado = false;
  QtUserInterface ui;
  RunReportingFailure(ui, [&] { tratado = QApplication::notify(receiver, event); });
  return tratado;
}

}  // namespace korv
