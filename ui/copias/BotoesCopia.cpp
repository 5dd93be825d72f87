#include "ui/copias/BotoesCopia.h"

#include <QBoxLayout>
#include <QPushButton>

namespace korv {

namespace {

QPushButton* Botao(const char* texto, const char* nome, QWidget* tela) {
  auto* botao = new QPushButton(QString::fromUtf8(texto), tela);
  botao->setObjectName(nome);
  botao->setAutoDefault(false);
  return botao;
}

}  // namespace

BotoesCopia::BotoesCopia(QWidget* tela, QBoxLayout& layout)
    : ok(Botao("&Ok", "Ok", tela)),
      todas(Botao("&Todas", "Todas", tela)),
      cancelar(Botao("&Cancelar", "Cancelar", tela)),
      ajuda(Botao("&Ajuda", "Ajuda", tela)) {
  // Enter anywhere on the screen acts as "&Ok".
  ok->setDefault(true);
  auto* linha = new QHBoxLayout;
  linha->addStretch(1);
  for (auto* b : {ok, todas, cancelar, ajuda}) linha->addWidget(b);
  layout.addLayout(linha);
}

}  // namespace korv
