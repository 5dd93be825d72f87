#pragma once
// The main window: a multiple-document area that the screens open in.
#include <QMainWindow>

class QLabel;
class QMdiArea;

namespace korv {

struct Programa;

class MDIKorv : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIKorv(Programa& programa);

  void setNavigationEnabled(bool enabled);
  void refreshCounts();

 private:
  Programa& programa_;
  QMdiArea* area_;
  QLabel* situacao_;
};

}  // namespace korv
