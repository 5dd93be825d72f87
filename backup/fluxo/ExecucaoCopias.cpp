/*
 * Runs the copy of the chosen declarations one per call to proxima: it shows the declaration,
 * hands a PedidoCopia to the injected copier, counts the copies written and refreshes the
 * free-space label. termina marks the run over and shows the success message once.
 */
#include "backup/fluxo/ExecucaoCopias.h"

#include "declarations/declaracao/Declaracoes.h"

namespace korv {

ExecucaoCopias::ExecucaoCopias(Database& db, Mensagens& mensagens, const SelecaoCopias& selecao,
                               std::vector<std::int64_t> ids, Copiador copiador)
    : db_(db), mensagens_(mensagens), selecao_(selecao), ids_(std::move(ids)), copiador_(std::move(copiador)) {}

bool ExecucaoCopias::proxima(PainelCopia& painel) {
  if (terminada_) return false;
  if (cancelada_ || seguinte_ >= ids_.size()) return termina();
  const auto indice = seguinte_++;
  const auto id = ids_[indice];
  if (const auto row = LeDeclaracao(db_, id))
    painel.declaracao(DadosDaDeclaracao(db_, ColunasDaDeclaracao(db_, *row), row->trimmed("In_mofg")));
  const auto& pasta = selecao_.destino().pasta();
  // The free space is read again from the destination before each copy; ultima is true only for
  // the last id, e.g. the call with indice 2 when there are three ids.
  const auto desfecho = copiador_({pasta, id, selecao_.espaco()(pasta), indice, indice + 1 == ids_.size()}, painel);
  if (desfecho == DesfechoCopia::Gravada) ++gravadas_;
  painel.espaco(selecao_.rotuloEspaco(), selecao_.espacoDisponivel());
  if (desfecho == DesfechoCopia::Encerra) cancelada_ = true;
  // Ending right after the last copy spares the view one more call: with two ids, the second call
  // already returns false.
  return cancelada_ || seguinte_ >= ids_.size() ? termina() : true;
}

bool ExecucaoCopias::termina() {
  terminada_ = true;
  if (gravadas_ > 0)
    mensagens_.MostraTexto(gravadas_ == 1 ? kUmaCopiaGravada : kCopiasGravadas, estilo::kInformation,
                           kTituloGravaCopia);
  return false;
}

}  // namespace korv
