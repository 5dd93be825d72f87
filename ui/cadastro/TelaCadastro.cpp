#include "ui/cadastro/TelaCadastro.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/comum/Formulario.h"
#include "ui/comum/NavegacaoTeclado.h"
#include "ui/comum/UserEvent.h"

namespace korv {

TelaCadastro::TelaCadastro(UserInterface& ui, QWidget* parent) : TelaDados(parent), ui_(ui) {
  // Installed first, so that the screen's own filters run before it.
  EnterMovesFocus::Install(this);
  auto* rolagem = new QScrollArea(this);
  rolagem->setWidgetResizable(true);
  rolagem->setFrameShape(QFrame::NoFrame);
  conteudo_ = new QWidget;
  rolagem->setWidget(conteudo_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(rolagem);
}

void TelaCadastro::vigia(QWidget* campo, int indice) {
  indices_[campo] = indice;
  widgets_[indice] = campo;
  campo->installEventFilter(this);
}

QWidget* TelaCadastro::widget(int indice) const {
  const auto w = widgets_.find(indice);
  return w == widgets_.end() ? nullptr : w->second;
}

bool TelaCadastro::commitPendingEdit() {
  const auto i = indices_.find(QApplication::focusWidget());
  if (i == indices_.end()) return true;
  bool aceito = true;
  return evento([&] { aceito = sai(i->second); }) && aceito;
}

bool TelaCadastro::evento(const std::function<void()>& acao) {
  bool concluido = false;
  {
    const BusyGuard ocupado(ocupado_);
    concluido = RunReportingFailure(ui_, acao);
  }
  espelha();
  bool noInicio = false;
  if (const auto indice = focoPedido(noInicio)) daFoco(*indice, noInicio);
  return concluido;
}

// After the event that asked for it: the focus may be moving elsewhere now.
void TelaCadastro::daFoco(int indice, bool noInicio) {
  // A locked field passes the focus on to the next field that takes it.
  QWidget* campo = nullptr;
  for (auto w = widgets_.lower_bound(indice); !campo && w != widgets_.end(); ++w)
    if (w->second->isEnabled()) campo = w->second;
  if (!campo) return;
  devolvendoFoco_ = true;
  QTimer::singleShot(0, campo, [this, campo, noInicio] {
    campo->setFocus(Qt::OtherFocusReason);
    if (auto* linha = qobject_cast<QLineEdit*>(campo); linha && noInicio) linha->setCursorPosition(0);
    devolvendoFoco_ = false;
  });
}

bool TelaCadastro::eventFilter(QObject* watched, QEvent* event) {
  const auto i = indices_.find(watched);
  if (i == indices_.end()) return TelaDados::eventFilter(watched, event);
  // An empty masked field is typed from its first place.
  if (event->type() == QEvent::FocusIn) {
    if (auto* linha = qobject_cast<QLineEdit*>(i->first);
        linha && !linha->inputMask().isEmpty() && Digitos(linha).isEmpty())
      linha->setCursorPosition(0);
    return false;
  }
  if (event->type() == QEvent::FocusOut) {
    const auto motivo = static_cast<QFocusEvent*>(event)->reason();
    const bool paraOutroCampo = motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
    if (paraOutroCampo && !ocupado_ && !devolvendoFoco_) evento([&] { sai(i->second); });
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* tecla = static_cast<QKeyEvent*>(event);
  if (tecla->key() >= Qt::Key_F2 && tecla->key() <= Qt::Key_F12 && !(tecla->modifiers() & Qt::AltModifier)) return true;
  const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
  if (enter && qobject_cast<QCheckBox*>(i->first)) {
    focusNextPrevChild(true);
    return true;
  }
  return false;
}

void TelaCadastro::showEvent(QShowEvent* event) {
  TelaDados::showEvent(event);
  if (exibida_) return;
  exibida_ = true;
  exibida();
  // Focusing the screen focuses its first field that can be edited.
  for (const auto& [indice, campo] : widgets_)
    if (campo->isEnabled()) {
      setFocusProxy(campo);
      break;
    }
}

void TelaCadastro::fecha() {
  if (fechada_) return;
  fechada_ = true;
  RunReportingFailure(ui_, [this] { fechaLogica(); });
}

void TelaCadastro::closeEvent(QCloseEvent* event) {
  fecha();
  TelaDados::closeEvent(event);
}

}  // namespace korv
