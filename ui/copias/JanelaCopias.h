#pragma once
// The progress window of both copy runs: the declaration in hand (name,
// CNPJ, period, type, special situation, event date), the free space and
// the copy's size while copying, a bar following the table number while
// restoring, and "&Cancelar" (or Esc), which the run takes up when it next
// asks.
#include <QDialog>

#include "backup/fluxo/ProgressoCopias.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace korv {

class JanelaCopias : public QDialog, public PainelCopia, public PainelRestauracao {
  Q_OBJECT
 public:
  enum class Tipo { Gravacao, Restauracao };
  JanelaCopias(Tipo tipo, const QString& titulo, QWidget* parent);

  void declaracao(const DadosDeclaracaoCopia& identidade) override;
  void espaco(const std::string& rotulo, const std::string& tamanho) override;
  void tamanhoCopia(std::uint64_t bytes) override;
  void tabela(int numero) override;
  bool cancelado() override;

  QPushButton* botaoCancelar() const { return botao_; }

 public slots:
  void reject() override;

 private:
  QLabel* valor(const char* nome);

  bool cancelar_ = false;
  QLabel* nome_;
  QLabel* cnpj_;
  QLabel* periodo_;
  QLabel* tipo_;
  QLabel* situacao_;
  QLabel* dataEvento_;
  QLabel* rotuloEspaco_ = nullptr;
  QLabel* espaco_ = nullptr;
  QLabel* tamanho_ = nullptr;
  QProgressBar* barra_ = nullptr;
  QPushButton* botao_;
};

}  // namespace korv
