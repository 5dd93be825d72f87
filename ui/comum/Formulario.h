#pragma once
// The look shared by the data screens: labels right-aligned beside their
// fields, masked fields that show the CNPJ, CPF and CEP formats, and the
// standard row of buttons.
#include <QString>

class QDialogButtonBox;
class QFormLayout;
class QLineEdit;
class QWidget;

namespace korv {

QFormLayout* NovoFormulario(QWidget* parent = nullptr);

// A field that shows its mask while typing ("@" in the program's masks
// becomes a digit place); text() of the field is read through Digitos().
QLineEdit* CampoMascarado(const QString& mascaraDoPrograma, QWidget* parent = nullptr);
QString Digitos(const QLineEdit* campo);

// "&OK", "&Cancelar" and, when `ajuda`, "&Ajuda", in the program's order.
QDialogButtonBox* BotoesPadrao(QWidget* parent, bool ajuda = true);

}  // namespace korv
