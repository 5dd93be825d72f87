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
#include "ui/copias/JanelaCopias.h"
#include "ui/comum/QuadroPasta.h"

namespace korv {

TelaRestaurarCopia::TelaRestaurarCopia(AmbienteRestauracao ambiente, QWidget* parent)
    : MolduraCopias(Q(kTituloRestauraCopia), kAjuda, ambiente.mensagens.ui(), parent),
      ambiente_(std::move(ambiente)),
      logica_(ambiente_.db, ambiente_.volumes, ambiente_.pasta) {
  auto* layout = this->layout();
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

  conclui(origem_, tabela_,
          {[this](std::size_t linha, bool marcada) { logica_.marca(linha, marcada); },
           [this](std::size_t linha) { return logica_.marcada(linha); }, [this] { logica_.todas(); }});
  connect(origem_, &QuadroPasta::pastaMudou, this, [this] {
    logica_.releCopias();
    preenche();
  });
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

void TelaRestaurarCopia::executa() {
  const auto copias = logica_.ok(tabela_->currentIndex().row());
  if (copias.empty()) return;
  JanelaCopias janela(JanelaCopias::Tipo::Restauracao, Q(kTituloRestauraCopia), this);
  janela.show();
  std::vector<std::filesystem::path> arquivos;
  for (const auto& copia : copias) arquivos.push_back(copia.arquivo);
  ProgressoRestauracao progresso(ambiente_.db, copias, janela);
  RecarregaCorrente(ambiente_.db, ambiente_.correntes, ambiente_.restauracao(arquivos, progresso));
}

}  // namespace korv
