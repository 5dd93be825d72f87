/*
 * Shows, read-only, a statement built once at construction from the current debit's id and the
 * chosen type; it has no edits to commit, and its help topic depends on the debit's type.
 */
#include "ui/demonstrativos/TelaDemonstrativo.h"

#include <QVBoxLayout>

#include "ui/comum/QtText.h"
#include "ui/comum/TopicosAjuda.h"
#include "ui/demonstrativos/PainelDemonstrativo.h"

namespace korv {

TelaDemonstrativo::TelaDemonstrativo(const Database& db, const Mensagens& mensagens, const EstadoPrograma& estado,
                                     TipoDemonstrativo tipo, QWidget* parent)
    : TelaDados(parent),
      demonstrativo_(MontaDemonstrativo(db, mensagens, estado.correntes.debito.id, tipo)),
      ajuda_(estado.correntes.debito.tipo == "2" ? topico::kPastaTrimestreAnterior : topico::kPastaDebitosCreditos) {
  setWindowTitle(Q(demonstrativo_.titulo));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new PainelDemonstrativo(demonstrativo_, this));
}

}  // namespace korv
