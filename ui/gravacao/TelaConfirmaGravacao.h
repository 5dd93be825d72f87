#pragma once
// The confirmation screen of the write flow over its logic: per marked
// declaration its identity, the verification with the screen's own
// progress bar, the outcome's message, the destination list and "&Gravar",
// "&Pendências", "&Cancelar", "&Encerrar". The first declaration starts
// 200 ms after the screen appears; the screen closes after the last.
#include <QDialog>
#include <QElapsedTimer>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "delivery/fluxo/ConfirmacaoGravacao.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace korv {

class TelaConfirmaGravacao : public QDialog, public ProgressoVerificacao, public PainelGravacao {
  Q_OBJECT
 public:
  TelaConfirmaGravacao(AmbienteGravacao ambiente, std::vector<std::int64_t> marcadas, QWidget* parent = nullptr);

  const ConfirmacaoGravacao& logica() const { return logica_; }

  // The verification's progress.
  void avanca(int percentual) override;
  bool cancelado() override { return false; }
  // The write run's.
  void avanca(double percentual) override;
  void titulo(const std::string& texto) override;
  void destino(const std::string& texto) override;

 public slots:
  // Escape: "&Cancelar" while it is offered.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void proxima();
  void grava();
  void cancela();
  void encerra();
  void pendencias();
  void escolheUnidade(int indice);
  void sincroniza();
  void atendeEventos();

  Database& db_;
  UserInterface& ui_;
  Mensagens& mensagens_;
  std::filesystem::path pastaPrograma_;
  ConfirmacaoGravacao logica_;
  QGroupBox* moldura_;
  QLabel* nome_;
  QLabel* cnpj_;
  QLabel* periodo_;
  QLabel* tipo_;
  QLabel* situacao_;
  QLabel* dataEvento_;
  QProgressBar* barra_;
  QLabel* mensagem_;
  QLabel* destino_;
  QComboBox* unidade_;
  QPushButton* gravar_;
  QPushButton* pendencias_;
  QPushButton* cancelar_;
  QPushButton* encerrar_;
  QElapsedTimer desdeEventos_;
  bool iniciada_ = false;
};

}  // namespace korv
