/*
 * Runs a report inside a modal progress window and carries its outcome back to the caller. executa
 * schedules roda on a timer and enters the event loop. roda calls the report, which hands its
 * Impressora to acompanha so that "&Cancelar" can reach it. A failure the report throws is stored
 * and rethrown by executa once the window has closed.
 */
#include "ui/impressao/DialogoImpressao.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "printing/motor/Impressora.h"

namespace korv {

namespace {

// The delay lets exec show the window before the report takes over the event loop.
constexpr int kEsperaMs = 200;

}  // namespace

QString TituloImpressao(TipoImpressao tipo) {
  switch (tipo) {
    case TipoImpressao::Recibo:
      return QString::fromUtf8("Impressão do Recibo");
    case TipoImpressao::Declaracao:
      return QString::fromUtf8("Impressão da declaração");
    case TipoImpressao::TabelaCodigos:
      return QString::fromUtf8("Impressão da Tabela de Códigos");
    case TipoImpressao::Pendencias:
    case TipoImpressao::PendenciasImportacao:
      // Both pendency kinds fall through to the shared title below, as does any value outside the
      // enum.
      break;
  }
  return QString::fromUtf8("Impressão de Pendências");
}

DialogoImpressao::DialogoImpressao(TipoImpressao tipo, std::function<void(DialogoImpressao&)> relatorio,
                                   QWidget* parent)
    : QDialog(parent), relatorio_(std::move(relatorio)) {
  setObjectName(QStringLiteral("Impressao"));
  setWindowTitle(TituloImpressao(tipo));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* texto = new QLabel(QString::fromUtf8("Imprimindo..."), this);
  texto->setAlignment(Qt::AlignCenter);
  layout->addWidget(texto);
  auto* botoes = new QHBoxLayout;
  auto* cancelar = new QPushButton(QString::fromUtf8("&Cancelar"), this);
  cancelar->setObjectName(QStringLiteral("cancelar"));
  botoes->addStretch();
  botoes->addWidget(cancelar);
  botoes->addStretch();
  layout->addLayout(botoes);
  // The window is at least 280×100, even when the label and button need less.
  setFixedSize(sizeHint().expandedTo(QSize(280, 100)));
  connect(cancelar, &QPushButton::clicked, this, &DialogoImpressao::reject);
}

void DialogoImpressao::acompanha(Impressora& impressora) {
  // Clears an earlier cancel so this print starts fresh, then registers cede with the printer.
  impressora.limpaCancelamento();
  impressora.cedeVez(&DialogoImpressao::cede);
  impressora_ = &impressora;
}

void DialogoImpressao::cede() { QApplication::processEvents(); }

bool DialogoImpressao::executa() {
  QTimer::singleShot(kEsperaMs, this, &DialogoImpressao::roda);
  exec();
  if (falha_) std::rethrow_exception(falha_);
  return !cancelada_;
}

void DialogoImpressao::roda() {
  // A cancel that came before the timer fired skips the report; reject has already closed the
  // window.
  if (cancelada_) return;
  rodando_ = true;
  try {
    relatorio_(*this);
  } catch (...) {
    falha_ = std::current_exception();
  }
  rodando_ = false;
  // A cancel through CancelaImpressao makes executa return false.
  if (impressora_ && impressora_->cancelada()) cancelada_ = true;
  // The printer handed in may be a local of the report, so it must not be reached after relatorio_
  // returns.
  impressora_ = nullptr;
  // The window closes here in every outcome: the report finished, was cancelled or threw.
  QDialog::accept();
}

void DialogoImpressao::reject() {
  cancelada_ = true;
  // When no report is running, the window closes at once.
  if (!rodando_) {
    QDialog::reject();
    return;
  }
  // The report stops at its next test of the flag; the window closes then.
  if (impressora_) impressora_->CancelaImpressao();
}

}  // namespace korv
