#pragma once
// The entry panel of the suspension screen: the value and the motive, the
// judicial process block and the deposit block ("Informações do DJE") with
// the deposit's total.
#include "debits/compensacoes/ParteSuspensao.h"
#include "ui/creditos/PainelCredito.h"

class QLineEdit;

namespace korv {

class SuspensaoPainel : public PainelCredito {
  Q_OBJECT
 public:
  SuspensaoPainel(MolduraCredito& moldura, const ParteSuspensao& parte, QWidget* parent = nullptr);
  void espelha() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void mostraDepositante();

  const ParteSuspensao& parte_;
  QLineEdit* depositante_;
  QLineEdit* totalDeposito_;
};

}  // namespace korv
