/*
 * Keeps the quota list of the current debit in step with the QUOTA table and with the program's
 * current quota. The constructor reads the revenue header and the rows, then selects one row.
 * seleciona, confirma and exclui change the selection and raise a navigation flag. Each change of
 * focus is stored for the screen to take once, through tomaFocoPedido and tomaNavegacaoMudou.
 * Including works in steps: inclui opens the mode, escolheNumero picks the number, then confirma
 * writes the quota or cancela drops it. While the mode is open, the list, Incluir and Excluir are
 * disabled.
 */
#include "debits/quotas/ListaQuotas.h"

#include <algorithm>

#include "core/base/Utf8.h"
#include "core/base/texto/Mascaras.h"
#include "core/navegacao/Navegacao.h"
#include "debits/creditos/TotaisCredito.h"
#include "debits/debitos/TrimestreAnterior.h"

namespace korv {

namespace {

// While a row is being included the main window stays locked after a box.
constexpr const char* kModoInclusao = "INCLUSAO";
// The box mode passed when no row is being included.
constexpr const char* kModoLista = "GRID";

}  // namespace

ListaQuotas::ListaQuotas(Database& db, Mensagens& mensagens, EstadoPrograma& estado)
    : db_(db), mensagens_(mensagens), estado_(estado) {
  const auto& debito = estado_.correntes.debito;
  // The revenue code is trimmed before the lookup and before masking. When no TRIBUTO row matches,
  // the name part is empty and the text ends in " - ".
  const auto codigo = Trim(debito.receita);
  const auto tributo = db_.first("SELECT No_Receita FROM TRIBUTO WHERE Co_Receita = ?", {codigo});
  receita_ = ApplyMask(codigo, kMaskRevenueCode) + " - " + (tributo ? tributo->trimmed("No_Receita") : std::string{});
  const auto trimestre = TrimestreAnterior::De(estado_.correntes.declaracao.mofg);
  ano_ = trimestre.anoApuracao();
  trimestre_ = trimestre.ordinal();
  carregaLinhas();
  const auto id = estado_.correntes.quota.id;
  const auto corrente = std::find_if(linhas_.begin(), linhas_.end(), [id](const Linha& l) { return l.id == id; });
  // Falls back to row 0 when the current quota is not one of this debit's. With no rows, nothing
  // is selected and the focus goes to Incluir.
  if (!linhas_.empty()) seleciona(corrente == linhas_.end() ? 0 : static_cast<std::size_t>(corrente - linhas_.begin()));
  foco_ = linhas_.empty() ? Campo::Incluir : Campo::Lista;
}

const std::vector<std::string>& ListaQuotas::cabecalhos() {
  static const std::vector<std::string> c = {"Número da Quota", "Créditos Vinculados"};
  return c;
}

const std::vector<std::string>& ListaQuotas::numeros() {
  static const std::vector<std::string> n = {"1", "2", "3"};
  return n;
}

void ListaQuotas::carregaLinhas() {
  // rows_ and linhas_ are matched by index: seleciona reads rows_ and exclui reads linhas_, so
  // both must be rebuilt together.
  rows_ = db_.query("SELECT * FROM QUOTA WHERE Id_Debito = ? ORDER BY Nu_Quota", {estado_.correntes.debito.id});
  linhas_.clear();
  for (const auto& r : rows_)
    linhas_.push_back({r.integer("Id_Quota"), r.trimmed("Nu_Quota") + "ª Quota", r.money("Va_Credito_Vinculados")});
  // A selection that now points past the end of the list is dropped.
  if (atual_ && *atual_ >= linhas_.size()) atual_.reset();
}

bool ListaQuotas::habilitado(Campo campo) const {
  switch (campo) {
    case Campo::Lista:
    // Needs a current debit; an id of 0 disables both.
    case Campo::Incluir: return !incluindo_ && estado_.correntes.debito.id != 0;
    case Campo::Excluir: return !incluindo_ && atual_.has_value();
    case Campo::Ok:
    case Campo::Cancelar:
    case Campo::Numero: return incluindo_;
  }
  return false;
}

std::string ListaQuotas::numero() const {
  if (incluindo_) return numero_;
  return atual_ ? rows_[*atual_].trimmed("Nu_Quota") : std::string{};
}

void ListaQuotas::seleciona(std::size_t linha) {
  // Ignored while including or when the index is out of range. Otherwise the row is loaded into
  // the current quota and the navigation flag is raised.
  if (incluindo_ || linha >= rows_.size()) return;
  atual_ = linha;
  estado_.correntes.quota.carrega(rows_[linha]);
  navegacao_ = true;
}

void ListaQuotas::inclui() {
  if (!habilitado(Campo::Incluir)) return;
  incluindo_ = true;
  numero_.clear();
  foco_ = Campo::Numero;
}

void ListaQuotas::escolheNumero(const std::string& numero) {
  if (!incluindo_) return;
  // Only "1", "2" or "3" is kept. Any other text clears the choice, so confirma then refuses it
  // with 002590.
  numero_ = std::ranges::count(numeros(), numero) ? numero : std::string{};
}

int ListaQuotas::mostra(const char* codigo, int estilo) {
  // The mode sent with each box keeps the main window locked while a row is being included.
  return mensagens_.MostraMensagem(codigo, estilo, {}, {}, incluindo_ ? kModoInclusao : kModoLista);
}

bool ListaQuotas::confirma() {
  if (!incluindo_) return false;
  const auto idDebito = estado_.correntes.debito.id;
  if (numero_.empty()) {
    mostra("002590", estilo::kCritical);
    foco_ = Campo::Numero;
    return false;
  }
  // A number the debit already has is refused with 002020, cleared, and the focus goes back to the
  // number.
  if (db_.first("SELECT 1 FROM QUOTA WHERE Id_Debito = ? AND Nu_Quota = ?", {idDebito, numero_})) {
    mostra("002020", estilo::kCritical);
    numero_.clear();
    foco_ = Campo::Numero;
    return false;
  }
  // The new quota copies the debit's group, establishment, revenue code, period and periodicity
  // from its DEBITO row. Its id is read before the commit.
  Transaction transacao(db_);
  db_.execute(
      "INSERT INTO QUOTA (Id_Debito, Nu_Quota, In_Grupo_Tributo, Nu_CNPJ_Estabelecimento, Co_Receita, "
      "In_Ano_Apuracao, In_Mes_Apuracao, In_Dia_Apuracao, In_Periodicidade) "
      "SELECT Id_Debito, ?, In_Grupo_Tributo, Nu_CNPJ_Estabelecimento, Co_Receita, In_Ano_Apuracao, "
      "In_Mes_Apuracao, In_Dia_Apuracao, In_Periodicidade FROM DEBITO WHERE Id_Debito = ?",
      {numero_, idDebito});
  const auto id = db_.lastInsertId();
  transacao.commit();
  // Inclusion mode must end before seleciona runs, because seleciona ignores calls while
  // including.
  incluindo_ = false;
  numero_.clear();
  carregaLinhas();
  const auto nova = std::find_if(linhas_.begin(), linhas_.end(), [id](const Linha& l) { return l.id == id; });
  // If the new id were not among the reloaded rows, the index would equal the size and seleciona
  // would ignore it.
  seleciona(static_cast<std::size_t>(nova - linhas_.begin()));
  foco_ = Campo::Lista;
  return true;
}

void ListaQuotas::cancela() {
  if (!incluindo_) return;
  incluindo_ = false;
  numero_.clear();
  foco_ = linhas_.empty() ? Campo::Incluir : Campo::Lista;
}

void ListaQuotas::exclui() {
  if (!habilitado(Campo::Excluir)) return;
  const auto linha = *atual_;
  // Any answer other than Yes keeps the quota.
  const int resposta = mostra("000370", estilo::kYesNo | estilo::kQuestion);
  if (resposta != resposta::kYes) {
    foco_ = Campo::Lista;
    return;
  }
  const auto idDebito = estado_.correntes.debito.id;
  Transaction transacao(db_);
  db_.execute("DELETE FROM QUOTA WHERE Id_Quota = ?", {linhas_[linha].id});
  // The remaining quotas' credits are recalculated in the same transaction as the delete, so both
  // are stored or neither is.
  RecalculaCreditosQuotas(db_, idDebito);
  transacao.commit();
  carregaLinhas();
  navegacao_ = true;
  if (linhas_.empty()) {
    atual_.reset();
    estado_.correntes.quota.esvazia();
    foco_ = Campo::Incluir;
    return;
  }
  // Keeps the same position, or moves to the new last row. For example, deleting index 2 of 3 rows
  // leaves 2 rows and selects min(2, 1) = 1.
  seleciona(std::min(linha, linhas_.size() - 1));
  foco_ = Campo::Lista;
}

// Read-and-clear: each focus request is returned once.
std::optional<ListaQuotas::Campo> ListaQuotas::tomaFocoPedido() {
  auto f = foco_;
  foco_.reset();
  return f;
}

bool ListaQuotas::tomaNavegacaoMudou() {
  const bool mudou = navegacao_;
  navegacao_ = false;
  return mudou;
}

}  // namespace korv
