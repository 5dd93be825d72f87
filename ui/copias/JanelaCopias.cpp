#include "ui/copias/JanelaCopias.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "backup/arquivo/TamanhoCopia.h"
#include "ui/comum/QtText.h"

namespace korv {

JanelaCopias::JanelaCopias(Tipo tipo, const QString& titulo, QWidget* parent) : QDialog(parent) {
  setWindowTitle(titulo);
  setObjectName("JanelaCopias");
  setWindowModality(Qt::WindowModal);
  auto* layout = new QVBoxLayout(this);
  auto* campos = new QFormLayout;
  nome_ = valor("Nome");
  cnpj_ = valor("CNPJ");
  periodo_ = valor("Periodo");
  tipo_ = valor("Tipo");
  situacao_ = valor("Situacao");
  dataEvento_ = valor("DataEvento");
  campos->addRow(QString::fromUtf8("Nome Empresarial:"), nome_);
  campos->addRow(QString::fromUtf8("CNPJ:"), cnpj_);
  campos->addRow(QString::fromUtf8("Período:"), periodo_);
  campos->addRow(QString::fromUtf8("Tipo:"), tipo_);
  campos->addRow(QString::fromUtf8("Situação Especial:"), situacao_);
  campos->addRow(QString::fromUtf8("Data do Evento:"), dataEvento_);
  if (tipo == Tipo::Gravacao) {
    rotuloEspaco_ = new QLabel(this);
    espaco_ = valor("Espaco");
    tamanho_ = valor("Tamanho");
    campos->addRow(rotuloEspaco_, espaco_);
    campos->addRow(QString::fromUtf8("Tamanho da cópia:"), tamanho_);
  }
  layout->addLayout(campos);
  if (tipo == Tipo::Restauracao) {
    barra_ = new QProgressBar(this);
    barra_->setObjectName("Barra");
    barra_->setRange(0, 14);
    layout->addWidget(barra_);
  }
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  botao_ = new QPushButton(QString::fromUtf8("&Cancelar"), this);
  botao_->setObjectName("Cancelar");
  connect(botao_, &QPushButton::clicked, this, &JanelaCopias::reject);
  botoes->addWidget(botao_);
  layout->addLayout(botoes);
  setMinimumWidth(520);
}

QLabel* JanelaCopias::valor(const char* nome) {
  auto* rotulo = new QLabel(this);
  rotulo->setObjectName(nome);
  rotulo->setTextFormat(Qt::PlainText);
  return rotulo;
}

void JanelaCopias::declaracao(const DadosDeclaracaoCopia& identidade) {
  cancelar_ = false;
  botao_->setEnabled(true);
  nome_->setText(Q(identidade.nome));
  cnpj_->setText(Q(identidade.cnpj));
  periodo_->setText(Q(identidade.periodo));
  tipo_->setText(Q(identidade.tipo));
  situacao_->setText(Q(identidade.situacao));
  dataEvento_->setText(Q(identidade.dataEvento));
  if (tamanho_) tamanho_->clear();
  if (barra_) barra_->setValue(0);
  QCoreApplication::processEvents();
}

void JanelaCopias::espaco(const std::string& rotulo, const std::string& tamanho) {
  if (!espaco_) return;
  rotuloEspaco_->setText(Q(rotulo));
  espaco_->setText(Q(tamanho));
}

void JanelaCopias::tamanhoCopia(std::uint64_t bytes) {
  if (tamanho_) tamanho_->setText(Q(RotuloTamanho(bytes)));
}

void JanelaCopias::tabela(int numero) {
  if (barra_) barra_->setValue(numero);
  QCoreApplication::processEvents();
}

bool JanelaCopias::cancelado() {
  QCoreApplication::processEvents();
  return cancelar_;
}

void JanelaCopias::reject() {
  // The window closes with its run, never by itself.
  cancelar_ = true;
  botao_->setEnabled(false);
}

}  // namespace korv
