/*
 * Keeps the edited values beside the values last read or written, so a subclass can restore a
 * field and tell whether a write is pending. Keystrokes are filtered by the field's kind, and
 * edits are cut to the field's length. A check that refuses a value puts back an earlier one and
 * requests the focus, which the screen collects once through tomaFocoPedido.
 */
#include "declarations/cadastro/LinhaCadastro.h"

#include <utility>

#include "core/base/Utf8.h"
#include "core/base/texto/FiltraTecla.h"
#include "core/consultas/ListasReferencia.h"
#include "core/criticas/Consultas.h"

namespace korv {

LinhaCadastro::LinhaCadastro(Database& db, Mensagens& mensagens, std::string tabela, std::vector<CampoLinha> campos,
                             std::int64_t idDeclaracao, bool criaLinha)
    : db_(db),
      mensagens_(mensagens),
      tabela_(std::move(tabela)),
      campos_(std::move(campos)),
      id_(idDeclaracao),
      criaLinha_(criaLinha),
      valores_(campos_.size()) {
  // Only the first row found is read. With no row every field stays empty, and armazenados_ equals
  // valores_, so nothing is pending.
  const auto linhas = ListaPorDeclaracao(db_, tabela_, id_);
  if (!linhas.empty())
    for (std::size_t i = 0; i < campos_.size(); ++i) valores_[i] = linhas.front().trimmed(campos_[i].coluna);
  armazenados_ = valores_;
}

int LinhaCadastro::filtra(std::size_t campo, int codigo) const {
  const auto& c = campos_.at(campo);
  const int aceito = FiltraTecla(codigo, c.tipo, false, false);
  // Lowercase ASCII letters become uppercase after filtering; for example, 'b' (98) becomes 'B'
  // (66).
  if (c.maiusculas && aceito >= 'a' && aceito <= 'z') return aceito - 'a' + 'A';
  return aceito;
}

void LinhaCadastro::edita(std::size_t campo, const std::string& texto) {
  valores_.at(campo) = Trecho(texto, 0, campos_.at(campo).comprimento);
}

std::optional<std::size_t> LinhaCadastro::tomaFocoPedido() {
  // The request is cleared even when it is withheld in menu mode, so it never fires later.
  auto foco = std::exchange(foco_, std::nullopt);
  // A command of the menus took the focus: it is not forced back.
  if (mensagens_.modoInteracao() == ModoInteracao::Menu) return std::nullopt;
  return foco;
}

void LinhaCadastro::pedeFoco(std::size_t campo, bool noInicio) {
  foco_ = campo;
  cursorNoInicio_ = noInicio;
}

int LinhaCadastro::avisa(const char* codigo, int estiloCaixa, const char* titulo) {
  mensagens_.setPermiteMensagem(true);
  return mensagens_.MostraMensagem(codigo, estiloCaixa, titulo);
}

bool LinhaCadastro::confereUF(std::size_t campo, const std::string& anterior, const char* titulo, bool comAviso) {
  if (valor(campo).empty() || ValidaUF(db_, valor(campo))) return true;
  if (comAviso) avisa("999992", estilo::kCritical, titulo);
  poe(campo, anterior);
  if (comAviso) pedeFoco(campo, true);
  return false;
}

void LinhaCadastro::grava() {
  const std::string tabela = QuotedIdentifier(tabela_);
  std::string sql = "UPDATE " + tabela + " SET ";
  Params valores;
  for (std::size_t i = 0; i < campos_.size(); ++i) {
    sql += (i ? ", " : "") + QuotedIdentifier(campos_[i].coluna) + " = ?";
    valores.emplace_back(valores_[i]);
  }
  sql += " WHERE Id_Declaracao = ?";
  valores.emplace_back(id_);

  Transaction transacao(db_);
  // When the UPDATE matches no row and the row may be created, a bare row is inserted and the same
  // UPDATE runs again, all in one transaction.
  if (db_.execute(sql, valores) == 0 && criaLinha_) {
    db_.execute("INSERT INTO " + tabela + " (Id_Declaracao) VALUES (?)", {id_});
    db_.execute(sql, valores);
  }
  transacao.commit();
  // The values count as stored only after the commit, so pending() stays true if a statement or
  // the commit throws.
  armazenados_ = valores_;
}

}  // namespace korv
