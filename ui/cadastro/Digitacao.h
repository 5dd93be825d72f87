#pragma once
// The keyboard of a text field of the registration screens: each typed
// character passes the screen's filter (which may drop or change it),
// Shift+Insert is ignored, and Ctrl+V first stores the pending edit, then
// pastes what the filter lets through.
#include <QObject>
#include <functional>

class QLineEdit;

namespace korv {

class Digitacao : public QObject {
  Q_OBJECT
 public:
  // The code (Windows-1252) to insert for a typed code, 0 to drop it.
  using Filtro = std::function<int(int codigo)>;
  static void Instala(QLineEdit* campo, Filtro filtro, std::function<void()> antesDeColar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Digitacao(QLineEdit* campo, Filtro filtro, std::function<void()> antesDeColar);
  QString filtrado(const QString& texto) const;

  QLineEdit* campo_;
  Filtro filtro_;
  std::function<void()> antesDeColar_;
};

}  // namespace korv
