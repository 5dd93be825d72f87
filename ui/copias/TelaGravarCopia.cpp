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
#include "ui/copias/JanelaCopias.h"
#include "ui/comum/QuadroPasta.h"
#include "ui/declaracao/TabelaDeclaracoes.h"

namespace korv {

TelaGravarCopia::TelaGravarCopia(AmbienteCopia ambiente, QWidget* parent)
    : MolduraCopias(Q(kTituloGravaCopia), kAjuda, ambiente.mensagens.ui(), parent),
      ambiente_(std::move(ambiente)),
      logica_(ambiente_.db, ambiente_.volumes, ambiente_.pasta, ambiente_.espaco) {
  auto* layout = this->layout();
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

  conclui(destino_, tabela_,
          {[this](std::size_t linha, bool marcada) { logica_.marca(linha, marcada); },
           [this](std::size_t linha) { return logica_.marcada(linha); }, [this] { logica_.todas(); }});
  connect(destino_, &QuadroPasta::pastaMudou, this, &TelaGravarCopia::mostraEspaco);
  connect(tabela_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
    RunReportingFailure(ambiente_.mensagens.ui(), [&] {
      if (logica_.clicaTitulo(coluna)) preenche();
    });
  });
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

void TelaGravarCopia::mostraEspaco() {
  rotuloEspaco_->setText(Q(logica_.rotuloEspaco()));
  espaco_->setText(Q(logica_.espacoDisponivel()));
}

void TelaGravarCopia::executa() {
  const auto ids = logica_.ok(tabela_->currentRow());
  if (ids.empty()) return;
  JanelaCopias janela(JanelaCopias::Tipo::Gravacao, Q(kTituloGravaCopia), this);
  janela.espaco(logica_.rotuloEspaco(), logica_.espacoDisponivel());
  janela.show();
  ProgressoCopias progresso(ambiente_.db, logica_, janela);
  ambiente_.gravacao(logica_.destino().pasta(), ids, progresso);
}

void TelaGravarCopia::depois() { mostraEspaco(); }

}  // namespace korv
