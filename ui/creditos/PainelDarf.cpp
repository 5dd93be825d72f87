#include "ui/creditos/PainelDarf.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/base/texto/Mascaras.h"
#include "ui/comum/Formulario.h"
#include "ui/comum/QtText.h"

namespace korv {

namespace {

void SoDigitos(QLineEdit* campo) {
  campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), campo));
}

}  // namespace

PainelDarf::PainelDarf(MolduraCredito& moldura, const ParteDarf& parte, QWidget* parent)
    : PainelCredito(moldura, parent), parte_(parte) {
  auto* darf = new QGroupBox(Q("DARF"), this);
  auto* identificacao = NovoFormulario();
  identificacao->addRow(Q("Período de Apuração"), mascarado(ParteDarf::Periodo, "Periodo", kMaskDate8));
  identificacao->addRow(Q("CNPJ"), mascarado(ParteDarf::Cnpj, "Cnpj", kMaskCNPJ));
  auto* receita = texto(ParteDarf::Receita, "Receita");
  SoDigitos(receita);
  identificacao->addRow(Q("Código da Receita"), receita);
  identificacao->addRow(Q("Data de Vencimento"), mascarado(ParteDarf::Vencimento, "Vencimento", kMaskDate8));
  auto* referencia = texto(ParteDarf::Referencia, "Referencia");
  SoDigitos(referencia);
  identificacao->addRow(Q("Número de Referência"), referencia);

  auto* valores = NovoFormulario();
  valores->addRow(Q("Valor do Principal"), valor(ParteDarf::Principal, "Principal"));
  valores->addRow(Q("Valor da Multa"), valor(ParteDarf::Multa, "Multa"));
  valores->addRow(Q("Valor dos Juros"), valor(ParteDarf::Juros, "Juros"));
  totalDarf_ = CampoValorSomenteLeitura("TotalDarf", this);
  valores->addRow(Q("Valor Total do DARF"), totalDarf_);

  auto* colunas = new QHBoxLayout(darf);
  colunas->addLayout(identificacao);
  colunas->addSpacing(24);
  colunas->addLayout(valores);
  colunas->addStretch(1);

  auto* uso = NovoFormulario();
  uso->addRow(Q(parte.rotuloValor()), valor(ParteDarf::Valor, "Valor"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(darf);
  layout->addLayout(uso);
}

void PainelDarf::espelha() {
  PainelCredito::espelha();
  totalDarf_->setText(QString::fromStdString(parte_.totalDarf().format()));
  // Greyed like the fields it sums.
  totalDarf_->setEnabled(moldura_.habilitado(ParteDarf::Principal));
}

}  // namespace korv
