/*
 * Holds the copy screen's state: the marking of stored declarations delegated to SelecaoGravacao,
 * the destination folder, an injected free-space reader and the labels shown for that space.
 */
#include "backup/fluxo/SelecaoCopias.h"

#include <system_error>

#include "backup/arquivo/TamanhoCopia.h"
#include "core/estado/RegistrosCorrentes.h"

namespace korv {

std::uint64_t EspacoLivreDaPasta(const std::filesystem::path& pasta) {
  std::error_code erro;
  const auto espaco = std::filesystem::space(pasta, erro);
  // A folder whose space cannot be read reports 0 free bytes instead of throwing.
  return erro ? 0 : espaco.available;
}

// The copy never starts from an open declaration: every one is listed.
SelecaoCopias::SelecaoCopias(Database& db, std::vector<Volume> volumes, const std::filesystem::path& pasta,
                             EspacoLivre espaco)
    : marcas_(db, RegistrosCorrentes{}), destino_(std::move(volumes), pasta), espaco_(std::move(espaco)) {}

std::vector<std::int64_t> SelecaoCopias::ok(int linhaCorrente) {
  auto marcadas = marcas_.ok();
  const auto& itens = lista().itens();
  // With nothing marked, -1 or a row past the end gives an empty result.
  if (marcadas.empty() && linhaCorrente >= 0 && static_cast<std::size_t>(linhaCorrente) < itens.size())
    marcadas.push_back(itens[static_cast<std::size_t>(linhaCorrente)].id);
  return marcadas;
}

std::string SelecaoCopias::rotuloEspaco() const { return "Espaço disponível em " + destino_.textoUnidade(); }

std::string SelecaoCopias::espacoDisponivel() const { return RotuloTamanho(espaco_(destino_.pasta())); }

}  // namespace korv
