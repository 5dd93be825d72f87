#pragma once
// The modal screen "Restaurar Cópia de Segurança" over its logic: the
// origin's volume and folder, the copies found there marked with a click or
// the space bar, "&Todas", and "&Ok", which checks and restores the marked
// ones (or the current row) in a progress window while the screen's
// controls are off.
#include "backup/fluxo/ProgressoCopias.h"
#include "backup/fluxo/SelecaoRestauracao.h"
#include "ui/comum/TopicosAjuda.h"
#include "ui/copias/MolduraCopias.h"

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

class TelaRestaurarCopia : public MolduraCopias {
  Q_OBJECT
 public:
  static constexpr int kAjuda = topico::kRestauraCopia;

  // Throws ErroListaCopias when the declaration table cannot be read.
  explicit TelaRestaurarCopia(AmbienteRestauracao ambiente, QWidget* parent = nullptr);

  const SelecaoRestauracao& logica() const { return logica_; }
  QTableWidget* tabela() const { return tabela_; }
  bool restaurando() const { return ocupada(); }

 private:
  void executa() override;
  void preenche();

  AmbienteRestauracao ambiente_;
  SelecaoRestauracao logica_;
  QuadroPasta* origem_;
  QTableWidget* tabela_;
};

}  // namespace korv
