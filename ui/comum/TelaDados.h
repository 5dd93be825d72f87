#pragma once
// A data screen that the main window opens in its work area: the main
// window asks it to commit the edit in progress before a command runs, and
// for its help topic.
#include <QWidget>

namespace korv {

class TelaDados : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  // Validates and stores the field being edited, as leaving it would. False
  // when the field's check refused the value (the focus stays on it).
  virtual bool commitPendingEdit() = 0;
  // The screen's topic in the program's help.
  virtual int helpContext() const = 0;
  // True while a list is including or altering a row.
  virtual bool editing() const { return false; }

 signals:
  // The current debit, the debits of a group or the identification of the
  // declaration changed: the main window refreshes its tree and panel.
  void navegacaoMudou();
  // Including or altering started (true) or ended (false): the main window
  // locks or frees its commands and the tree.
  void edicaoMudou(bool editando);
};

}  // namespace korv
