/*
 * Builders shared by the pendency list screens. ValorRelacao makes the read-only labels.
 * NovoCabecalhoPendencias lays out the header fields next to the counts, GradePendencias fills the
 * grid, and NovosBotoesRelacao makes the button row. Widgets get `parent`, while the returned
 * layouts have no parent until the caller adds them to its own layout.
 */
#include "ui/pendencias/MolduraRelacao.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/comum/Formulario.h"
#include "ui/comum/QtText.h"

namespace korv {

QLabel* ValorRelacao(const std::string& texto, const char* nome, QWidget* parent) {
  auto* rotulo = new QLabel(Q(texto), parent);
  rotulo->setObjectName(nome);
  // PlainText shows any markup in the text literally instead of as rich text.
  rotulo->setTextFormat(Qt::PlainText);
  rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return rotulo;
}

QHBoxLayout* NovoCabecalhoPendencias(const CabecalhoPendencias& c, QWidget* parent) {
  auto* cabecalho = new QHBoxLayout;
  auto* declaracao = NovoFormulario();
  declaracao->addRow(QString::fromUtf8("CNPJ:"), ValorRelacao(c.cnpj, "Cnpj", parent));
  declaracao->addRow(QString::fromUtf8("Mês/Ano:"), ValorRelacao(c.mesAno, "MesAno", parent));
  declaracao->addRow(QString::fromUtf8("Situação:"), ValorRelacao(c.situacao, "Situacao", parent));
  cabecalho->addLayout(declaracao);
  cabecalho->addStretch(1);
  auto* contagem = new QVBoxLayout;
  auto* erros = ValorRelacao(c.erros, "Erros", parent);
  // The label's own font is copied, so only the weight changes and the family and size stay.
  QFont negrito = erros->font();
  negrito.setBold(true);
  erros->setFont(negrito);
  contagem->addWidget(erros);
  contagem->addWidget(ValorRelacao(c.avisos, "Avisos", parent));
  contagem->addStretch(1);
  cabecalho->addLayout(contagem);
  return cabecalho;
}

QTableWidget* GradePendencias(const std::vector<std::string>& titulos,
                              const std::vector<std::vector<std::string>>& linhas, QWidget* parent) {
  auto* grade = GradeLista(titulos, "Pendencias", parent);
  grade->setWordWrap(true);
  grade->setTabKeyNavigation(false);
  // All columns fit their contents, then the last one is switched to Stretch; titulos must not be
  // empty, or that index is -1.
  grade->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  grade->horizontalHeader()->setSectionResizeMode(static_cast<int>(titulos.size()) - 1, QHeaderView::Stretch);
  // Word wrap is on, so each row's height follows the number of lines in its cells.
  grade->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  grade->setRowCount(static_cast<int>(linhas.size()));
  for (int r = 0; r < static_cast<int>(linhas.size()); ++r) {
    const auto& celulas = linhas[static_cast<std::size_t>(r)];
    // A row with fewer cells than titulos leaves the rest of its cells without items.
    for (int c = 0; c < static_cast<int>(celulas.size()); ++c) {
      auto* item = new QTableWidgetItem(Q(celulas[static_cast<std::size_t>(c)]));
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
      grade->setItem(r, c, item);
    }
  }
  // The first row is selected only when there is one.
  if (!linhas.empty()) grade->selectRow(0);
  return grade;
}

BotoesRelacao NovosBotoesRelacao(QWidget* parent) {
  BotoesRelacao b{new QPushButton(QString::fromUtf8("&Imprimir"), parent),
                  new QPushButton(QString::fromUtf8("&Fechar"), parent), new QHBoxLayout};
  b.imprimir->setObjectName("Imprimir");
  b.fechar->setObjectName("Fechar");
  b.linha->addStretch(1);
  for (auto* botao : {b.imprimir, b.fechar}) {
    // With autoDefault off, neither button becomes the default when it takes focus.
    botao->setAutoDefault(false);
    b.linha->addWidget(botao);
  }
  return b;
}

}  // namespace korv
