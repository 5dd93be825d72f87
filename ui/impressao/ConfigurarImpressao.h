#pragma once
// "Configurar Impressão": the choice of the default printer, kept in the
// program folder's settings file.
#include <QDialog>
#include <filesystem>

class QComboBox;

namespace korv {

class Mensagens;
struct Programa;

class ConfigurarImpressao : public QDialog {
  Q_OBJECT
 public:
  ConfigurarImpressao(Mensagens& mensagens, std::filesystem::path pastaPrograma, QWidget* parent);

 protected:
  void accept() override;

 private:
  Mensagens& mensagens_;
  std::filesystem::path pastaPrograma_;
  QComboBox* impressoras_;
};

// Without printers, message "990401" instead of the window.
void ExecutaConfigurarImpressao(QWidget* janela, Programa& programa);

}  // namespace korv
