/*
 * Runs the "Nova Declaração" form as a thin view over NovaDeclaracao: each user edit is handed to
 * logica_ and then sincroniza rewrites every widget from the logic's state. Leaving a field is
 * caught through the application's focusChanged signal in focoMudou, where the logic's exit checks
 * may send the focus to a different field. Campo values and widgets are mapped both ways by
 * campoDe and widgetDe. The dialog is accepted only when ok reports a created or existing
 * declaration; cancelling first tells the logic.
 */
#include "ui/declaracao/TelaNovaDeclaracao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/base/texto/Mascaras.h"
#include "ui/comum/Formulario.h"
#include "ui/comum/NavegacaoTeclado.h"
#include "ui/comum/UserEvent.h"
#include "ui/comum/QtText.h"

namespace korv {

namespace {

// Returns the first button in the box that has the given role, or nullptr if none does;
// qobject_cast also gives nullptr for a button that is not a QPushButton.
QPushButton* Botao(QDialogButtonBox* caixa, QDialogButtonBox::ButtonRole papel) {
  for (auto* b : caixa->buttons())
    if (caixa->buttonRole(b) == papel) return qobject_cast<QPushButton*>(b);
  return nullptr;
}

}  // namespace

TelaNovaDeclaracao::TelaNovaDeclaracao(Database& db, Mensagens& mensagens, RegistrosCorrentes& correntes,
                                       QWidget* parent)
    : QDialog(parent), logica_(db, mensagens, correntes), ui_(mensagens.ui()) {
  setWindowTitle(QString::fromUtf8("Nova Declaração"));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // fixed fields: no resize handle
  auto* form = NovoFormulario();
  layout->addLayout(form);

  // The logic holds the CNPJ as its digits, read from the masked field through Digitos; sincroniza
  // compares against that form.
  cnpj_ = CampoMascarado(Q(std::string(kMaskCNPJ)), this);
  form->addRow(QString::fromUtf8("CNPJ"), cnpj_);

  mes_ = new QComboBox(this);
  // Typed month text is never added as an item; it reaches the logic only when the focus leaves
  // the combo (focoMudou).
  mes_->setEditable(true);
  mes_->setInsertPolicy(QComboBox::NoInsert);
  // Shows each month's text and keeps its value as item data; the value is what goes to the logic
  // and what sincroniza searches for.
  for (const auto& m : logica_.meses()) mes_->addItem(Q(m.texto), Q(m.valor));
  form->addRow(QString::fromUtf8("Mês"), mes_);

  ano_ = new QComboBox(this);
  // Years have no item data: the text itself is sent to the logic and searched by findText.
  for (const auto& a : NovaDeclaracao::anos()) ano_->addItem(Q(a));
  form->addRow(QString::fromUtf8("Ano de Apuração"), ano_);

  situacao_ = new QCheckBox(QString::fromUtf8("Situação Especial"), this);
  form->addRow(QString(), situacao_);

  auto* data = new QHBoxLayout;
  data->setSpacing(0);
  dia_ = new QLineEdit(this);
  // The day takes at most two digits; the month and year of the event are not typed and are shown
  // by mesAnoEvento_.
  dia_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), dia_));
  dia_->setMaxLength(2);
  dia_->setFixedWidth(dia_->fontMetrics().horizontalAdvance("000") + 12);
  dia_->setAlignment(Qt::AlignRight);
  mesAnoEvento_ = new QLabel(this);
  // Wide enough for the "/MM/AAAA" tail, so the label does not resize when the date first appears.
  mesAnoEvento_->setMinimumWidth(mesAnoEvento_->fontMetrics().horizontalAdvance("/00/0000") + 4);
  data->addWidget(dia_);
  data->addWidget(mesAnoEvento_);
  data->addStretch();
  form->addRow(QString::fromUtf8("Data do Evento"), data);

  evento_ = new QComboBox(this);
  for (const auto& e : logica_.eventos()) evento_->addItem(Q(e.texto), Q(e.valor));
  form->addRow(QString::fromUtf8("Evento"), evento_);

  auto* botoes = BotoesPadrao(this);
  layout->addWidget(botoes);
  ok_ = Botao(botoes, QDialogButtonBox::AcceptRole);
  cancelar_ = Botao(botoes, QDialogButtonBox::RejectRole);
  ajuda_ = Botao(botoes, QDialogButtonBox::HelpRole);
  // With autoDefault off, no focused button claims Enter, which leaves Enter to EnterMovesFocus.
  for (auto* b : botoes->buttons()) qobject_cast<QPushButton*>(b)->setAutoDefault(false);

  // textEdited fires only for user edits, not for setText, so the rewrite in sincroniza does not
  // loop back into the logic.
  connect(cnpj_, &QLineEdit::textEdited, this, [this] { logica_.digitaCnpj(Digitos(cnpj_).toStdString()); sincroniza(); });
  connect(mes_, &QComboBox::activated, this, [this](int i) {
    logica_.escolheMes(mes_->itemData(i).toString().toStdString());
    sincroniza();
  });
  connect(ano_, &QComboBox::activated, this, [this](int i) {
    logica_.escolheAno(ano_->itemText(i).toStdString());
    sincroniza();
  });
  connect(situacao_, &QCheckBox::clicked, this, [this](bool marcada) {
    logica_.marcaSituacaoEspecial(marcada);
    sincroniza();
  });
  // Month and year of the event are the declaration's: the user types the day.
  connect(dia_, &QLineEdit::textEdited, this, [this](const QString& dia) {
    // The day is right-justified to two characters and followed by the declaration's month and
    // year: day "5" becomes " 5", then the two-character month, then the year.
    logica_.digitaDataEvento(dia.rightJustified(2, ' ').toStdString() + logica_.mes() + logica_.ano());
    sincroniza();
  });
  connect(evento_, &QComboBox::activated, this, [this](int i) {
    logica_.escolheEvento(evento_->itemData(i).toString().toStdString());
    sincroniza();
  });
  connect(botoes, &QDialogButtonBox::accepted, this, &TelaNovaDeclaracao::ok);
  connect(botoes, &QDialogButtonBox::rejected, this, &TelaNovaDeclaracao::reject);
  connect(botoes, &QDialogButtonBox::helpRequested, this, [this] { emit ajuda(kAjuda); });
  // Fires for focus moves anywhere in the application; focoMudou keeps only those inside this
  // window.
  connect(qApp, &QApplication::focusChanged, this, &TelaNovaDeclaracao::focoMudou);

  EnterMovesFocus::Install(this);
  // Enter on the event combo is handled in eventFilter, where the logic picks the next field.
  evento_->installEventFilter(this);
  // Loads the logic's initial values and enabled states before the user sees the form.
  sincroniza();
  cnpj_->setFocus();
}

