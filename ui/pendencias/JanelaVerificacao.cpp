/*
 * Runs a verification on the GUI thread inside a modal window. showEvent queues executa, which
 * calls the run with this window as its ProgressoVerificacao. While it works, the run calls avanca
 * and cancelado, and these pump the event loop so that "Cancelar", Esc and the close box can set
 * cancelamentoPedido_. When the run returns or throws, executa stores the result or the exception
 * and calls accept. resultado() then hands the result back or rethrows the failure.
 */
#include "ui/pendencias/JanelaVerificacao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/mensagens/Mensagens.h"
#include "ui/comum/QtText.h"

namespace korv {

namespace {

// Pending clicks are looked at at least this often while the run reports
// or asks whether it was cancelled: well inside the 0.2 s a cancel may take.
constexpr qint64 kIntervaloEventosMs = 40;

}  // namespace

JanelaVerificacao::JanelaVerificacao(Execucao execucao, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      execucao_(std::move(execucao)),
      barra_(new QProgressBar(this)),
      cancelar_(new QPushButton(QString::fromUtf8("Cancelar"), this)) {
  setWindowTitle(Q(kTituloPrograma));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* moldura = new QGroupBox(Q(kLegendaVerificacao), this);
  auto* dentro = new QVBoxLayout(moldura);
  barra_->setObjectName("ProEscala");
  barra_->setRange(0, 100);
  barra_->setValue(0);
  barra_->setMinimumWidth(360);
  dentro->addWidget(barra_);
  layout->addWidget(moldura);

  auto* linha = new QHBoxLayout;
  linha->addStretch(1);
  cancelar_->setObjectName("Cancelar");
  cancelar_->setAutoDefault(false);
  linha->addWidget(cancelar_);
  layout->addLayout(linha);
  // The window takes the size of its contents and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(cancelar_, &QPushButton::clicked, this, &JanelaVerificacao::reject);
}

ResultadoVerificacao JanelaVerificacao::resultado() const {
  if (falha_) std::rethrow_exception(falha_);
  // With nothing stored and no failure, the result reads as Cancelada.
  return resultado_.value_or(ResultadoVerificacao{ResultadoVerificacao::Estado::Cancelada});
}

void JanelaVerificacao::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // iniciada_ keeps a later show of the window from starting a second run.
  if (iniciada_) return;
  iniciada_ = true;
  // Once the window is on screen, from the event loop the window runs in.
  QTimer::singleShot(0, this, &JanelaVerificacao::executa);
}

void JanelaVerificacao::executa() {
  cancelar_->setFocus();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  desdeEventos_.start();
  try {
    // The run executes inside this call; the window responds only through avanca and cancelado.
    resultado_ = execucao_(*this);
  } catch (...) {
    falha_ = std::current_exception();
  }
  QApplication::restoreOverrideCursor();
  // accept is the only way the window closes, since reject and closeEvent just record a cancel
  // request.
  accept();
}

void JanelaVerificacao::avanca(int percentual) {
  // A changed value is painted at once; with an unchanged value, events are still handled at least
  // every 40 ms. For example, with calls every 10 ms at the same percent, only every fourth call
  // processes events.
  const bool mudou = barra_->value() != percentual;
  barra_->setValue(percentual);
  if (mudou || desdeEventos_.elapsed() >= kIntervaloEventosMs) atendeEventos();
}

bool JanelaVerificacao::cancelado() {
  if (desdeEventos_.elapsed() >= kIntervaloEventosMs) atendeEventos();
  return cancelamentoPedido_;
}

void JanelaVerificacao::atendeEventos() {
  QApplication::processEvents();
  desdeEventos_.restart();
}

// Unlike QDialog::reject, this leaves the window open; the run sees the request through cancelado.
void JanelaVerificacao::reject() { cancelamentoPedido_ = true; }

void JanelaVerificacao::closeEvent(QCloseEvent* event) {
  // Only the end of the run closes the window.
  cancelamentoPedido_ = true;
  event->ignore();
}

}  // namespace korv
