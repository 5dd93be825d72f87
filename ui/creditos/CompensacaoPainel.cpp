#include "ui/creditos/CompensacaoPainel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "ui/comum/Formulario.h"
#include "ui/comum/QtText.h"

namespace korv {

namespace {

}  // namespace

CompensacaoPainel::CompensacaoPainel(MolduraCredito& moldura, const ParteCompensacao& parte, const char* rotuloValor,
                                     std::optional<std::size_t> origem, QWidget* parent)
    : PainelCredito(moldura, parent),
      parte_(parte),
      digitos_(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this)) {
  auto* form = NovoFormulario(this);
  form->setContentsMargins(0, 0, 0, 0);
  if (origem) form->addRow(Q("Tipo de Crédito:"), lista(*origem, "Origem"));
  form->addRow(Q("Tipo do Processo:"), lista(parte.campoTipo(), "Tipo"));
  form->addRow(Q("Número do Processo:"), texto(parte.campoNumero(), "Numero"));
  form->addRow(Q(rotuloValor), valor(parte.campoValor(), "Valor"));
}

void CompensacaoPainel::espelha() {
  const auto& registro = moldura_.exibido();
  const std::size_t numero = parte_.campoNumero();
  mudaMascara(numero, parte_.mascaraNumero(registro, moldura_.editando()));
  // Without a mask: digits only, as many as the type takes.
  auto* linha = static_cast<QLineEdit*>(widgets().at(numero));
  const bool livre = linha->inputMask().isEmpty();
  linha->setValidator(livre ? digitos_ : nullptr);
  const std::size_t digitos = parte_.digitosNumero(registro);
  if (livre) linha->setMaxLength(static_cast<int>(moldura_.editando() && digitos ? digitos : 24));
  PainelCredito::espelha();
}

}  // namespace korv