// Any widget outside the list, including nullptr, maps to Ajuda.
NovaDeclaracao::Campo TelaNovaDeclaracao::campoDe(QWidget* w) const {
  using C = NovaDeclaracao::Campo;
  if (w == cnpj_) return C::Cnpj;
  if (w == mes_) return C::Mes;
  if (w == ano_) return C::Ano;
  if (w == situacao_) return C::SituacaoEspecial;
  if (w == dia_) return C::DataEvento;
  if (w == evento_) return C::Evento;
  if (w == ok_) return C::Ok;
  if (w == cancelar_) return C::Cancelar;
  return C::Ajuda;
}

// Inverse of campoDe; the final return covers a value outside the listed cases.
QWidget* TelaNovaDeclaracao::widgetDe(NovaDeclaracao::Campo campo) const {
  using C = NovaDeclaracao::Campo;
  switch (campo) {
    case C::Cnpj: return cnpj_;
    case C::Mes: return mes_;
    case C::Ano: return ano_;
    case C::SituacaoEspecial: return situacao_;
    case C::DataEvento: return dia_;
    case C::Evento: return evento_;
    case C::Ok: return ok_;
    case C::Cancelar: return cancelar_;
    case C::Ajuda: return ajuda_;
  }
  return cnpj_;
}

void TelaNovaDeclaracao::focoMudou(QWidget* antes, QWidget* agora) {
  // Only moves inside this screen count as leaving a field; message boxes
  // shown by the checks move the focus too.
  if (tratando_ || !antes || !agora || agora->window() != this || antes->window() != this) return;
  // While tratando_ is set, the focus changes caused by message boxes or by the setFocus below are
  // ignored at the top of this method.
  const BusyGuard tratando(tratando_);
  const auto destino = campoDe(agora);
  auto foco = destino;
  // Only the CNPJ and the event date have exit checks that can redirect the focus; leaving the
  // month commits any typed text. If a check fails, the failure is shown and the focus stays on
  // the destination.
  RunReportingFailure(ui_, [&] {
    if (antes == cnpj_) foco = logica_.saiCnpj(destino);
    else if (antes == mes_) logica_.escolheMes(mes_->currentText().toStdString());
    else if (antes == dia_) foco = logica_.saiDataEvento(destino);
  });
  sincroniza();
  // The focus is moved only when the logic chose a field other than the one the user went to.
  if (foco != destino) widgetDe(foco)->setFocus();
}

