#pragma once
#include <QDialog>

namespace korv {

// "Sobre": title, release date, what the program does, the agency; the link
// opens the agency's page. Enter or Esc closes it.
class frmSobre : public QDialog {
  Q_OBJECT
 public:
  frmSobre(const QString& paginaAgencia, QWidget* parent);
};

// The opening screen: shown over the main window, it closes by itself after
// a moment, or at once on a click or a key.
class frmAbertura : public QDialog {
  Q_OBJECT
 public:
  explicit frmAbertura(QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent*) override { accept(); }
  void keyPressEvent(QKeyEvent*) override { accept(); }
};

}  // namespace korv
