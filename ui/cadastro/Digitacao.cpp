#include "ui/cadastro/Digitacao.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/base/Cp1252.h"

namespace korv {

void Digitacao::Instala(QLineEdit* campo, Filtro filtro, std::function<void()> antesDeColar) {
  campo->installEventFilter(new Digitacao(campo, std::move(filtro), std::move(antesDeColar)));
  // Paste reaches the field only through the filtered Ctrl+V.
  campo->setContextMenuPolicy(Qt::NoContextMenu);
  campo->setAcceptDrops(false);
}

Digitacao::Digitacao(QLineEdit* campo, Filtro filtro, std::function<void()> antesDeColar)
    : QObject(campo), campo_(campo), filtro_(std::move(filtro)), antesDeColar_(std::move(antesDeColar)) {}

QString Digitacao::filtrado(const QString& texto) const {
  QString out;
  for (const char32_t c : texto.toUcs4()) {
    const auto codigo = CodigoCp1252(c);
    if (!codigo || *codigo < 32) continue;
    if (const int aceito = filtro_(*codigo))
      out += QChar(static_cast<char16_t>(CaractereCp1252(static_cast<unsigned char>(aceito))));
  }
  return out;
}

bool Digitacao::eventFilter(QObject* watched, QEvent* event) {
  if (watched != campo_ || event->type() != QEvent::KeyPress) return false;
  auto* tecla = static_cast<QKeyEvent*>(event);
  if (tecla->key() == Qt::Key_Insert && (tecla->modifiers() & Qt::ShiftModifier)) return true;
  if (tecla->matches(QKeySequence::Paste)) {
    if (antesDeColar_) antesDeColar_();
    campo_->insert(filtrado(QGuiApplication::clipboard()->text()));
    return true;
  }
  const QString texto = tecla->text();
  // Editing keys (backspace, delete) and shortcuts keep their meaning.
  if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (texto.isEmpty() || texto.front().unicode() < 32 || texto.front().unicode() == 127) return false;
  const QString aceito = filtrado(texto);
  if (aceito == texto) return false;
  if (!aceito.isEmpty()) campo_->insert(aceito);
  return true;
}

}  // namespace korv
