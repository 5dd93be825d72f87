/*
 * Builds a statement's grid once from its lines and later refreshes only the texts. rotulos_ and
 * valores_ are indexed by line, valores_ holding nullptr for the line whose amount is replaced by
 * the caller's field. mostra writes captions, amounts and closing texts into those labels by the
 * same index.
 */
#include "ui/demonstrativos/PainelDemonstrativo.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/comum/Formulario.h"
#include "ui/comum/QtText.h"

namespace korv {

PainelDemonstrativo::PainelDemonstrativo(const Demonstrativo& demonstrativo, QWidget* parent,
                                         const std::string& rotuloCampo, QWidget* campo)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  titulo_ = TituloTela({}, this);
  layout->addWidget(titulo_);

  auto* grade = new QGridLayout;
  grade->setHorizontalSpacing(12);
  // Fits a twelve-digit amount with separators and decimals, plus padding, so every amount column
  // has the same width.
  const int largura = fontMetrics().horizontalAdvance(QStringLiteral("999.999.999.999,99")) + 16;
  int linha = 0;
  // linha runs ahead of i by one for each section heading, so grid rows and line indices differ;
  // object names use the line index.
  for (std::size_t i = 0; i < demonstrativo.linhas.size(); ++i, ++linha) {
    if (!demonstrativo.linhas[i].secao.empty()) {
      auto* secao = new QLabel(Q(demonstrativo.linhas[i].secao), this);
      secao->setFont(titulo_->font());
      grade->addWidget(secao, linha++, 0, 1, 2);
    }
    auto* rotulo = new QLabel(this);
    rotulo->setObjectName(QStringLiteral("Rotulo%1").arg(i));
    grade->addWidget(rotulo, linha, 0);
    rotulos_.push_back(rotulo);
    // The caller's widget takes the amount cell and the caption's buddy, so the caption's shortcut
    // focuses it.
    if (campo && demonstrativo.linhas[i].rotulo == rotuloCampo) {
      rotulo->setBuddy(campo);
      grade->addWidget(campo, linha, 1, Qt::AlignLeft);
      valores_.push_back(nullptr);
      continue;
    }
    auto* valor = new QLabel(this);
    valor->setObjectName(QStringLiteral("Valor%1").arg(i));
    valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valor->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    valor->setMinimumWidth(largura);
    valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grade->addWidget(valor, linha, 1);
    valores_.push_back(valor);
  }
  // The empty third column takes the spare width, keeping captions and amounts at their natural
  // widths.
  grade->setColumnStretch(2, 1);
  layout->addLayout(grade);

  textos_ = new QLabel(this);
  textos_->setObjectName("Textos");
  textos_->setWordWrap(true);
  layout->addWidget(textos_);
  layout->addStretch(1);
  mostra(demonstrativo);
}

void PainelDemonstrativo::mostra(const Demonstrativo& demonstrativo) {
  titulo_->setText(Q(demonstrativo.titulo));
  // Stops at the shorter list, so lines beyond those built by the constructor are not shown.
  for (std::size_t i = 0; i < rotulos_.size() && i < demonstrativo.linhas.size(); ++i) {
    rotulos_[i]->setText(Q(demonstrativo.linhas[i].rotulo) + ":");
    if (valores_[i]) valores_[i]->setText(Q(demonstrativo.linhas[i].valor));
  }
  QStringList textos;
  for (const auto& texto : demonstrativo.textos) textos << Q(texto);
  textos_->setText(textos.join(QStringLiteral("\n\n")));
  // The text area is hidden when the statement has no texts, leaving no gap below the grid.
  textos_->setVisible(!textos.isEmpty());
}

}  // namespace korv
