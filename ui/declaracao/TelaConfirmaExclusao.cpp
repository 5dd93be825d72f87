#include "ui/declaracao/TelaConfirmaExclusao.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/comum/Formulario.h"
#include "ui/comum/UserEvent.h"

namespace korv {

namespace {

const char* Q(ConfirmaExclusao::Botao botao) {
  switch (botao) {
    case ConfirmaExclusao::Botao::Sim: return "&Sim";
    case ConfirmaExclusao::Botao::Nao: return "&Não";
    case ConfirmaExclusao::Botao::Todas: return "&Todas";
    case ConfirmaExclusao::Botao::Cancelar: return "&Cancelar";
  }
  return "";
}

}  // namespace

TelaConfirmaExclusao::TelaConfirmaExclusao(ConfirmaExclusao& logica, UserInterface& ui, QWidget* parent)
    : QDialog(parent), logica_(logica), ui_(ui) {
  setWindowTitle(QString::fromUtf8("Excluir Declaração"));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // fixed fields: no resize handle
  pergunta_ = new QLabel(this);
  QFont negrito = pergunta_->font();
  negrito.setBold(true);
  pergunta_->setFont(negrito);
  layout->addWidget(pergunta_);

  form_ = NovoFormulario();
  const auto campo = [&](const char* rotulo) {
    auto* valor = new QLabel(this);
    valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form_->addRow(QString::fromUtf8(rotulo), valor);
    return valor;
  };
  nome_ = campo("Nome Empresarial:");
  cnpj_ = campo("CNPJ:");
  mesAno_ = campo("Mês/Ano:");
  tipo_ = campo("Tipo:");
  situacao_ = campo("Situação:");
  dataEvento_ = campo("Data do Evento:");
  layout->addLayout(form_);

  progresso_ = new QProgressBar(this);
  progresso_->setVisible(false);
  layout->addWidget(progresso_);

  auto* linha = new QHBoxLayout;
  linha->addStretch();
  for (const auto b : logica_.botoes()) {
    auto* botao = new QPushButton(QString::fromUtf8(Q(b)), this);
    botao->setAutoDefault(false);
    connect(botao, &QPushButton::clicked, this, [this, b] { responde(b); });
    botoes_[b] = botao;
    linha->addWidget(botao);
  }
  layout->addLayout(linha);
  mostra();
  botoes_.at(ConfirmaExclusao::Botao::Sim)->setFocus();
}

QPushButton* TelaConfirmaExclusao::botao(ConfirmaExclusao::Botao botao) const {
  const auto it = botoes_.find(botao);
  return it == botoes_.end() ? nullptr : it->second;
}

void TelaConfirmaExclusao::mostra() {
  const auto& c = logica_.atual().colunas;
  pergunta_->setText(QString::fromUtf8("Confirma exclusão?"));
  nome_->setText(QString::fromStdString(c.nome));
  cnpj_->setText(QString::fromStdString(c.cnpj));
  mesAno_->setText(QString::fromStdString(c.mesAno));
  tipo_->setText(QString::fromStdString(c.tipo));
  situacao_->setText(QString::fromStdString(c.situacao));
  dataEvento_->setText(QString::fromStdString(c.dataEvento));
  form_->setRowVisible(dataEvento_, !c.dataEvento.empty());
}

void TelaConfirmaExclusao::responde(ConfirmaExclusao::Botao botao) {
  using B = ConfirmaExclusao::Botao;
  if (excluindo_) {
    // Only "&Cancelar" answers while deleting: it stops what is left.
    if (botao == B::Cancelar) interrompida_ = true;
    return;
  }
  if (botao == B::Sim || botao == B::Todas) {
    {
      const BusyGuard excluindo(excluindo_);
      interrompida_ = false;
      pergunta_->setText(QString::fromUtf8("Aguarde..."));
      progresso_->setValue(0);
      progresso_->setVisible(true);
      for (const auto& [b, w] : botoes_) w->setEnabled(b == B::Cancelar);
      const AvancoExclusao avanco = [this](int feitas, int total) {
        progresso_->setMaximum(total);
        progresso_->setValue(feitas);
        QApplication::processEvents();
        return !interrompida_;
      };
      RunReportingFailure(ui_, [&] {
        if (botao == B::Sim) logica_.sim(avanco);
        else logica_.todas(avanco);
      });
    }
    progresso_->setVisible(false);
    for (const auto& [b, w] : botoes_) w->setEnabled(true);
  } else if (botao == B::Nao) {
    logica_.nao();
  } else {
    logica_.cancela();
  }
  if (logica_.fechada()) {
    accept();
    return;
  }
  mostra();
}

void TelaConfirmaExclusao::reject() {
  if (excluindo_) {
    interrompida_ = true;
    return;
  }
  logica_.cancela();
  QDialog::reject();
}

}  // namespace korv
