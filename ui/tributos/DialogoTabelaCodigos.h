#pragma once
// The modal dialog "Manutenção da Tabela de Códigos": widgets over the
// screen's logic, which holds every rule.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "declarations/tributos/TabelaCodigos.h"
#include "ui/comum/TopicosAjuda.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace korv {

struct Programa;

// The dialog's topic in the program's help.
inline constexpr int kAjudaTabelaCodigos = topico::kTabelaCodigos;

class DialogoTabelaCodigos : public QDialog {
  Q_OBJECT
 public:
  using AbreAjuda = std::function<void(int contexto)>;

  DialogoTabelaCodigos(Database& db, Mensagens& mensagens, const std::vector<std::string>& codigosGrupo,
                       AbreAjuda ajuda, QWidget* parent = nullptr);

  // Shows the opening notice and the dialog, without waiting for it.
  void Abre();
  // Shows the opening notice, then runs the dialog modally until "Sai&r".
  int Executa();

  const TabelaCodigos& logica() const { return logica_; }

  // Esc and the window's close button leave only while browsing.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Monta();
  void Liga();
  // Mirrors the logic; `moveFoco` puts the focus where the logic asks.
  void Espelha(bool moveFoco);
  void EspelhaLinhas();
  void Confirma();
  // Runs a user's event on the logic; a failure is shown in a box, and the
  // dialog then mirrors what the logic holds.
  void Evento(const std::function<void()>& acao, bool moveFoco);
  CampoTributo CampoDe(const QWidget* widget) const;
  QWidget* WidgetDe(CampoTributo campo) const;

  TabelaCodigos logica_;
  UserInterface& ui_;
  AbreAjuda ajuda_;
  int revisaoMostrada_ = -1;
  bool espelhando_ = false;

  QListWidget* grupos_ = nullptr;
  QLabel* titulo_ = nullptr;
  QTableWidget* tabela_ = nullptr;
  QLineEdit* codigo_ = nullptr;
  QLineEdit* variacao_ = nullptr;
  QComboBox* tipoDebito_ = nullptr;
  QComboBox* periodicidade_ = nullptr;
  QLineEdit* denominacao_ = nullptr;
  QPushButton* incluir_ = nullptr;
  QPushButton* alterar_ = nullptr;
  QPushButton* excluir_ = nullptr;
  QPushButton* sair_ = nullptr;
  QPushButton* ajudaBotao_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};

// The main window's command: runs the dialog over the program's session.
void ExecutaTabelaCodigos(Programa& programa, QWidget* parent, DialogoTabelaCodigos::AbreAjuda ajuda);

}  // namespace korv
