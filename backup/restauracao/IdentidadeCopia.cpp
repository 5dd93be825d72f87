/*
 * Reads a copy's identity from its first two lines. The version comes from the "00" header, and
 * the key fields come from the "01" declaration line, decoded with the current database's
 * DECLARACAO columns. DeclaracaoDaCopia then looks up the declaration in normal use that has that
 * key.
 */
#include "backup/restauracao/IdentidadeCopia.h"

#include "backup/arquivo/FormatoCopia.h"
#include "backup/restauracao/LeituraCopia.h"
#include "backup/restauracao/VersoesCopia.h"
#include "core/base/Utf8.h"

namespace korv {

namespace {

void LeDeclaracao(const Database& db, std::string_view linha, IdentidadeCopia& identidade) {
  if (!linha.starts_with("01")) throw CopiaCorrompida();
  std::size_t posicao = 2;
  // Six columns are wanted: five text columns plus In_Retificadora. Reading stops once all six are
  // found, so later columns are never decoded. A line that ends before all six are found throws.
  int faltam = 6;
  for (const auto& coluna : ColunasCopia(db.columns(kTabelasCopia[0]))) {
    if (posicao + static_cast<std::size_t>(coluna.largura) > linha.size()) throw CopiaCorrompida();
    const auto campo = linha.substr(posicao, static_cast<std::size_t>(coluna.largura));
    posicao += static_cast<std::size_t>(coluna.largura);
    std::string* texto = nullptr;
    if (SameName(coluna.nome, "Nu_CNPJ")) texto = &identidade.cnpj;
    else if (SameName(coluna.nome, "In_mofg")) texto = &identidade.mofg;
    else if (SameName(coluna.nome, "No_Nome_Empresarial")) texto = &identidade.nome;
    else if (SameName(coluna.nome, "In_Situacao_Especial")) texto = &identidade.situacao;
    else if (SameName(coluna.nome, "Da_Evento")) texto = &identidade.evento;
    else if (!SameName(coluna.nome, "In_Retificadora")) continue;
    try {
      const auto valor = DecodificaCampo(coluna, campo);
      // The type is true only when its field reads "1".
      if (texto) *texto = Trim(Row::ToText(valor));
      else identidade.retificadora = Row::ToText(valor) == "1";
    } catch (const ErroCopia&) {
      throw CopiaCorrompida();
    }
    if (--faltam == 0) return;
  }
  throw CopiaCorrompida();
}

}  // namespace

IdentidadeCopia LeIdentidadeCopia(const Database& db, const std::filesystem::path& arquivo) {
  IdentidadeCopia identidade;
  int lidas = 0;
  // Returning false after the second line stops the walk, so only the header and the declaration
  // line are read.
  PercorreCopia(arquivo, [&](std::string& linha) {
    if (lidas++ == 0) {
      if (!linha.starts_with("00") || linha.size() < 28) throw CopiaCorrompida();
      identidade.versao = std::string(VersaoDoCabecalho(linha));
      return true;
    }
    LeDeclaracao(db, linha, identidade);
    return false;
  });
  // A file holding only a header leaves lidas at 1 and is refused.
  if (lidas < 2) throw CopiaCorrompida();
  return identidade;
}

// The type is not part of the search. In_Operacao = 0 restricts the search to declarations in
// normal use, and the lowest id wins when several match.
std::int64_t DeclaracaoDaCopia(const Database& db, const IdentidadeCopia& identidade) {
  const auto linha = db.first(
      "SELECT Id_Declaracao FROM DECLARACAO WHERE Nu_CNPJ = ? AND In_mofg = ? AND In_Situacao_Especial = ? "
      "AND Da_Evento = ? AND In_Operacao = 0 ORDER BY Id_Declaracao",
      {identidade.cnpj, identidade.mofg, identidade.situacao, identidade.evento});
  return linha ? linha->integer("Id_Declaracao") : 0;
}

}  // namespace korv
