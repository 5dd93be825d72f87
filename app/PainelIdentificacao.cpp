#include "app/PainelIdentificacao.h"

#include <QHBoxLayout>
#include <QLabel>

namespace korv {

QString NomeNoPainel(const QString& nome) {
  return " " + (nome.size() > 45 ? nome.left(45) + " ......" : nome);
}

PainelIdentificacao::PainelIdentificacao(QWidget* parent)
    : QWidget(parent), cnpj_(new QLabel(this)), mesAno_(new QLabel(this)), nome_(new QLabel(this)) {
  auto* linha = new QHBoxLayout(this);
  linha->setContentsMargins(8, 4, 8, 4);
  for (auto* rotulo : {cnpj_, mesAno_, nome_}) {
    rotulo->setFrameShape(QFrame::StyledPanel);
    rotulo->setMargin(3);
    QFont f = rotulo->font();
    f.setBold(true);
    rotulo->setFont(f);
  }
  linha->addWidget(new QLabel(QString::fromUtf8("CNPJ:"), this));
  linha->addWidget(cnpj_);
  linha->addSpacing(12);
  linha->addWidget(new QLabel(QString::fromUtf8("Mês/Ano:"), this));
  linha->addWidget(mesAno_);
  linha->addSpacing(12);
  linha->addWidget(new QLabel(QString::fromUtf8("Nome Empresarial:"), this));
  linha->addWidget(nome_, 1);
}

void PainelIdentificacao::mostra(const QString& cnpj, const QString& mesAno, const QString& nome) {
  cnpj_->setText(cnpj);
  cnpj_->setToolTip(cnpj);
  mesAno_->setText(mesAno);
  mesAno_->setToolTip(mesAno);
  nome_->setText(NomeNoPainel(nome));
  nome_->setToolTip(nome);
}

}  // namespace korv
