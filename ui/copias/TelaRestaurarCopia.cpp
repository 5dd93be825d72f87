#include "ui/copias/TelaRestaurarCopia.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/comum/QtText.h"
#include "ui/comum/UserEvent.h"
#include "ui/copias/BotoesCopia.h"
#include "ui/copias/JanelaCopias.h"
#include "ui/copias/QuadroPasta.h"

namespace korv {

TelaRestaurarCopia::TelaRestaurarCopia(AmbienteRestauracao ambiente, QWidget* parent)
    : QDialog(parent), ambiente_(std::move(ambiente)), logica_(ambiente_.db, ambiente_.volumes, ambiente_.pasta) {
  setWindowTitle(Q(kTituloRestauraCopia));
  auto* layout = new QVBoxLayout(this);
  origem_ = new QuadroPasta(logica_.origem(), ambiente_.mensagens.ui(), QString::fromUtf8("&Unidade Origem:"),
                            QString::fromUtf8("&Diretório Origem:"), this);
  layout->addWidget(origem_, 1);

  auto* prompt = new QLabel(QString::fromUtf8("&Cópias de segurança:"), this);
  layout->addWidget(prompt);
  const auto& titulos = ListaCopias::titulos();
  tabela_ = new QTableWidget(0, static_cast<int>(titulos.size()), this);
  tabela_->setObjectName("Copias");
  for (std::size_t c = 0; c < titulos.size(); ++c)
    tabela_->setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem(Q(titulos[c])));
  tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // A click or the space bar marks or unmarks a row; the others stay.
  tabela_->setSelectionMode(QAbstractItemView::MultiSelection);
  tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabela_->verticalHeader()->hide();
  tabela_->horizontalHeader()->setStretchLastSection(true);
  prompt->setBuddy(tabela_);
  layout->addWidget(tabela_, 2);

  const auto botoes = BotoesCopia(this, *layout);
  ok_ = botoes.ok;
  todas_ = botoes.todas;
  cancelar_ = botoes.cancelar;
  ajuda_ = botoes.ajuda;

  connect(origem_, &QuadroPasta::pastaMudou, this, [this] {
    logica_.releCopias();
    preenche();
  });
  connect(tabela_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& marcadas, const QItemSelection& desmarcadas) {
            for (const auto& indice : desmarcadas.indexes())
              if (indice.column() == 0) logica_.marca(static_cast<std::size_t>(indice.row()), false);
            for (const auto& indice : marcadas.indexes())
              if (indice.column() == 0) logica_.marca(static_cast<std::size_t>(indice.row()), true);
          });
  connect(ok_, &QPushButton::clicked, this, &TelaRestaurarCopia::ok);
  connect(todas_, &QPushButton::clicked, this, [this] {
    logica_.todas();
    mostraMarcas();
  });
  connect(cancelar_, &QPushButton::clicked, this, &TelaRestaurarCopia::reject);
  connect(ajuda_, &QPushButton::clicked, this, [this] { emit ajuda(kAjuda); });

  setTabOrder(origem_->unidades(), origem_->pastas());
  setTabOrder(origem_->pastas(), tabela_);
  setTabOrder(tabela_, ok_);
  setTabOrder(ok_, todas_);
  setTabOrder(todas_, cancelar_);
  setTabOrder(cancelar_, ajuda_);
  resize(1120, 600);
  preenche();
  tabela_->setFocus();
}

void TelaRestaurarCopia::preenche() {
  const auto& copias = logica_.copias();
  const QSignalBlocker bloqueio(tabela_->selectionModel());
  tabela_->clearSelection();
  tabela_->setRowCount(static_cast<int>(copias.size()));
  for (std::size_t linha = 0; linha < copias.size(); ++linha)
    for (int coluna = 0; coluna < tabela_->columnCount(); ++coluna)
      tabela_->setItem(static_cast<int>(linha), coluna,
                       new QTableWidgetItem(Q(ListaCopias::texto(copias[linha], coluna))));
  tabela_->resizeColumnsToContents();
  if (!copias.empty())
    tabela_->selectionModel()->setCurrentIndex(tabela_->model()->index(0, 0), QItemSelectionModel::NoUpdate);
}

void TelaRestaurarCopia::mostraMarcas() {
  auto* modelo = tabela_->selectionModel();
  {
    const QSignalBlocker bloqueio(modelo);
    modelo->clearSelection();
    for (int linha = 0; linha < tabela_->rowCount(); ++linha)
      if (logica_.marcada(static_cast<std::size_t>(linha)))
        modelo->select(tabela_->model()->index(linha, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  tabela_->viewport()->update();
}

void TelaRestaurarCopia::habilita(bool ligado) {
  for (QWidget* w : std::initializer_list<QWidget*>{origem_, tabela_, ok_, todas_, cancelar_}) w->setEnabled(ligado);
}

void TelaRestaurarCopia::ok() {
  if (restaurando_) return;
  const BusyGuard ocupado(restaurando_);
  const auto copias = logica_.ok(tabela_->currentIndex().row());
  if (copias.empty()) return;
  habilita(false);
  JanelaCopias janela(JanelaCopias::Tipo::Restauracao, Q(kTituloRestauraCopia), this);
  janela.show();
  std::vector<std::filesystem::path> arquivos;
  for (const auto& copia : copias) arquivos.push_back(copia.arquivo);
  ProgressoRestauracao progresso(ambiente_.db, copias, janela);
  RunReportingFailure(ambiente_.mensagens.ui(), [&] {
    RecarregaCorrente(ambiente_.db, ambiente_.correntes, ambiente_.restauracao(arquivos, progresso));
  });
  janela.hide();
  habilita(true);
  activateWindow();
  mostraMarcas();
  tabela_->setFocus();
}

void TelaRestaurarCopia::reject() {
  if (!restaurando_) QDialog::reject();
}

}  // namespace korv