void TelaNovaDeclaracao::sincroniza() {
  // Blocks the combos' and checkbox's signals while they are set from the logic; the line edits
  // need no blocker because textEdited is not emitted by setText.
  const QSignalBlocker b1(mes_), b2(ano_), b3(situacao_), b4(evento_);
  // The CNPJ is rewritten only when its digits differ, so typing does not reset the cursor.
  if (Digitos(cnpj_).toStdString() != logica_.cnpj()) {
    cnpj_->setText(Q(logica_.cnpj()));
    cnpj_->setCursorPosition(0);
  }
  const int mes = mes_->findData(Q(logica_.mes()));
  mes_->setCurrentIndex(mes);
  // No matching month gives index -1; the editable text is cleared so stale typing does not
  // remain.
  if (mes < 0) mes_->clearEditText();
  ano_->setCurrentIndex(ano_->findText(Q(logica_.ano())));
  situacao_->setChecked(logica_.situacaoEspecial());
  situacao_->setEnabled(logica_.situacaoHabilitada());

  const auto& data = logica_.dataEvento();
  // Takes the first two characters and trims them: " 5" shows as "5", and an empty date gives an
  // empty day.
  const auto dia = Q(data.substr(0, std::min<std::size_t>(2, data.size()))).trimmed();
  if (dia_->text() != dia) dia_->setText(dia);
  // An eight-character date is day, month, year: " 5" + "03" + a four-digit year shows "/03/"
  // followed by the year. Any other length shows the blank placeholder.
  mesAnoEvento_->setText(data.size() == 8 ? Q("/" + data.substr(2, 2) + "/" + data.substr(4)) : QString("/  /    "));
  evento_->setCurrentIndex(evento_->findData(Q(logica_.evento())));
  dia_->setEnabled(logica_.eventoHabilitado());
  evento_->setEnabled(logica_.eventoHabilitado());
  ok_->setEnabled(logica_.okHabilitado());
}

void TelaNovaDeclaracao::ok() {
  auto resultado = NovaDeclaracao::Resultado{};
  // If the logic throws, resultado keeps its value-initialized state, and the screen stays open
  // after the failure is shown.
  RunReportingFailure(ui_, [&] { resultado = logica_.ok(); });
  if (resultado == NovaDeclaracao::Resultado::Criada || resultado == NovaDeclaracao::Resultado::Existente) {
    QDialog::accept();
    return;
  }
  // Not accepted: shows whatever state the logic left, such as cleared or disabled fields.
  sincroniza();
}

void TelaNovaDeclaracao::reject() {
  // Both the Cancel button and closing the window pass through here, so the logic always learns of
  // the cancel.
  logica_.cancela();
  QDialog::reject();
}

void TelaNovaDeclaracao::keyPressEvent(QKeyEvent* event) {
  // Escape does not close the form; it moves the focus to Cancelar, which runs the current field's
  // exit check through focoMudou.
  if (event->key() == Qt::Key_Escape) {
    cancelar_->setFocus();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TelaNovaDeclaracao::eventFilter(QObject* watched, QEvent* event) {
  if (watched == evento_ && event->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(event)->key();
    // The key is consumed, so the combo does not act on Enter itself.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      widgetDe(logica_.focoAposEvento())->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace korv
