#include "ui/comum/QuadroPasta.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/mensagens/UserInterface.h"
#include "ui/comum/QtText.h"

namespace korv {

QuadroPasta::QuadroPasta(EscolhaPasta& escolha, UserInterface& ui, const QString& unidade, const QString& diretorio,
                         QWidget* parent)
    : QWidget(parent), escolha_(escolha), ui_(ui) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* rotuloUnidade = new QLabel(unidade, this);
  unidades_ = new QComboBox(this);
  unidades_->setObjectName("Unidade");
  for (const auto& volume : escolha_.unidades()) unidades_->addItem(Q(volume.pontoMontagem.string()));
  rotuloUnidade->setBuddy(unidades_);
  auto* rotuloPasta = new QLabel(diretorio, this);
  pasta_ = new QLabel(this);
  pasta_->setObjectName("Pasta");
  pasta_->setTextFormat(Qt::PlainText);
  pasta_->setWordWrap(true);
  pastas_ = new QListWidget(this);
  pastas_->setObjectName("Pastas");
  rotuloPasta->setBuddy(pastas_);
  for (auto* w : std::initializer_list<QWidget*>{rotuloUnidade, unidades_, rotuloPasta, pasta_}) layout->addWidget(w);
  layout->addWidget(pastas_, 1);

  connect(unidades_, &QComboBox::activated, this,
          [this](int indice) { aplica(escolha_.escolheUnidade(static_cast<std::size_t>(indice))); });
  connect(pastas_, &QListWidget::itemDoubleClicked, this,
          [this] { aplica(escolha_.entraPasta(static_cast<std::size_t>(pastas_->currentRow()))); });
  pastas_->installEventFilter(this);
  setTabOrder(unidades_, pastas_);
  mostra();
}

bool QuadroPasta::eventFilter(QObject* objeto, QEvent* evento) {
  // Enter on a folder goes in; the screen's Enter (Ok) is for elsewhere.
  if (objeto == pastas_ && evento->type() == QEvent::KeyPress) {
    const auto tecla = static_cast<QKeyEvent*>(evento)->key();
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && pastas_->currentRow() >= 0) {
      aplica(escolha_.entraPasta(static_cast<std::size_t>(pastas_->currentRow())));
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

void QuadroPasta::aplica(const std::string& motivo) {
  if (!motivo.empty()) ui_.showMessage(motivo, estilo::kCritical, {});
  mostra();
  if (motivo.empty()) emit pastaMudou();
}

void QuadroPasta::mostra() {
  if (escolha_.unidadeEscolhida() < escolha_.unidades().size())
    unidades_->setCurrentIndex(static_cast<int>(escolha_.unidadeEscolhida()));
  pasta_->setText(Q(escolha_.pasta().string()));
  pastas_->clear();
  for (const auto& nome : escolha_.pastas()) pastas_->addItem(Q(nome));
  if (pastas_->count() > 0) pastas_->setCurrentRow(0);
}

}  // namespace korv
