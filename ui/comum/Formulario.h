#pragma once
// The look shared by the data screens: the bold title, labels right-aligned
// beside their fields, masked fields that show the CNPJ, CPF and CEP
// formats, the grid of a list screen and the standard rows of buttons.
#include <QString>
#include <string>
#include <vector>

class QDialogButtonBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace korv {

// The screen's title in bold (object name "Titulo").
QLabel* TituloTela(const QString& texto, QWidget* parent);

QFormLayout* NovoFormulario(QWidget* parent = nullptr);

// The grid of a list screen: whole rows chosen one at a time, read only,
// columns fitted to their contents and the last one stretched.
QTableWidget* GradeLista(const std::vector<std::string>& titulos, const char* nome, QWidget* parent);

// Incluir / Excluir / OK / Cancelar of a list screen, right-aligned in
// `linha`; none is a default button, so Enter moves through the fields.
struct BotoesLista {
  QPushButton* incluir;
  QPushButton* excluir;
  QPushButton* ok;
  QPushButton* cancelar;
  QHBoxLayout* linha;
};
BotoesLista NovosBotoesLista(QWidget* parent);

// A field that shows its mask while typing ("@" in the program's masks
// becomes a digit place); text() of the field is read through Digitos().
QLineEdit* CampoMascarado(const QString& mascaraDoPrograma, QWidget* parent = nullptr);
QString Digitos(const QLineEdit* campo);

// "&OK", "&Cancelar" and, when `ajuda`, "&Ajuda", in the program's order.
QDialogButtonBox* BotoesPadrao(QWidget* parent, bool ajuda = true);

}  // namespace korv
