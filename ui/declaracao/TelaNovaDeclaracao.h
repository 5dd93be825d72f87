#pragma once
// The modal screen "Nova Declaração" over its logic. Accepted when a
// declaration was created or an existing one chosen: it is then the current
// declaration.
#include <QDialog>

#include "declarations/declaracao/NovaDeclaracao.h"
#include "ui/comum/TopicosAjuda.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korv {

class TelaNovaDeclaracao : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kAjuda = topico::kNovaDeclaracao;

  TelaNovaDeclaracao(Database& db, Mensagens& mensagens, RegistrosCorrentes& correntes, QWidget* parent = nullptr);

  const NovaDeclaracao& logica() const { return logica_; }

 signals:
  void ajuda(int contexto);

 public slots:
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void focoMudou(QWidget* antes, QWidget* agora);
  NovaDeclaracao::Campo campoDe(QWidget* w) const;
  QWidget* widgetDe(NovaDeclaracao::Campo campo) const;
  void ok();
  void sincroniza();

  NovaDeclaracao logica_;
  QLineEdit* cnpj_;
  QComboBox* mes_;
  QComboBox* ano_;
  QCheckBox* situacao_;
  QLineEdit* dia_;
  QLabel* mesAnoEvento_;
  QComboBox* evento_;
  QPushButton* ok_;
  QPushButton* cancelar_;
  QPushButton* ajuda_;
  UserInterface& ui_;
  bool tratando_ = false;
};

}  // namespace korv
