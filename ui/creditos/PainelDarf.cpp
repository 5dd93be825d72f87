#include "ui/creditos/PainelDarf.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/base/texto/Mascaras.h"
#include "ui/comum/Formulario.h"

namespace korv {

namespace {

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

void SoDigitos(QLineEdit* campo) {
  campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), campo));
}

}  // namespace

PainelDarf::PainelDarf(MolduraCredito& moldura, const ParteDarf& parte, QWidget* parent)
    : PainelCredito(moldura, parent), parte_(parte) {
  auto* darf = new QGroupBox(T("DARF"), this);
  auto* identificacao = NovoFormulario();
  identificacao->addRow(T("Período de Apuração"), mascarado(ParteDarf::Periodo, "Periodo", kMaskDate8));
  identificacao->addRow(T("CNPJ"), mascarado(ParteDarf::Cnpj, "Cnpj", kMaskCNPJ));
  auto* receita = texto(ParteDarf::Receita, "Receita");
  SoDigitos(receita);
  identificacao->addRow(T("Código da Receita"), receita);
  identificacao->addRow(T("Data de Vencimento"), mascarado(ParteDarf::Vencimento, "Vencimento", kMaskDate8));
  auto* referencia = texto(ParteDarf::Referencia, "Referencia");
  SoDigitos(referencia);
  identificacao->addRow(T("Número de Referência"), referencia);

  auto* valores = NovoFormulario();
  valores->addRow(T("Valor do Principal"), valor(ParteDarf::Principal, "Principal"));
  valores->addRow(T("Valor da Multa"), valor(ParteDarf::Multa, "Multa"));
  valores->addRow(T("Valor dos Juros"), valor(ParteDarf::Juros, "Juros"));
  totalDarf_ = CampoValorSomenteLeitura("TotalDarf", this);
  valores->addRow(T("Valor Total do DARF"), totalDarf_);

  auto* colunas = new QHBoxLayout(darf);
  colunas->addLayout(identificacao);
  colunas->addSpacing(24);
  colunas->addLayout(valores);
  colunas->addStretch(1);

  auto* uso = NovoFormulario();
  uso->addRow(T(parte.rotuloValor()), valor(ParteDarf::Valor, "Valor"));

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
