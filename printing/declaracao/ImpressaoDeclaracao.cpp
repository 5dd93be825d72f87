/*
 * Drives the whole print inside one read transaction. It loads the names cache, then for each
 * selected declaration builds a PaginaDeclaracao and prints the registration data, the debits and
 * the end line. Cancellation arrives as ImpressaoCancelada and ends composition with false.
 * ImprimeDeclaracoes turns any other failure into an error shown by the printer and an aborted
 * canvas.
 */
#include "printing/declaracao/ImpressaoDeclaracao.h"

#include <sqlite3.h>

#include <optional>
#include <string>

#include "delivery/dicionario/MontaSqlTabela.h"
#include "printing/declaracao/Cadastro.h"
#include "printing/declaracao/Debito.h"
#include "printing/declaracao/NomesImpressao.h"
#include "printing/declaracao/PaginaDeclaracao.h"

namespace korv {

namespace {

constexpr const char* kDebitoEscolhido =
    "SELECT DEBITO.*, TRIBUTO_GRUPO.Co_Grupo_Tributo, TRIBUTO_GRUPO.No_Grupo_Tributo FROM DEBITO LEFT JOIN "
    "TRIBUTO_GRUPO ON DEBITO.In_Grupo_Tributo = TRIBUTO_GRUPO.In_Grupo_Tributo WHERE DEBITO.Id_Debito = ? AND "
    "DEBITO.Id_Declaracao = ?";

// A partial selection prints only the chosen debits, in the selection's order, and skips ids not
// found in this declaration. A complete selection prints the type-1 debits, then the type-2
// debits.
void Debitos(PaginaDeclaracao& pagina, NomesImpressao& nomes, std::int64_t id, const SelecaoImpressao& selecao) {
  const auto& db = pagina.db();
  if (!selecao.completa) {
    for (const auto debito : selecao.debitos)
      if (const auto row = db.first(kDebitoEscolhido, {debito, id})) ImprimeDebito(pagina, nomes, *row);
    return;
  }
  for (const char* tipo : {"1", "2"}) {
    const auto consulta = Monta_SQL_Tabela({.tabela = "DEBITO", .id = id, .tipo = tipo});
    for (const auto& row : db.query(consulta.sql, consulta.params)) ImprimeDebito(pagina, nomes, row);
  }
}

// One read transaction for the whole print: the rows of a declaration are
// read under one lock, not one per statement.
class LeituraUnica {
 public:
  // When a transaction is already open, autocommit is off and propria_ stays false, so this object
  // neither begins nor commits.
  explicit LeituraUnica(const Database& db) : db_(db.handle()), propria_(sqlite3_get_autocommit(db_) != 0) {
    // A failed BEGIN throws; because the constructor did not finish, no COMMIT follows.
    if (propria_) executa("BEGIN DEFERRED");
  }
  ~LeituraUnica() {
    // The COMMIT result is ignored here.
    if (propria_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  }
  LeituraUnica(const LeituraUnica&) = delete;
  LeituraUnica& operator=(const LeituraUnica&) = delete;

 private:
  void executa(const char* sql) {
    if (const int codigo = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); codigo != SQLITE_OK)
      throw ErroBanco(codigo, sqlite3_errmsg(db_));
  }
  sqlite3* db_;
  bool propria_;
};

void Fim(PaginaDeclaracao& pagina) {
  pagina.fonte(11, true);
  pagina.vazia(2);
  pagina.centrado(" *****  FIM  DE  IMPRESSÃO  *****");
}

}  // namespace

bool CompoeDeclaracoes(Impressora& impressora, const Database& db, const SelecaoImpressao& selecao) {
  // Constructed first, so the transaction is open before NomesImpressao reads its tables and ends
  // only after nomes is destroyed.
  const LeituraUnica leitura(db);
  NomesImpressao nomes(db);
  bool primeira = true;
  try {
    for (const auto id : selecao.declaracoes) {
      const auto declaracao = db.first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id});
      if (!declaracao) throw ErroImpressao(0, "A declaração " + std::to_string(id) + " não existe.");
      const auto representantes = db.first("SELECT * FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?", {id});
      // Only the first declaration starts on the current sheet. The page object, and with it the
      // page numbering, is rebuilt for each declaration.
      PaginaDeclaracao pagina(impressora, db, *declaracao, !primeira);
      primeira = false;
      ImprimeCadastro(pagina, representantes ? &*representantes : nullptr);
      Debitos(pagina, nomes, id, selecao);
      Fim(pagina);
    }
  } catch (const ImpressaoCancelada&) {
    return false;
  }
  return true;
}

bool ImprimeDeclaracoes(Impressora& impressora, const Database& db, const SelecaoImpressao& selecao) {
  std::optional<ErroImpressao> falha;
  try {
    if (!CompoeDeclaracoes(impressora, db, selecao)) return false;
    impressora.termina();
    return true;
  } catch (const ErroImpressao& e) {
    falha = e;
  } catch (const std::exception& e) {
    falha = ErroImpressao(0, e.what());
  }
  // Both handlers assign falha, so it holds a value here.
  impressora.TrataErroImpressao(*falha);
  impressora.canvas().abort();
  return false;
}

}  // namespace korv
