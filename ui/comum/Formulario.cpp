#include "ui/comum/Formulario.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace korv {

QFormLayout* NovoFormulario(QWidget* parent) {
  auto* form = new QFormLayout(parent);
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  form->setRowWrapPolicy(QFormLayout::DontWrapRows);
  return form;
}

QLineEdit* CampoMascarado(const QString& mascaraDoPrograma, QWidget* parent) {
  auto* campo = new QLineEdit(parent);
  QString mascara = mascaraDoPrograma;
  mascara.replace('@', '9');
  campo->setInputMask(mascara + ";_");
  const int largura = campo->fontMetrics().horizontalAdvance(QString(mascaraDoPrograma.size() + 2, '0'));
  campo->setMinimumWidth(largura);
  campo->setMaximumWidth(largura + 24);
  return campo;
}

QString Digitos(const QLineEdit* campo) {
  QString out;
  for (const QChar c : campo->text())
    if (c.isDigit()) out.append(c);
  return out;
}

QDialogButtonBox* BotoesPadrao(QWidget* parent, bool ajuda) {
  auto* botoes = new QDialogButtonBox(parent);
  botoes->addButton(QString::fromUtf8("&OK"), QDialogButtonBox::AcceptRole);
  botoes->addButton(QString::fromUtf8("&Cancelar"), QDialogButtonBox::RejectRole);
  if (ajuda) botoes->addButton(QString::fromUtf8("&Ajuda"), QDialogButtonBox::HelpRole);
  return botoes;
}

}  // namespace korv
