#include "ui/declaracao/DialogosDeclaracao.h"

#include "core/inicio/Inicializacao.h"
#include "ui/declaracao/TelaAbrirDeclaracao.h"
#include "ui/declaracao/TelaExcluirDeclaracao.h"
#include "ui/declaracao/TelaNovaDeclaracao.h"

namespace korv {

namespace {

template <typename Tela>
void LigaAjuda(Tela& tela, const PedidoAjuda& ajuda) {
  if (ajuda) QObject::connect(&tela, &Tela::ajuda, &tela, ajuda);
}

}  // namespace

bool ExecutaNovaDeclaracao(Programa& programa, QWidget* pai, const PedidoAjuda& ajuda) {
  TelaNovaDeclaracao tela(programa.db, programa.mensagens, programa.estado.correntes, pai);
  LigaAjuda(tela, ajuda);
  return tela.exec() == QDialog::Accepted;
}

bool ExecutaAbrirDeclaracao(Programa& programa, QWidget* pai, const PedidoAjuda& ajuda) {
  TelaAbrirDeclaracao tela(programa.db, programa.estado.correntes, pai);
  LigaAjuda(tela, ajuda);
  return tela.exec() == QDialog::Accepted;
}

int ExecutaExcluirDeclaracao(Programa& programa, QWidget* pai, const PedidoAjuda& ajuda) {
  TelaExcluirDeclaracao tela(programa.db, programa.estado.correntes, programa.mensagens.ui(), pai);
  LigaAjuda(tela, ajuda);
  tela.exec();
  return tela.logica().excluidas();
}

}  // namespace korv
