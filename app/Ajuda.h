#pragma once
// The program's help: one HTML file in the program folder, shown in the
// program's own viewer at a numeric topic (an anchor named by the number).
#include <QDialog>

class QTextBrowser;

namespace korv {

class JanelaAjuda : public QDialog {
  Q_OBJECT
 public:
  JanelaAjuda(const QString& arquivo, QWidget* parent);
  // Topic 0 shows the contents.
  void mostra(int contexto);

 private:
  QString arquivo_;
  QTextBrowser* texto_;
};

}  // namespace korv
