#include "app/Ajuda.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace korv {

JanelaAjuda::JanelaAjuda(const QString& arquivo, QWidget* parent)
    : QDialog(parent), arquivo_(arquivo), texto_(new QTextBrowser(this)) {
  setWindowTitle(QString::fromUtf8("KORV Mensal 3.8 - Ajuda"));
  resize(760, 560);
  auto* layout = new QVBoxLayout(this);
  texto_->setOpenExternalLinks(true);
  layout->addWidget(texto_);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, this);
  botoes->button(QDialogButtonBox::Close)->setText(QString::fromUtf8("&Fechar"));
  connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::close);
  layout->addWidget(botoes);
}

void JanelaAjuda::mostra(int contexto) {
  texto_->setSource(QUrl::fromLocalFile(arquivo_));
  if (contexto > 0) texto_->scrollToAnchor(QString::number(contexto));
  show();
  raise();
  activateWindow();
}

}  // namespace korv
