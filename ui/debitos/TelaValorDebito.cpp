#include "ui/debitos/TelaValorDebito.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/comum/Formulario.h"
#include "ui/comum/NavegacaoTeclado.h"
#include "ui/comum/QtText.h"
#include "ui/comum/UserEvent.h"

namespace korv {

TelaValorDebito::TelaValorDebito(Database& db, Mensagens& mensagens, EstadoPrograma& estado,
                                 ValorDebito::Origem origem, QWidget* parent)
    : TelaDados(parent), ui_(mensagens.ui()), logica_(std::make_unique<ValorDebito>(db, mensagens, estado, origem)) {
  EnterMovesFocus::Install(this);
  setWindowTitle(Q(logica_->titulo()));
  auto* layout = new QVBoxLayout(this);

  auto* titulo = TituloTela(Q(logica_->titulo()), this);
  layout->addWidget(titulo);

  auto* orientacao = new QLabel(Q(logica_->orientacao()), this);
  orientacao->setObjectName("Orientacao");
  orientacao->setWordWrap(true);
  layout->addWidget(orientacao);

  auto* form = NovoFormulario();
  valor_ = new QLineEdit(this);
  valor_->setObjectName("Valor");
  valor_->setAlignment(Qt::AlignRight);
  valor_->setFixedWidth(valor_->fontMetrics().horizontalAdvance(QString::fromUtf8("999.999.999.999,99")) + 24);
  valor_->setEnabled(logica_->existe());
  valor_->installEventFilter(this);
  connect(valor_, &QLineEdit::textEdited, this, [this](const QString& t) { logica_->edita(t.toStdString()); });
  form->addRow(Q(logica_->rotuloValor()) + ":", valor_);

  balanco_ = new QCheckBox(QString::fromUtf8("Balanço de Redução"), this);
  balanco_->setObjectName("BalancoReducao");
  connect(balanco_, &QCheckBox::clicked, this, [this](bool marcado) {
    RunReportingFailure(ui_, [&] { logica_->marcaBalanco(marcado); });
    espelha();
  });
  form->addRow(QString(), balanco_);
  quotas_ = new QCheckBox(QString::fromUtf8("O saldo deste débito será dividido em duas ou três quotas"), this);
  quotas_->setObjectName("SaldoEmQuotas");
  connect(quotas_, &QCheckBox::clicked, this, [this](bool marcado) {
    RunReportingFailure(ui_, [&] { logica_->marcaQuotas(marcado); });
    espelha();
  });
  form->addRow(QString(), quotas_);
  layout->addLayout(form);
  layout->addStretch(1);

  setFocusProxy(valor_);
  espelha();
}

TelaValorDebito::~TelaValorDebito() { fecha(); }

void TelaValorDebito::fecha() {
  if (fechada_) return;
  fechada_ = true;
  logica_->edita(valor_->text().toStdString());
  RunReportingFailure(ui_, [this] { logica_->fecha(); });
}

void TelaValorDebito::espelha() {
  const QSignalBlocker bloqueio(valor_);
  if (valor_->text() != Q(logica_->valor())) valor_->setText(Q(logica_->valor()));
  balanco_->setVisible(logica_->balancoVisivel());
  balanco_->setEnabled(logica_->balancoHabilitado());
  balanco_->setChecked(logica_->balanco());
  quotas_->setVisible(logica_->quotasVisivel());
  quotas_->setChecked(logica_->quotas());
}

bool TelaValorDebito::saiValor() {
  logica_->edita(valor_->text().toStdString());
  bool aceito = false;
  RunReportingFailure(ui_, [&] { aceito = logica_->sai(); });
  espelha();
  if (!aceito) QTimer::singleShot(0, valor_, [this] { FocusField(valor_); });
  return aceito;
}

bool TelaValorDebito::commitPendingEdit() { return QApplication::focusWidget() != valor_ || saiValor(); }

bool TelaValorDebito::eventFilter(QObject* watched, QEvent* event) {
  if (watched != valor_) return TelaDados::eventFilter(watched, event);
  if (event->type() == QEvent::FocusOut) {
    const auto motivo = static_cast<QFocusEvent*>(event)->reason();
    if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) saiValor();
    return false;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(event);
    const QString texto = tecla->text();
    if (texto.size() != 1 || texto[0].unicode() < 32 || tecla->modifiers() & Qt::ControlModifier) return false;
    const int codigo = texto[0].unicode() <= 255 ? logica_->filtra(texto[0].unicode()) : 0;
    if (codigo != 0 && codigo != texto[0].unicode()) valor_->insert(QString(QChar(codigo)));
    return codigo != texto[0].unicode();
  }
  return false;
}

void TelaValorDebito::closeEvent(QCloseEvent* event) {
  fecha();
  TelaDados::closeEvent(event);
}

}  // namespace korv
