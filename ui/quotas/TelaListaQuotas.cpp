/*
 * A Qt screen over ListaQuotas, which holds all the state. Each user action goes through evento,
 * which runs it on the logic with failures reported. espelha then copies the rows, current row,
 * enabled flags and chosen number back into the widgets. avisa emits edicaoMudou and
 * navegacaoMudou when the logic reports such changes, and a focus the logic asked for is given on
 * the next event-loop turn. espelhando_ keeps the grid's currentCellChanged from sending espelha's
 * own row moves back to the logic.
 */
#include "ui/quotas/TelaListaQuotas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/comum/Formulario.h"
#include "ui/comum/NavegacaoTeclado.h"
#include "ui/comum/QtText.h"
#include "ui/comum/UserEvent.h"

namespace korv {

TelaListaQuotas::TelaListaQuotas(Database& db, Mensagens& mensagens, EstadoPrograma& estado, QWidget* parent)
    : TelaDados(parent), logica_(std::make_unique<ListaQuotas>(db, mensagens, estado)), ui_(mensagens.ui()) {
  EnterMovesFocus::Install(this);
  setWindowTitle(QString::fromUtf8("Informações de Quotas"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TituloTela(QString::fromUtf8("Informações de Quotas"), this));

  auto* cabecalho = NovoFormulario();
  auto* receita = new QLabel(Q(logica_->receita()), this);
  receita->setObjectName("Receita");
  cabecalho->addRow(QString::fromUtf8("Código da Receita:"), receita);
  auto* periodo = new QLabel(Q(logica_->anoApuracao() + " - " + logica_->trimestre()), this);
  periodo->setObjectName("Periodo");
  cabecalho->addRow(QString::fromUtf8("Período de Apuração:"), periodo);
  layout->addLayout(cabecalho);

  grade_ = GradeLista(ListaQuotas::cabecalhos(), "Quotas", this);
  connect(grade_, &QTableWidget::currentCellChanged, this, [this](int linha) {
    // linha is -1 when the grid has no current cell, and such changes are ignored.
    if (!espelhando_ && linha >= 0) evento([&] { logica_->seleciona(static_cast<std::size_t>(linha)); });
  });
  layout->addWidget(grade_, 1);

  auto* painel = new QGroupBox(QString::fromUtf8("Quota"), this);
  auto* form = NovoFormulario(painel);
  numero_ = new QComboBox(painel);
  numero_->setObjectName("Numero");
  // Blank first entry without data: espelha falls back to it when the logic's number is not in the
  // list.
  numero_->addItem(QString());
  for (const auto& n : ListaQuotas::numeros()) numero_->addItem(Q(n), Q(n));
  connect(numero_, &QComboBox::activated, this, [this](int i) {
    // The blank entry has no data, so choosing it passes an empty string to escolheNumero.
    const auto valor = numero_->itemData(i).toString().toStdString();
    evento([&] { logica_->escolheNumero(valor); });
  });
  form->addRow(QString::fromUtf8("No. da Quota:"), numero_);
  layout->addWidget(painel);

  botoes_ = NovosBotoesLista(this);
  layout->addLayout(botoes_.linha);
  connect(botoes_.incluir, &QPushButton::clicked, this, [this] { evento([this] { logica_->inclui(); }); });
  connect(botoes_.excluir, &QPushButton::clicked, this, [this] { evento([this] { logica_->exclui(); }); });
  connect(botoes_.ok, &QPushButton::clicked, this, [this] { evento([this] { logica_->confirma(); }); });
  connect(botoes_.cancelar, &QPushButton::clicked, this, [this] { evento([this] { logica_->cancela(); }); });
  // Esc acts only during inclusion, and then goes through the same click as "Cancelar".
  InstallEscape(this, [this] {
    if (logica_->incluindo()) botoes_.cancelar->click();
  });
  QList<QWidget*> ordem{numero_, botoes_.ok, botoes_.cancelar, grade_, botoes_.incluir, botoes_.excluir};
  // Chains each widget of ordem to the next in tab order.
  for (int i = 1; i < ordem.size(); ++i) setTabOrder(ordem[i - 1], ordem[i]);
  espelha();
}

TelaListaQuotas::~TelaListaQuotas() = default;

QWidget* TelaListaQuotas::widget(Campo campo) const {
  switch (campo) {
    case Campo::Lista: return grade_;
    case Campo::Incluir: return botoes_.incluir;
    case Campo::Excluir: return botoes_.excluir;
    case Campo::Ok: return botoes_.ok;
    case Campo::Cancelar: return botoes_.cancelar;
    case Campo::Numero: return numero_;
  }
  // Reached only for a value outside the six cases above.
  return nullptr;
}

void TelaListaQuotas::espelha() {
  // espelhando_ is given to the guard for the whole mirror, which covers the setCurrentCell below
  // that the grid handler must ignore.
  const BusyGuard espelhando(espelhando_);
  const auto& linhas = logica_->linhas();
  grade_->setRowCount(static_cast<int>(linhas.size()));
  for (int r = 0; r < grade_->rowCount(); ++r) {
    const auto& l = linhas[static_cast<std::size_t>(r)];
    grade_->setItem(r, 0, new QTableWidgetItem(Q(l.numero)));
    auto* creditos = new QTableWidgetItem(Q(l.creditos.format()));
    creditos->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grade_->setItem(r, 1, creditos);
  }
  // With no current row in the logic, the grid shows no selection.
  if (const auto atual = logica_->linhaAtual()) grade_->setCurrentCell(static_cast<int>(*atual), 0);
  else grade_->clearSelection();
  grade_->setEnabled(logica_->habilitado(Campo::Lista));
  // All five fields map to widgets in widget(), so none of these calls receives null.
  for (auto campo : {Campo::Incluir, Campo::Excluir, Campo::Ok, Campo::Cancelar, Campo::Numero})
    widget(campo)->setEnabled(logica_->habilitado(campo));
  // The box's signals are blocked while its index is set; findData gives -1 for an unknown number,
  // and std::max turns that into the blank entry 0.
  const QSignalBlocker bloqueio(numero_);
  numero_->setCurrentIndex(std::max(0, numero_->findData(Q(logica_->numero()))));
}

void TelaListaQuotas::avisa() {
  // incluindoAntes_ keeps edicaoMudou to one emission per change of the inclusion state.
  if (logica_->incluindo() != incluindoAntes_) {
    incluindoAntes_ = logica_->incluindo();
    emit edicaoMudou(incluindoAntes_);
  }
  if (logica_->tomaNavegacaoMudou()) emit navegacaoMudou();
}

void TelaListaQuotas::evento(const std::function<void()>& acao) {
  RunReportingFailure(ui_, acao);
  espelha();
  avisa();
  // The focus request is read after mirroring, so the target's enabled state is already current.
  if (const auto campo = logica_->tomaFocoPedido()) {
    QWidget* w = widget(*campo);
    // After the event that asked for it: a box may still be taking the focus.
    QTimer::singleShot(0, w, [w] {
      // Enabled is checked again when the timer fires, because the state may have changed in
      // between.
      if (w->isEnabled()) FocusField(w);
    });
  }
}

void TelaListaQuotas::showEvent(QShowEvent* event) {
  TelaDados::showEvent(event);
  // A focus requested before the screen was shown is given at once; avisa is deferred to the next
  // turn of the event loop.
  if (const auto campo = logica_->tomaFocoPedido()) FocusField(widget(*campo));
  // Once the main window has connected to the screen.
  QTimer::singleShot(0, this, [this] { avisa(); });
}

}  // namespace korv
