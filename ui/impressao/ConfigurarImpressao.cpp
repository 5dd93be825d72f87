/*
 * A dialog to choose the default printer: the combo lists Impressoras() with the saved default
 * preselected, and accept saves the choice through GravaImpressoraPadrao before closing; a failed
 * save shows its text and keeps the dialog open. ExecutaConfigurarImpressao shows message 990401
 * and returns when no printer is installed.
 */
#include "ui/impressao/ConfigurarImpressao.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <stdexcept>

#include "core/inicio/Inicializacao.h"
#include "core/mensagens/Mensagens.h"
#include "ui/impressao/Impressoras.h"

namespace korv {

ConfigurarImpressao::ConfigurarImpressao(Mensagens& mensagens, std::filesystem::path pastaPrograma, QWidget* parent)
    : QDialog(parent), mensagens_(mensagens), pastaPrograma_(std::move(pastaPrograma)) {
  setObjectName(QStringLiteral("ConfigurarImpressao"));
  setWindowTitle(QString::fromUtf8("Configurar Impressão"));
  impressoras_ = new QComboBox(this);
  impressoras_->setObjectName(QStringLiteral("impressora"));
  impressoras_->setMinimumWidth(260);
  for (const auto& nome : Impressoras()) impressoras_->addItem(QString::fromStdString(nome));
  // In a non-editable combo this selects only a matching entry; with no match the current entry
  // stays as it was.
  impressoras_->setCurrentText(QString::fromStdString(ImpressoraPadrao(pastaPrograma_)));

  auto* formulario = new QFormLayout;
  formulario->addRow(QString::fromUtf8("&Impressora:"), impressoras_);
  formulario->addRow(QString::fromUtf8("Papel:"), new QLabel(QStringLiteral("A4"), this));
  auto* botoes = new QDialogButtonBox(this);
  auto* ok = botoes->addButton(QString::fromUtf8("&Ok"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  botoes->addButton(QString::fromUtf8("&Cancelar"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("cancelar"));
  // accept is virtual, so this connection reaches the override below that saves the choice.
  connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(formulario);
  layout->addWidget(botoes);
}

void ConfigurarImpressao::accept() {
  try {
    GravaImpressoraPadrao(pastaPrograma_, impressoras_->currentText().toStdString());
  } catch (const std::runtime_error& e) {
    mensagens_.MostraTexto(e.what(), estilo::kCritical, kTituloPrograma);
    // Returning before QDialog::accept keeps the dialog open for another choice.
    return;
  }
  QDialog::accept();
}

void ExecutaConfigurarImpressao(QWidget* janela, Programa& programa) {
  if (!ImpressoraInstalada()) {
    programa.mensagens.MostraMensagem("990401", estilo::kCritical, kTituloPrograma);
    return;
  }
  ConfigurarImpressao dialogo(programa.mensagens, programa.estado.diretorioPrograma, janela);
  // The result is not read, since accept has already saved the choice.
  dialogo.exec();
}

}  // namespace korv
