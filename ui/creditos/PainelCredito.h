#pragma once
// The entry panel of a credit screen: one widget per field of the screen's
// part, made by the field's kind, reading and showing the frame's values.
// Each screen lays its fields out in a panel of its own derived from this.
#include <QWidget>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "debits/creditos/MolduraCredito.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace korv {

class PainelCredito : public QWidget {
  Q_OBJECT
 public:
  explicit PainelCredito(MolduraCredito& moldura, QWidget* parent = nullptr);

  const std::map<std::size_t, QWidget*>& widgets() const { return widgets_; }
  std::optional<std::size_t> campoDe(const QObject* widget) const;
  // The text typed in a field goes to the frame (before the field is left).
  void sincroniza(std::size_t campo);
  // Values, enabling and options from the frame.
  virtual void espelha();

 signals:
  // A list choice or a check box: the screen runs it on the frame.
  void escolheu(int campo, const QString& valor);

 protected:
  // Widgets registered for their field; `nome` is the object name.
  QLineEdit* texto(std::size_t campo, const char* nome);
  // Digits placed in the program's mask ("@@/@@/@@@@"); the frame gets the
  // digits only.
  QLineEdit* mascarado(std::size_t campo, const char* nome, std::string_view mascara);
  // An amount, right-aligned, shown "1.234,56".
  QLineEdit* valor(std::size_t campo, const char* nome);
  QCheckBox* caixa(std::size_t campo, const QString& rotulo, const char* nome);
  QComboBox* lista(std::size_t campo, const char* nome);
  // A field whose mask follows the row; an empty mask takes plain text.
  void mudaMascara(std::size_t campo, std::string_view mascara);
  QString valorDoWidget(std::size_t campo) const;

  MolduraCredito& moldura_;

 private:
  void registra(std::size_t campo, QWidget* widget);

  std::map<std::size_t, QWidget*> widgets_;
  std::map<const QObject*, std::size_t> campos_;
  std::set<std::size_t> mascarados_;
};

// An amount display (read-only) as the amount fields show it.
QLineEdit* CampoValorSomenteLeitura(const char* nome, QWidget* parent);

}  // namespace korv
