/*
 * A modal read-only dialog over a RelacaoPendenciasImportacao it borrows: it shows the header with
 * the counts, three legend lines and a grid built from the relation's rows, and its done override
 * calls relacao_.fecha before any close. MostraPendenciasImportacao builds the relation from the
 * database, reports a failure and returns without a dialog, or else runs the dialog over it.
 */
#include "ui/importacao/TelaRelacaoPendenciasImportacao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "core/mensagens/Mensagens.h"
#include "ui/comum/Formulario.h"
#include "ui/comum/QtText.h"
#include "ui/comum/UserEvent.h"
#include "ui/pendencias/MolduraRelacao.h"

namespace korv {

TelaRelacaoPendenciasImportacao::TelaRelacaoPendenciasImportacao(RelacaoPendenciasImportacao& relacao,
                                                                 UserInterface& ui, QWidget* parent)
    : QDialog(parent), relacao_(relacao), ui_(ui) {
  setWindowTitle(Q(kTituloRelacaoImportacao));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TituloTela(Q(kTituloRelacaoImportacao), this));

  const auto& c = relacao.cabecalho();
  layout->addLayout(NovoCabecalhoPendencias({c.cnpj, c.mesAno, c.situacao, c.erros, c.avisos}, this));

  const char* nomes[] = {"LegendaErro", "LegendaAviso", "LegendaAvisoFim"};
  // Three entries are read from kLegendaImportacao, one for each object name.
  for (int i = 0; i < 3; ++i) layout->addWidget(ValorRelacao(kLegendaImportacao[i], nomes[i], this));

  std::vector<std::vector<std::string>> linhas;
  // The fields are copied in the order of the grid's titles below.
  for (const auto& l : relacao.linhas()) linhas.push_back({l.registro, l.tipoRegistro, l.definicao, l.campo, l.descricao});
  grade_ = GradePendencias({"Registro", "Tipo do Registro", "Definição", "Campo", "Descrição "}, linhas, this);
  layout->addWidget(grade_, 1);

  const auto botoes = NovosBotoesRelacao(this);
  layout->addLayout(botoes.linha);
  connect(botoes.imprimir, &QPushButton::clicked, this, &TelaRelacaoPendenciasImportacao::imprime);
  connect(botoes.fechar, &QPushButton::clicked, this, &QDialog::accept);

  resize(1040, 640);
  grade_->setFocus();
}

void TelaRelacaoPendenciasImportacao::done(int resultado) {
  // A failure in fecha is reported, but the dialog still closes.
  RunReportingFailure(ui_, [this] { relacao_.fecha(); });
  QDialog::done(resultado);
}

void TelaRelacaoPendenciasImportacao::imprime() {
  // Imprimir only shows a message; nothing is printed.
  ui_.showMessage(kImpressaoImportacaoIndisponivel, estilo::kInformation, kTituloPrograma);
}

void MostraPendenciasImportacao(Database& db, UserInterface& ui, const IdentidadeImportacao& identidade,
                                QWidget* pai) {
  std::optional<RelacaoPendenciasImportacao> relacao;
  // emplace runs inside the reporter, so a throw leaves the optional empty and no dialog opens.
  RunReportingFailure(ui, [&] { relacao.emplace(db, identidade); });
  if (!relacao) return;
  TelaRelacaoPendenciasImportacao tela(*relacao, ui, pai);
  tela.exec();
}

}  // namespace korv
