#pragma once
// The entry panel of the payment and the deduction screens: the DARF's
// identification on the left, its amounts and its total on the right.
#include "debits/creditos/ParteDarf.h"
#include "ui/creditos/PainelCredito.h"

class QLineEdit;

namespace korv {

class PainelDarf : public PainelCredito {
  Q_OBJECT
 public:
  PainelDarf(MolduraCredito& moldura, const ParteDarf& parte, QWidget* parent = nullptr);
  void espelha() override;

 private:
  const ParteDarf& parte_;
  QLineEdit* totalDarf_;
};

}  // namespace korv
