/*
 * Builds the "Relação de Pendências" dialog once from a RelacaoPendencias. The header and each row
 * are copied into strings for the shared builders in MolduraRelacao. After construction only
 * "&Imprimir", which calls imprime_, and "&Fechar" act.
 */
#include "ui/pendencias/TelaRelacaoPendencias.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/mensagens/Mensagens.h"
#include "ui/comum/Formulario.h"
#include "ui/comum/QtText.h"
#include "ui/pendencias/MolduraRelacao.h"

namespace korv {

TelaRelacaoPendencias::TelaRelacaoPendencias(const RelacaoPendencias& relacao, std::function<void(QWidget*)> imprime,
                                             QWidget* parent)
    : QDialog(parent), imprime_(std::move(imprime)) {
  setWindowTitle(Q(kTituloRelacaoPendencias));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TituloTela(Q(kTituloRelacaoPendencias), this));

  const auto& c = relacao.cabecalho();
  // The fields are passed in the order of CabecalhoPendencias: cnpj, mesAno, situacao, erros,
  // avisos.
  layout->addLayout(NovoCabecalhoPendencias({c.cnpj, c.mesAno, c.situacao, c.erros, c.avisos}, this));

  for (const auto& [texto, nome] : {std::pair{kLegendaErro, "LegendaErro"}, std::pair{kLegendaAviso, "LegendaAviso"}})
    layout->addWidget(ValorRelacao(texto, nome, this));

  std::vector<std::vector<std::string>> linhas;
  // Each pendency becomes three strings in the grid's column order: location, definition,
  // description.
  for (const auto& linha : relacao.linhas()) linhas.push_back({linha.nomeFicha, linha.definicao, linha.descricao});
  grade_ = GradePendencias({"Nome da Ficha", "Definição", "Descrição"}, linhas, this);
  layout->addWidget(grade_, 1);

  const auto botoes = NovosBotoesRelacao(this);
  layout->addLayout(botoes.linha);
  // imprime_ receives this dialog, so printing runs over the list instead of over its parent.
  connect(botoes.imprimir, &QPushButton::clicked, this, [this] { imprime_(this); });
  // Closing only accepts; the dialog returns nothing else.
  connect(botoes.fechar, &QPushButton::clicked, this, &QDialog::accept);

  resize(1040, 640);
  grade_->setFocus();
}

}  // namespace korv
