#include "ui/creditos/SuspensaoPainel.h"

#include <QCheckBox>
#include <QEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/base/texto/Mascaras.h"
#include "ui/comum/Formulario.h"
#include "ui/comum/QtText.h"

namespace korv {

namespace {

using Campo = ParteSuspensao::Campo;

void Somente(QLineEdit* campo, const char* padrao) {
  campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromUtf8(padrao)), campo));
}

}  // namespace

SuspensaoPainel::SuspensaoPainel(MolduraCredito& moldura, const ParteSuspensao& parte, QWidget* parent)
    : PainelCredito(moldura, parent), parte_(parte) {
  auto* suspensao = NovoFormulario();
  suspensao->addRow(Q("Valor Suspenso do Débito:"), valor(Campo::Valor, "Valor"));
  suspensao->addRow(Q("Motivo da Suspensão:"), lista(Campo::Motivo, "Motivo"));
  suspensao->addRow(QString(), caixa(Campo::ComDeposito, Q("Com Depósito"), "ComDeposito"));

  auto* judicial = new QGroupBox(Q("Processo Judicial"), this);
  auto* processo = NovoFormulario(judicial);
  processo->addRow(Q("Número do Processo:"), mascarado(Campo::Processo, "Processo", "@@@@@@@-@@.@@@@.@.@@.@@@@"));
  auto* vara = texto(Campo::Vara, "Vara");
  Somente(vara, "[0-9]*");
  processo->addRow(Q("Vara:"), vara);
  processo->addRow(Q("Município:"), texto(Campo::Municipio, "Municipio"));
  auto* uf = texto(Campo::UF, "UF");
  Somente(uf, "[A-Za-z]*");
  processo->addRow(Q("UF:"), uf);

  auto* dje = new QGroupBox(Q("Informações do DJE"), this);
  auto* identificacao = NovoFormulario();
  auto* deposito = texto(Campo::Deposito, "Deposito");
  Somente(deposito, "[0-9]*");
  identificacao->addRow(Q("Identificação do Depósito:"), deposito);
  identificacao->addRow(Q("Período de Apuração:"), mascarado(Campo::Periodo, "Periodo", kMaskDate8));
  depositante_ = texto(Campo::Depositante, "Depositante");
  depositante_->setMaxLength(18);
  Somente(depositante_, "[0-9./-]*");
  depositante_->installEventFilter(this);
  identificacao->addRow(Q("CPF/CNPJ do Depositante:"), depositante_);
  auto* receita = texto(Campo::Receita, "Receita");
  Somente(receita, "[0-9]*");
  identificacao->addRow(Q("Código da Receita:"), receita);
  identificacao->addRow(Q("Data de Vencimento:"), mascarado(Campo::Vencimento, "Vencimento", kMaskDate8));
  auto* valores = NovoFormulario();
  valores->addRow(Q("Valor do Principal:"), valor(Campo::Principal, "Principal"));
  valores->addRow(Q("Valor da Multa:"), valor(Campo::Multa, "Multa"));
  valores->addRow(Q("Valor dos Juros:"), valor(Campo::Juros, "Juros"));
  totalDeposito_ = CampoValorSomenteLeitura("TotalDeposito", this);
  valores->addRow(Q("Valor Total:"), totalDeposito_);
  auto* colunasDje = new QHBoxLayout(dje);
  colunasDje->addLayout(identificacao);
  colunasDje->addSpacing(24);
  colunasDje->addLayout(valores);
  colunasDje->addStretch(1);

  // Two rows keep the screen within the width of a common display.
  auto* primeira = new QHBoxLayout;
  primeira->addLayout(suspensao);
  primeira->addSpacing(24);
  primeira->addWidget(judicial, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(primeira);
  layout->addWidget(dje);
}

// The depositor is shown with the CPF or CNPJ mask its length calls for,
// and typed freely.
void SuspensaoPainel::mostraDepositante() {
  if (depositante_->hasFocus()) return;
  const QString numero = QString::fromStdString(ParteSuspensao::DepositanteExibido(moldura_.texto(Campo::Depositante)));
  if (depositante_->text() != numero) depositante_->setText(numero);
}

void SuspensaoPainel::espelha() {
  PainelCredito::espelha();
  mostraDepositante();
  totalDeposito_->setText(QString::fromStdString(parte_.totalDeposito().format()));
  // Greyed like the fields it sums.
  totalDeposito_->setEnabled(moldura_.habilitado(Campo::Principal));
}

bool SuspensaoPainel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == depositante_ && event->type() == QEvent::FocusIn && !depositante_->isModified())
    depositante_->setText(QString::fromStdString(moldura_.texto(Campo::Depositante)));
  return PainelCredito::eventFilter(watched, event);
}

}  // namespace korv
