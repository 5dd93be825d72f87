#pragma once
// A balance statement on screen: its title, a row per line (caption and
// amount, or a field in place of one amount) and its texts below.
#include <QWidget>
#include <string>
#include <vector>

#include "debits/demonstrativos/Demonstrativo.h"

class QLabel;

namespace korv {

class PainelDemonstrativo : public QWidget {
  Q_OBJECT
 public:
  // `campo`, when given, stands in the amount of the line captioned `rotuloCampo`.
  explicit PainelDemonstrativo(const Demonstrativo& demonstrativo, QWidget* parent = nullptr,
                               const std::string& rotuloCampo = {}, QWidget* campo = nullptr);
  // The same lines with new captions, amounts and texts.
  void mostra(const Demonstrativo& demonstrativo);

 private:
  QLabel* titulo_ = nullptr;
  std::vector<QLabel*> rotulos_;
  std::vector<QLabel*> valores_;  // nullptr where the field stands
  QLabel* textos_ = nullptr;
};

}  // namespace korv
