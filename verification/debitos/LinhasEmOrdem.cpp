/*
 * Builds one query per table of credit or quota rows. The query joins up to DEBITO, through QUOTA
 * for quota-owned tables, and sorts by the pass's debit order and then by the table's own order. A
 * reader keeps one row ahead; each owner request skips rows of smaller positions and hands over
 * the rows equal to it. Owners must therefore be asked for in rising order.
 */
#include "verification/debitos/LinhasEmOrdem.h"

#include "core/base/Utf8.h"

namespace korv {

namespace {

std::string Consulta(std::string_view tabela, LinhasEmOrdem::Dono dono, std::string_view ordem) {
  const std::string t = QuotedIdentifier(tabela);
  // An empty own order adds nothing after the debit and quota keys.
  const std::string propria = ordem.empty() ? std::string{} : ", " + OrdemQualificada("c", ordem);
  if (dono == LinhasEmOrdem::Dono::Debito)
    return "SELECT c.* FROM " + t + " c JOIN DEBITO d ON d.Id_Debito = c.Id_Debito "
           "WHERE d.Id_Declaracao = ? AND d.In_Tipo = ? ORDER BY " + std::string(kOrdemDebitos) + propria;
  // The quota's Id_Debito is returned under its own name so that posicao can find the debit of a
  // quota-owned row.
  return "SELECT c.*, q.Id_Debito AS Id_Debito_Da_Quota FROM " + t +
         " c JOIN QUOTA q ON q.Id_Quota = c.Id_Quota JOIN DEBITO d ON d.Id_Debito = q.Id_Debito "
         "WHERE d.Id_Declaracao = ? AND d.In_Tipo = ? ORDER BY " + std::string(kOrdemDebitos) +
         ", q.Id_Quota, q.In_Grupo_Tributo" + propria;
}

}  // namespace

std::string OrdemQualificada(std::string_view alias, std::string_view ordem) {
  std::string resultado;
  std::size_t inicio = 0;
  // The loop runs while inicio <= size, so the last term is also taken. For example, "Id_Quota,
  // In_Grupo_Tributo" with alias c gives "c.Id_Quota, c.In_Grupo_Tributo".
  while (inicio <= ordem.size()) {
    const auto fim = std::min(ordem.find(',', inicio), ordem.size());
    const std::string termo = Trim(ordem.substr(inicio, fim - inicio));
    if (!resultado.empty()) resultado += ", ";
    resultado += std::string(alias) + "." + termo;
    inicio = fim + 1;
  }
  return resultado;
}

LinhasEmOrdem::LinhasEmOrdem(const Database& db, std::int64_t idDeclaracao, std::string_view tipo,
                             std::string_view tabela, Dono dono, std::string_view ordem,
                             const std::unordered_map<std::int64_t, std::size_t>& posicoes)
    : cursor_(db.cursor(Consulta(tabela, dono, ordem), {idDeclaracao, tipo})), dono_(dono), posicoes_(posicoes) {
  atual_ = cursor_.next();
}

PosicaoDono LinhasEmOrdem::posicao(const Row& linha) const {
  // at throws std::out_of_range for an Id_Debito missing from the map, so every row read must
  // belong to a debit of the pass.
  if (dono_ == Dono::Debito) return {posicoes_.at(linha.integer("Id_Debito")), 0};
  return {posicoes_.at(linha.integer("Id_Debito_Da_Quota")), linha.integer("Id_Quota")};
}

// Rows before the owner are dropped unseen, so asking for an owner after a later one returns
// nothing.
void LinhasEmOrdem::visita(PosicaoDono dono, const std::function<void(const Row&)>& visitar) {
  while (atual_ && posicao(*atual_) < dono) atual_ = cursor_.next();
  while (atual_ && posicao(*atual_) == dono) {
    visitar(*atual_);
    atual_ = cursor_.next();
  }
}

}  // namespace korv
