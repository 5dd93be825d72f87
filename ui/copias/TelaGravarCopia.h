#pragma once
// The modal screen "Gravar Cópia de Segurança" over its logic: the
// destination's volume and folder with the free space there, the stored
// declarations marked with a click or the space bar, "&Todas", and "&Ok",
// which copies the marked ones (or the current row) in a progress window
// while the screen's controls are off.
#include <functional>

#include "backup/fluxo/ProgressoCopias.h"
#include "backup/fluxo/SelecaoCopias.h"
#include "ui/comum/TopicosAjuda.h"
#include "ui/copias/MolduraCopias.h"

class QLabel;

namespace korv {

class QuadroPasta;
class TabelaDeclaracoes;

struct AmbienteCopia {
  Database& db;
  Mensagens& mensagens;
  std::vector<Volume> volumes;
  std::filesystem::path pasta;  // where the screen starts
  EspacoLivre espaco;
  GravacaoCopias gravacao;
};

class TelaGravarCopia : public MolduraCopias {
  Q_OBJECT
 public:
  static constexpr int kAjuda = topico::kCopiaSeguranca;

  // Throws ErroBanco when the list cannot be read.
  explicit TelaGravarCopia(AmbienteCopia ambiente, QWidget* parent = nullptr);

  const SelecaoCopias& logica() const { return logica_; }
  TabelaDeclaracoes* tabela() const { return tabela_; }
  bool copiando() const { return ocupada(); }

 private:
  void executa() override;
  void depois() override;
  void preenche();
  void mostraEspaco();

  AmbienteCopia ambiente_;
  SelecaoCopias logica_;
  QuadroPasta* destino_;
  TabelaDeclaracoes* tabela_;
  QLabel* rotuloEspaco_;
  QLabel* espaco_;
};

}  // namespace korv
