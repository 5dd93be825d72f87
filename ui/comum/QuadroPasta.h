#pragma once
// The volume and folder of a screen over its logic: a volume list and the
// folder's subfolders (Enter or a double click goes in, ".." up). A folder
// that cannot be read shows why in a box and the previous one stays.
#include <QWidget>

#include "core/platform/EscolhaPasta.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace korv {

class UserInterface;

class QuadroPasta : public QWidget {
  Q_OBJECT
 public:
  // `unidade` and `diretorio` are the captions ("&Unidade Destino:" …).
  // pastaMudou is emitted when another folder is shown.
  QuadroPasta(EscolhaPasta& escolha, UserInterface& ui, const QString& unidade, const QString& diretorio,
              QWidget* parent);

  QComboBox* unidades() const { return unidades_; }
  QListWidget* pastas() const { return pastas_; }

 signals:
  void pastaMudou();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void aplica(const std::string& motivo);
  void mostra();

  EscolhaPasta& escolha_;
  UserInterface& ui_;
  QComboBox* unidades_;
  QLabel* pasta_;
  QListWidget* pastas_;
};

}  // namespace korv
