#include "ui/QtUserInterface.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace korv {

namespace {

struct Botao {
  const char* texto;
  int resposta;
  QMessageBox::ButtonRole papel;
};

std::vector<Botao> BotoesDoEstilo(int style) {
  switch (style & 7) {
    case estilo::kOkCancel:
      return {{"OK", resposta::kOk, QMessageBox::AcceptRole}, {"&Cancelar", resposta::kCancel, QMessageBox::RejectRole}};
    case estilo::kAbortRetryIgnore:
      return {{"&Anular", resposta::kAbort, QMessageBox::RejectRole},
              {"&Repetir", resposta::kRetry, QMessageBox::AcceptRole},
              {"&Ignorar", resposta::kIgnore, QMessageBox::AcceptRole}};
    case estilo::kYesNoCancel:
      return {{"&Sim", resposta::kYes, QMessageBox::YesRole},
              {"&Não", resposta::kNo, QMessageBox::NoRole},
              {"&Cancelar", resposta::kCancel, QMessageBox::RejectRole}};
    case estilo::kYesNo:
      return {{"&Sim", resposta::kYes, QMessageBox::YesRole}, {"&Não", resposta::kNo, QMessageBox::NoRole}};
    case estilo::kRetryCancel:
      return {{"&Repetir", resposta::kRetry, QMessageBox::AcceptRole},
              {"&Cancelar", resposta::kCancel, QMessageBox::RejectRole}};
    default:
      return {{"OK", resposta::kOk, QMessageBox::AcceptRole}};
  }
}

QMessageBox::Icon IconeDoEstilo(int style) {
  switch (style & 0x70) {
    case estilo::kCritical: return QMessageBox::Critical;
    case estilo::kQuestion: return QMessageBox::Question;
    case estilo::kExclamation: return QMessageBox::Warning;
    case estilo::kInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QString TextoParaTela(const std::string& text) {
  QString t = QString::fromStdString(text);
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t;
}

}  // namespace

int QtUserInterface::showMessage(const std::string& text, int style, const std::string& title) {
  QMessageBox box(IconeDoEstilo(style), QString::fromStdString(title), TextoParaTela(text), QMessageBox::NoButton,
                  parent_);
  if (style & estilo::kSystemModal) box.setWindowModality(Qt::ApplicationModal);
  const auto botoes = BotoesDoEstilo(style);
  std::vector<QAbstractButton*> criados;
  for (const auto& b : botoes) criados.push_back(box.addButton(QString::fromUtf8(b.texto), b.papel));
  const std::size_t padrao = (style >> 8) & 3;
  box.setDefaultButton(qobject_cast<QPushButton*>(criados[padrao < criados.size() ? padrao : 0]));
  // Closing the box with Esc or the title bar answers like its cancel button,
  // or its only button.
  box.setEscapeButton(criados.back());
  box.exec();
  for (std::size_t i = 0; i < criados.size(); ++i)
    if (box.clickedButton() == criados[i]) return botoes[i].resposta;
  return botoes.back().resposta;
}

void QtUserInterface::setNavigationEnabled(bool enabled) {
  if (navigation_) navigation_(enabled);
}

void QtUserInterface::refreshNavigationCounts() {
  if (counts_) counts_();
}

}  // namespace korv
