/*
 * Holds the restore screen's marking and its run. SelecaoRestauracao keeps the folder's copies and
 * the rows marked in click order, and rereads both when the folder changes. ok hands the chosen
 * copies to ExecucaoRestauracao. On each proxima call it checks one file, restores it through the
 * injected function and, when that replaced the current declaration, loads the restored one in its
 * place.
 */
#include "backup/fluxo/ExecucaoRestauracao.h"

#include <algorithm>
#include <utility>

#include "declarations/declaracao/Declaracoes.h"

namespace korv {

SelecaoRestauracao::SelecaoRestauracao(const Database& db, std::vector<Volume> volumes,
                                       const std::filesystem::path& pasta)
    : lista_(db), origem_(std::move(volumes), pasta) {
  // Reading at once means copias() already holds the starting folder's files when construction
  // returns.
  releCopias();
}

void SelecaoRestauracao::releCopias() {
  copias_ = lista_.le(origem_.pasta());
  // Marks are row indices, so they must go whenever the rows change.
  marcadas_.clear();
}

bool SelecaoRestauracao::marcada(std::size_t linha) const {
  return std::find(marcadas_.begin(), marcadas_.end(), linha) != marcadas_.end();
}

void SelecaoRestauracao::marca(std::size_t linha, bool marcada) {
  // Rows out of range and requests for the state a row already has are ignored, so a row is listed
  // once and keeps its first place in the order.
  if (linha >= copias_.size() || marcada == this->marcada(linha)) return;
  if (marcada) marcadas_.push_back(linha);
  else std::erase(marcadas_, linha);
}

void SelecaoRestauracao::todas() {
  // Only a full marking toggles off; with 2 of 5 rows marked, the loop appends the other 3 after
  // the two already there.
  if (marcadas_.size() == copias_.size()) {
    marcadas_.clear();
    return;
  }
  for (std::size_t linha = 0; linha < copias_.size(); ++linha) marca(linha, true);
}

std::vector<ItemCopia> SelecaoRestauracao::ok(int linhaCorrente) {
  // The marks are taken and cleared in one step, so a later Ok with no new marks falls back to the
  // current row.
  auto linhas = std::exchange(marcadas_, {});
  if (linhas.empty() && linhaCorrente >= 0 && static_cast<std::size_t>(linhaCorrente) < copias_.size())
    linhas.push_back(static_cast<std::size_t>(linhaCorrente));
  std::vector<ItemCopia> escolhidas;
  for (const auto linha : linhas) escolhidas.push_back(copias_[linha]);
  return escolhidas;
}

ExecucaoRestauracao::ExecucaoRestauracao(Database& db, Mensagens& mensagens, RegistrosCorrentes& correntes,
                                         std::vector<ItemCopia> copias, Conferencia confere, Restauracao restaura)
    : db_(db),
      mensagens_(mensagens),
      correntes_(correntes),
      copias_(std::move(copias)),
      confere_(std::move(confere)),
      restaura_(std::move(restaura)) {}

bool ExecucaoRestauracao::proxima(PainelRestauracao& painel) {
  if (terminada_ || seguinte_ >= copias_.size()) {
    terminada_ = true;
    return false;
  }
  const auto& copia = copias_[seguinte_++];
  painel.declaracao(DadosDaDeclaracao(db_, copia.colunas, copia.inMofg));
  auto desfecho = ResultadoRestauracao::Desfecho::NaoRestaurada;
  // An altered file gets a critical box and counts as not restored, and the run goes on to the
  // next file.
  if (!confere_(copia.arquivo)) {
    mensagens_.MostraTexto(kCopiaAlterada, estilo::kCritical, kTituloRestauraCopia);
  } else {
    // seguinte_ was already advanced, so ultima is true exactly for the last file.
    const auto resultado = restaura_(copia, seguinte_ == copias_.size(), painel);
    desfecho = resultado.desfecho;
    if (desfecho == ResultadoRestauracao::Desfecho::Restaurada) {
      ++restauradas_;
      recarregaCorrente(resultado);
    }
  }
  // Only Encerra stops the run early; NaoRestaurada moves on.
  terminada_ = desfecho == ResultadoRestauracao::Desfecho::Encerra || seguinte_ >= copias_.size();
  return !terminada_;
}

void ExecucaoRestauracao::recarregaCorrente(const ResultadoRestauracao& resultado) {
  // The current records are emptied first and stay empty if the restored row cannot be read.
  if (resultado.substituida == 0 || resultado.substituida != correntes_.declaracao.id) return;
  correntes_.esvazia();
  if (const auto row = LeDeclaracao(db_, resultado.nova)) correntes_.declaracao.carrega(*row);
}

}  // namespace korv
