#include "ui/copias/TelaGravarCopia.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/comum/QtText.h"
#include "ui/comum/UserEvent.h"
#include "ui/copias/BotoesCopia.h"
#include "ui/copias/JanelaCopias.h"
#include "ui/copias/QuadroPasta.h"
#include "ui/declaracao/TabelaDeclaracoes.h"

namespace korv {

TelaGravarCopia::TelaGravarCopia(AmbienteCopia ambiente, QWidget* parent)
    : QDialog(parent),
      ambiente_(std::move(ambiente)),
      logica_(ambiente_.db, ambiente_.volumes, ambiente_.pasta, ambiente_.espaco) {
  setWindowTitle(Q(kTituloGravaCopia));
  auto* layout = new QVBoxLayout(this);
  auto* topo = new QHBoxLayout;
  destino_ = new QuadroPasta(logica_.destino(), ambiente_.mensagens.ui(), QString::fromUtf8("&Unidade Destino:"),
                             QString::fromUtf8("&Diretório Destino:"), this);
  topo->addWidget(destino_, 1);
  auto* espacoBox = new QVBoxLayout;
  rotuloEspaco_ = new QLabel(this);
  rotuloEspaco_->setObjectName("RotuloEspaco");
  espaco_ = new QLabel(this);
  espaco_->setObjectName("Espaco");
  espacoBox->addWidget(rotuloEspaco_);
  espacoBox->addWidget(espaco_);
  espacoBox->addStretch(1);
  topo->addLayout(espacoBox, 1);
  layout->addLayout(topo, 1);

  auto* prompt = new QLabel(QString::fromUtf8("&Declarações:"), this);
  layout->addWidget(prompt);
  tabela_ = new TabelaDeclaracoes(this, SelecaoGravacao::titulos());
  tabela_->setObjectName("Declaracoes");
  tabela_->setSelectionMode(QAbstractItemView::MultiSelection);
  prompt->setBuddy(tabela_);
  layout->addWidget(tabela_, 2);

  const auto botoes = BotoesCopia(this, *layout);
  ok_ = botoes.ok;
  todas_ = botoes.todas;
  cancelar_ = botoes.cancelar;
  ajuda_ = botoes.ajuda;

  connect(destino_, &QuadroPasta::pastaMudou, this, &TelaGravarCopia::mostraEspaco);
  connect(tabela_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
    RunReportingFailure(ambiente_.mensagens.ui(), [&] {
      if (logica_.clicaTitulo(coluna)) preenche();
    });
  });
  connect(tabela_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& marcadas, const QItemSelection& desmarcadas) {
            for (const auto& indice : desmarcadas.indexes())
              if (indice.column() == 0) logica_.marca(static_cast<std::size_t>(indice.row()), false);
            for (const auto& indice : marcadas.indexes())
              if (indice.column() == 0) logica_.marca(static_cast<std::size_t>(indice.row()), true);
          });
  connect(ok_, &QPushButton::clicked, this, &TelaGravarCopia::ok);
  connect(todas_, &QPushButton::clicked, this, [this] {
    logica_.todas();
    mostraMarcas();
  });
  connect(cancelar_, &QPushButton::clicked, this, &TelaGravarCopia::reject);
  connect(ajuda_, &QPushButton::clicked, this, [this] { emit ajuda(kAjuda); });

  setTabOrder(destino_->unidades(), destino_->pastas());
  setTabOrder(destino_->pastas(), tabela_);
  setTabOrder(tabela_, ok_);
  setTabOrder(ok_, todas_);
  setTabOrder(todas_, cancelar_);
  setTabOrder(cancelar_, ajuda_);
  resize(900, 600);
  preenche();
  mostraEspaco();
  tabela_->setFocus();
}

void TelaGravarCopia::preenche() {
  tabela_->preenche(logica_.lista());
  // The current row is not a mark.
  if (tabela_->rowCount() > 0)
    tabela_->selectionModel()->setCurrentIndex(tabela_->model()->index(0, 0), QItemSelectionModel::NoUpdate);
  mostraMarcas();
}

void TelaGravarCopia::mostraMarcas() {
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

void TelaGravarCopia::mostraEspaco() {
  rotuloEspaco_->setText(Q(logica_.rotuloEspaco()));
  espaco_->setText(Q(logica_.espacoDisponivel()));
}

void TelaGravarCopia::habilita(bool ligado) {
  for (QWidget* w : std::initializer_list<QWidget*>{destino_, tabela_, ok_, todas_, cancelar_}) w->setEnabled(ligado);
}

void TelaGravarCopia::ok() {
  if (copiando_) return;
  const BusyGuard ocupado(copiando_);
  const auto ids = logica_.ok(tabela_->currentRow());
  if (ids.empty()) return;
  habilita(false);
  JanelaCopias janela(JanelaCopias::Tipo::Gravacao, Q(kTituloGravaCopia), this);
  janela.espaco(logica_.rotuloEspaco(), logica_.espacoDisponivel());
  janela.show();
  ProgressoCopias progresso(ambiente_.db, logica_, janela);
  RunReportingFailure(ambiente_.mensagens.ui(),
                      [&] { ambiente_.gravacao(logica_.destino().pasta(), ids, progresso); });
  janela.hide();
  habilita(true);
  activateWindow();
  mostraMarcas();
  mostraEspaco();
  tabela_->setFocus();
}

void TelaGravarCopia::reject() {
  if (!copiando_) QDialog::reject();
}

}  // namespace korv
