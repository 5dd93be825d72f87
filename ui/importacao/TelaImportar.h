#pragma once
// The modal screen "Importar Declaração" (frmImportar) over its logic: the
// source volume, folder and file, "&Ok", "&Cancelar" and "&Ajuda". "Ok"
// reads the file with the progress panel shown and every control off; the
// list of the import's pendencies follows when the import left some, and
// the screen closes once a declaration is in place (it is then current).
#include <QDialog>
#include <QElapsedTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "core/estado/RegistrosCorrentes.h"
#include "core/mensagens/UserInterface.h"
#include "import/fluxo/EscolhaImportacao.h"
#include "import/fluxo/PainelImportacao.h"
#include "ui/comum/TopicosAjuda.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace korv {

class QuadroPasta;

struct AmbienteImportacao {
  Database& db;
  UserInterface& ui;
  RegistrosCorrentes& correntes;
  std::vector<Volume> volumes;
  std::filesystem::path pastaPrograma;
  std::string exercicio;
  ImportadorDeclaracao importador;
};

class TelaImportar : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kAjuda = topico::kImportacao;

  explicit TelaImportar(AmbienteImportacao ambiente, QWidget* parent = nullptr);

  const EscolhaImportacao& logica() const { return escolha_; }
  bool lendo() const { return lendo_; }

 signals:
  void ajuda(int contexto);

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ok();
  void mostraArquivos();
  void sincroniza();
  void mostraPainel();
  void repinta();
  void atendeEventos();

  AmbienteImportacao ambiente_;
  EscolhaImportacao escolha_;
  PainelImportacao painel_;
  bool lendo_ = false;
  QElapsedTimer desdeEventos_;
  QuadroPasta* origem_;
  QLineEdit* nome_;
  QListWidget* arquivos_;
  QGroupBox* moldura_;
  QLabel* estimativa_;
  QLabel* lidos_;
  QLabel* identidade_;
  QPushButton* ok_;
  QPushButton* cancelar_;
  QPushButton* ajuda_;
};

}  // namespace korv
