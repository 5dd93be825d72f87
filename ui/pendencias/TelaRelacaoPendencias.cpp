#include "ui/pendencias/TelaRelacaoPendencias.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/mensagens/Mensagens.h"
#include "ui/comum/Formulario.h"
#include "ui/comum/QtText.h"

namespace korv {

namespace {

QLabel* Valor(const std::string& texto, const char* nome, QWidget* parent) {
  auto* rotulo = new QLabel(Q(texto), parent);
  rotulo->setObjectName(nome);
  rotulo->setTextFormat(Qt::PlainText);
  rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return rotulo;
}

QTableWidgetItem* Celula(const std::string& texto) {
  auto* item = new QTableWidgetItem(Q(texto));
  item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
  return item;
}

}  // namespace

TelaRelacaoPendencias::TelaRelacaoPendencias(const RelacaoPendencias& relacao, UserInterface& ui, QWidget* parent)
    : QDialog(parent), ui_(ui) {
  setWindowTitle(Q(kTituloRelacaoPendencias));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TituloTela(Q(kTituloRelacaoPendencias), this));

  const auto& c = relacao.cabecalho();
  auto* cabecalho = new QHBoxLayout;
  auto* declaracao = NovoFormulario();
  declaracao->addRow(QString::fromUtf8("CNPJ:"), Valor(c.cnpj, "Cnpj", this));
  declaracao->addRow(QString::fromUtf8("Mês/Ano:"), Valor(c.mesAno, "MesAno", this));
  declaracao->addRow(QString::fromUtf8("Situação:"), Valor(c.situacao, "Situacao", this));
  cabecalho->addLayout(declaracao);
  cabecalho->addStretch(1);
  auto* contagem = new QVBoxLayout;
  auto* erros = Valor(c.erros, "Erros", this);
  QFont negrito = erros->font();
  negrito.setBold(true);
  erros->setFont(negrito);
  contagem->addWidget(erros);
  contagem->addWidget(Valor(c.avisos, "Avisos", this));
  contagem->addStretch(1);
  cabecalho->addLayout(contagem);
  layout->addLayout(cabecalho);

  for (const auto& [texto, nome] : {std::pair{kLegendaErro, "LegendaErro"}, std::pair{kLegendaAviso, "LegendaAviso"}})
    layout->addWidget(Valor(texto, nome, this));

  grade_ = GradeLista({"Nome da Ficha", "Definição", "Descrição"}, "Pendencias", this);
  grade_->setWordWrap(true);
  grade_->setTabKeyNavigation(false);
  grade_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  grade_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  grade_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  const auto& linhas = relacao.linhas();
  grade_->setRowCount(static_cast<int>(linhas.size()));
  for (int r = 0; r < static_cast<int>(linhas.size()); ++r) {
    const auto& linha = linhas[static_cast<std::size_t>(r)];
    grade_->setItem(r, 0, Celula(linha.nomeFicha));
    grade_->setItem(r, 1, Celula(linha.definicao));
    grade_->setItem(r, 2, Celula(linha.descricao));
  }
  if (!linhas.empty()) grade_->selectRow(0);
  layout->addWidget(grade_, 1);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  auto* imprimir = new QPushButton(QString::fromUtf8("&Imprimir"), this);
  imprimir->setObjectName("Imprimir");
  imprimir->setAutoDefault(false);
  auto* fechar = new QPushButton(QString::fromUtf8("&Fechar"), this);
  fechar->setObjectName("Fechar");
  fechar->setAutoDefault(false);
  botoes->addWidget(imprimir);
  botoes->addWidget(fechar);
  layout->addLayout(botoes);
  connect(imprimir, &QPushButton::clicked, this, &TelaRelacaoPendencias::imprime);
  connect(fechar, &QPushButton::clicked, this, &QDialog::accept);

  resize(1040, 640);
  grade_->setFocus();
}

void TelaRelacaoPendencias::imprime() {
  ui_.showMessage(kImpressaoIndisponivel, estilo::kInformation, kTituloPrograma);
}

}  // namespace korv
