/*
 * Shows the quota statement with the quantity field inside its panel. Each keystroke is filtered
 * by the logic, and each edit is forwarded to it. Leaving the field, by focus or by
 * commitPendingEdit, runs the logic's check in saiQuantidade, after which espelha rewrites the
 * field and the panel. Closing or destroying the screen stores the pending quantity once, through
 * fecha.
 */
#include "ui/demonstrativos/TelaDemonstrativoQuotas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/comum/NavegacaoTeclado.h"
#include "ui/comum/QtText.h"
#include "ui/comum/UserEvent.h"
#include "ui/demonstrativos/PainelDemonstrativo.h"

namespace korv {

TelaDemonstrativoQuotas::TelaDemonstrativoQuotas(Database& db, Mensagens& mensagens, EstadoPrograma& estado,
                                                 QWidget* parent)
    : TelaDados(parent), ui_(mensagens.ui()), logica_(std::make_unique<DemonstrativoQuotas>(db, mensagens, estado)) {
  EnterMovesFocus::Install(this);
  setWindowTitle(Q(logica_->demonstrativo().titulo));
  auto* layout = new QVBoxLayout(this);

  quantidade_ = new QLineEdit(this);
  quantidade_->setObjectName("Quantidade");
  quantidade_->setMaxLength(1);
  quantidade_->setAlignment(Qt::AlignRight);
  quantidade_->setFixedWidth(quantidade_->fontMetrics().horizontalAdvance(QStringLiteral("99")) + 16);
  // The field is enabled only when the logic reports that the record exists.
  quantidade_->setEnabled(logica_->existe());
  quantidade_->installEventFilter(this);
  connect(quantidade_, &QLineEdit::textEdited, this,
          [this](const QString& t) { logica_->edita(t.toStdString()); });
  painel_ = new PainelDemonstrativo(logica_->demonstrativo(), this, kRotuloQuantidade, quantidade_);
  layout->addWidget(painel_);

  // Focusing the screen lands on the quantity field.
  setFocusProxy(quantidade_);
  espelha();
}

// Covers destruction without a close event; fechada_ makes a second call do nothing.
TelaDemonstrativoQuotas::~TelaDemonstrativoQuotas() { fecha(); }

void TelaDemonstrativoQuotas::fecha() {
  if (fechada_) return;
  fechada_ = true;
  // The text still in the field is passed to the logic before it stores.
  logica_->edita(quantidade_->text().toStdString());
  RunReportingFailure(ui_, [this] { logica_->fecha(); });
}

void TelaDemonstrativoQuotas::espelha() {
  const QSignalBlocker bloqueio(quantidade_);
  // The field is rewritten only when it differs, so the cursor is not moved while it already
  // matches.
  if (quantidade_->text() != Q(logica_->quantidade())) quantidade_->setText(Q(logica_->quantidade()));
  painel_->mostra(logica_->demonstrativo());
}

bool TelaDemonstrativoQuotas::saiQuantidade() {
  if (ocupada_) return true;
  // Any focus-out raised while the check runs, such as by its message box, returns at the ocupada_
  // test instead of checking again.
  const BusyGuard ocupada(ocupada_);
  logica_->edita(quantidade_->text().toStdString());
  bool aceita = false;
  RunReportingFailure(ui_, [&] { aceita = logica_->sai(); });
  espelha();
  // Deferred, so the focus is taken back after the focus change now under way has finished.
  if (!aceita) QTimer::singleShot(0, quantidade_, [this] { FocusField(quantidade_); });
  return aceita;
}

bool TelaDemonstrativoQuotas::commitPendingEdit() {
  // Nothing to commit unless the quantity field has the focus; otherwise the leave check decides.
  return QApplication::focusWidget() != quantidade_ || saiQuantidade();
}

bool TelaDemonstrativoQuotas::eventFilter(QObject* watched, QEvent* event) {
  if (watched != quantidade_) return TelaDados::eventFilter(watched, event);
  if (event->type() == QEvent::FocusOut) {
    const auto motivo = static_cast<QFocusEvent*>(event)->reason();
    // Switching windows or opening a popup does not count as leaving the field.
    if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) saiQuantidade();
    return false;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(event);
    const QString texto = tecla->text();
    // Only a single printable character without Ctrl is offered to the filter; every other key
    // goes to the line edit untouched.
    if (texto.size() != 1 || texto[0].unicode() < 32 || tecla->modifiers() & Qt::ControlModifier) return false;
    // A zero from the filter swallows the key.
    return logica_->filtra(texto[0].unicode()) == 0;
  }
  return false;
}

void TelaDemonstrativoQuotas::closeEvent(QCloseEvent* event) {
  fecha();
  TelaDados::closeEvent(event);
}

}  // namespace korv
