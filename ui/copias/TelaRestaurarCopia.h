#pragma once
// The modal screen "Restaurar Cópia de Segurança" over its logic: the
// origin's volume and folder, the copies found there marked with a click or
// the space bar, "&Todas", and "&Ok", which checks and restores the marked
// ones (or the current row) in a progress window while the screen's
// controls are off.
#include <QDialog>

#include "backup/fluxo/ProgressoCopias.h"
#include "backup/fluxo/SelecaoRestauracao.h"
#include "ui/comum/TopicosAjuda.h"

class QPushButton;
class QTableWidget;

namespace korv {

class QuadroPasta;

struct AmbienteRestauracao {
  Database& db;
  Mensagens& mensagens;
  RegistrosCorrentes& correntes;
  std::vector<Volume> volumes;
  std::filesystem::path pasta;  // where the screen starts
  RestauracaoCopias restauracao;
};

class TelaRestaurarCopia : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kAjuda = topico::kRestauraCopia;

  // Throws ErroListaCopias when the declaration table cannot be read.
  explicit TelaRestaurarCopia(AmbienteRestauracao ambiente, QWidget* parent = nullptr);

  const SelecaoRestauracao& logica() const { return logica_; }
  QTableWidget* tabela() const { return tabela_; }
  bool restaurando() const { return restaurando_; }

 signals:
  void ajuda(int contexto);

 public slots:
  void reject() override;

 private:
  void ok();
  void preenche();
  void mostraMarcas();
  void habilita(bool ligado);

  AmbienteRestauracao ambiente_;
  SelecaoRestauracao logica_;
  bool restaurando_ = false;
  QuadroPasta* origem_;
  QTableWidget* tabela_;
  QPushButton* ok_;
  QPushButton* todas_;
  QPushButton* cancelar_;
  QPushButton* ajuda_;
};

}  // namespace korv
