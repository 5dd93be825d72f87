#pragma once
// The entry panel of the two compensation screens: the credit's origin
// (compensation without DARF only), the process type, its number with the
// mask the type or the stored number calls for, and the value.
#include "debits/compensacoes/ParteCompensacao.h"
#include "ui/creditos/PainelCredito.h"

class QValidator;

namespace korv {

class CompensacaoPainel : public PainelCredito {
  Q_OBJECT
 public:
  // `origem`: the part's origin field, when it has one.
  CompensacaoPainel(MolduraCredito& moldura, const ParteCompensacao& parte, const char* rotuloValor,
                    std::optional<std::size_t> origem, QWidget* parent = nullptr);
  void espelha() override;

 private:
  const ParteCompensacao& parte_;
  // Digits only, while the number has no mask.
  QValidator* digitos_;
};

}  // namespace korv
