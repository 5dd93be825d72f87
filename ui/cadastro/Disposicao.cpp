#include "ui/cadastro/Disposicao.h"

#include <QHBoxLayout>
#include <QLabel>

namespace korv {

QHBoxLayout* LinhaDeCampos(QWidget* primeiro, std::initializer_list<std::pair<QString, QWidget*>> seguintes) {
  auto* linha = new QHBoxLayout;
  linha->setContentsMargins(0, 0, 0, 0);
  linha->addWidget(primeiro);
  for (const auto& [rotulo, campo] : seguintes) {
    linha->addSpacing(12);
    auto* legenda = new QLabel(rotulo);
    legenda->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    legenda->setBuddy(campo);
    linha->addWidget(legenda);
    linha->addWidget(campo);
  }
  linha->addStretch(1);
  return linha;
}

}  // namespace korv
