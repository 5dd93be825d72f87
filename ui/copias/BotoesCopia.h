#pragma once
// The command row both copy screens end with: "&Ok" (Enter), "&Todas",
// "&Cancelar" (Esc) and "&Ajuda".
class QBoxLayout;
class QPushButton;
class QWidget;

namespace korv {

struct BotoesCopia {
  QPushButton* ok;
  QPushButton* todas;
  QPushButton* cancelar;
  QPushButton* ajuda;

  BotoesCopia(QWidget* tela, QBoxLayout& layout);
};

}  // namespace korv
