/*
 * Builds the text of a copy file for one declaration. MontadorCopia reads every copy table's
 * columns once. monta opens one ordered cursor per table over the whole declaration and walks them
 * as merged streams. It writes the declaration, its representatives, each debit with its credits
 * and quotas, each quota with its credits, then the related tributes. Texto appends each
 * CRLF-ended line, feeds it to the integrity code and finally writes that code into the header.
 */
#include "backup/gravacao/ConteudoCopia.h"

#include <memory>
#include <optional>

namespace korv {

namespace {

// The values 1 to 14 are the table numbers written on the lines; minus one, they index
// kTabelasCopia.
enum Tabela {
  kDeclaracao = 1,
  kRepresentante,
  kDebito,
  kPagamento,
  kCompensacaoComDarf,
  kCompensacaoSemDarf,
  kSuspensao,
  kParcelamento,
  kDeducao,
  kQuota,
  kQuotaPagamento,
  kQuotaCompensacaoComDarf,
  kQuotaCompensacaoSemDarf,
  kTributo
};

// Rows of one table for the whole declaration, in the order the copy walks
// them; `chave` is the column naming the parent row. Not movable: the row in
// hand lives in the cursor.
class Leitura {
 public:
  Leitura(const Database& db, std::string_view sql, std::int64_t id, int tabela,
          const std::vector<ColunaCopia>& colunas, std::string_view chave)
      : tabela_(tabela), colunas_(colunas), cursor_(db.cursor(sql, {id})) {
    // Without the key column the rows cannot be matched to parents, so construction throws.
    for (std::size_t i = 0; i < colunas.size(); ++i)
      if (SameName(colunas[i].nome, chave)) chave_ = i;
    if (!chave_) throw ErroCopia("Coluna " + std::string(chave) + " ausente numa tabela da cópia.");
    // The first row is fetched at once so that proximaDe can test it before any avanca.
    atual_ = cursor_.next();
  }
  Leitura(const Leitura&) = delete;
  Leitura& operator=(const Leitura&) = delete;

  int tabela() const { return tabela_; }
  const std::vector<ColunaCopia>& colunas() const { return colunas_; }

  // The next row when it belongs to the parent `pai`.
  const Row* proximaDe(std::int64_t pai) {
    if (!atual_) return nullptr;
    // A key that is not an integer, such as a null, matches no parent, so that row stays in hand
    // and is caught later as left over.
    const auto* chave = std::get_if<std::int64_t>(&atual_->at(*chave_));
    return chave && *chave == pai ? atual_ : nullptr;
  }
  void avanca() { atual_ = cursor_.next(); }
  bool acabou() const { return atual_ == nullptr; }

 private:
  int tabela_;
  const std::vector<ColunaCopia>& colunas_;
  Database::Cursor cursor_;
  std::optional<std::size_t> chave_;
  const Row* atual_ = nullptr;
};

// Credits are joined to their debit to select by declaration and ordered by debit first, so they
// come grouped in the same order as the debit cursor.
std::string SqlCredito(std::string_view tabela, std::string_view ordem = "C.In_Seq_Reg") {
  return "SELECT C.* FROM " + QuotedIdentifier(tabela) +
         " C JOIN DEBITO D ON D.Id_Debito = C.Id_Debito WHERE D.Id_Declaracao = ? ORDER BY C.Id_Debito, " +
         std::string(ordem);
}

std::string SqlCreditoQuota(std::string_view tabela) {
  return "SELECT C.* FROM " + QuotedIdentifier(tabela) +
         " C JOIN QUOTA Q ON Q.Id_Quota = C.Id_Quota JOIN DEBITO D ON D.Id_Debito = Q.Id_Debito"
         " WHERE D.Id_Declaracao = ? ORDER BY Q.Id_Debito, C.Id_Quota, C.In_Seq_Reg";
}

class Texto {
 public:
  explicit Texto(std::string& saida) : saida_(saida) {}

  void linha(int tabela, const std::vector<ColunaCopia>& colunas, const Row& row) {
    // Only the bytes just added, the line and its CRLF, feed the integrity code.
    const auto inicio = saida_.size();
    AcrescentaLinhaCopia(saida_, tabela, colunas, row);
    saida_ += "\r\n";
    integridade_.alimenta(std::string_view(saida_).substr(inicio));
  }
  void cabecalho() {
    saida_ = CabecalhoCopia();
    saida_ += "\r\n";
    integridade_.alimenta(saida_);
  }
  void trailer() {
    const auto inicio = saida_.size();
    saida_ += kTrailerCopia;
    saida_ += kFimArquivoCopia;
    // The trailer and end mark are fed but the last CRLF is not; the computed code then overwrites
    // the header's code field.
    integridade_.alimenta(std::string_view(saida_).substr(inicio));
    saida_ += "\r\n";
    saida_.replace(kInicioCodigoCopia, kLarguraCodigoCopia, integridade_.codigo());
  }

 private:
  std::string& saida_;
  IntegridadeCopia integridade_;
};

void Copia(Texto& texto, Leitura& leitura, std::int64_t pai) {
  // Writes the consecutive rows of this cursor whose key is pai and stops at the first row that
  // belongs elsewhere.
  for (const Row* r; (r = leitura.proximaDe(pai)); leitura.avanca()) texto.linha(leitura.tabela(), leitura.colunas(), *r);
}

}  // namespace

std::string CabecalhoCopia(std::string_view codigo) {
  std::string linha(kCabecalhoCopia);
  linha += kVersaoCopia;
  linha += codigo;
  return linha;
}

MontadorCopia::MontadorCopia(const Database& db) : db_(db) {
  // Column lists are read once per builder and reused for every declaration it writes.
  for (std::size_t i = 0; i < kTabelasCopia.size(); ++i) colunas_[i] = ColunasCopia(db.columns(kTabelasCopia[i]));
}

std::string MontadorCopia::monta(const Row& declaracao) const {
  const auto id = declaracao.integer("Id_Declaracao");
  Leitura representantes(db_, "SELECT * FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?", id, kRepresentante,
                         colunas(kRepresentante), "Id_Declaracao");
  Leitura debitos(db_, "SELECT * FROM DEBITO WHERE Id_Declaracao = ? ORDER BY Id_Debito", id, kDebito,
                  colunas(kDebito), "Id_Declaracao");
  std::vector<std::unique_ptr<Leitura>> creditos;
  for (const int t : {kPagamento, kCompensacaoComDarf, kCompensacaoSemDarf, kSuspensao, kParcelamento, kDeducao}) {
    const auto tabela = kTabelasCopia[static_cast<std::size_t>(t - 1)];
    // Instalments have no sequence column; they keep the order they were stored in.
    const auto sql = t == kParcelamento ? SqlCredito(tabela, "C.rowid") : SqlCredito(tabela);
    creditos.push_back(std::make_unique<Leitura>(db_, sql, id, t, colunas(t), "Id_Debito"));
  }
  Leitura quotas(db_,
                 "SELECT Q.* FROM QUOTA Q JOIN DEBITO D ON D.Id_Debito = Q.Id_Debito WHERE D.Id_Declaracao = ?"
                 " ORDER BY Q.Id_Debito, Q.Id_Quota",
                 id, kQuota, colunas(kQuota), "Id_Debito");
  std::vector<std::unique_ptr<Leitura>> creditosQuota;
  for (const int t : {kQuotaPagamento, kQuotaCompensacaoComDarf, kQuotaCompensacaoSemDarf})
    creditosQuota.push_back(std::make_unique<Leitura>(db_, SqlCreditoQuota(kTabelasCopia[static_cast<std::size_t>(t - 1)]),
                                                      id, t, colunas(t), "Id_Quota"));

  std::string saida;
  Texto texto(saida);
  texto.cabecalho();
  texto.linha(kDeclaracao, colunas(kDeclaracao), declaracao);
  Copia(texto, representantes, id);
  // Example with debits 10 and 11: after debit 10, each credit cursor writes its rows keyed 10,
  // then each quota of 10 comes with its quota credits; only then does the walk move to debit 11.
  for (const Row* debito; (debito = debitos.proximaDe(id)); debitos.avanca()) {
    const auto idDebito = debito->integer("Id_Debito");
    texto.linha(kDebito, colunas(kDebito), *debito);
    for (auto& leitura : creditos) Copia(texto, *leitura, idDebito);
    for (const Row* quota; (quota = quotas.proximaDe(idDebito)); quotas.avanca()) {
      const auto idQuota = quota->integer("Id_Quota");
      texto.linha(kQuota, colunas(kQuota), *quota);
      for (auto& leitura : creditosQuota) Copia(texto, *leitura, idQuota);
    }
  }
  // A row left over was skipped by the walk: the copy would silently lose it.
  bool sobrou = !quotas.acabou();
  for (const auto& leitura : creditos) sobrou = sobrou || !leitura->acabou();
  for (const auto& leitura : creditosQuota) sobrou = sobrou || !leitura->acabou();
  if (sobrou) throw ErroCopia("Linhas da declaração fora da ordem de seus débitos e quotas; a cópia não foi gravada.");

  // Tributes come last: those flagged In_QEL '1' whose revenue code appears in any debit of this
  // declaration, each row once, in code order.
  db_.each(
      "SELECT T.* FROM TRIBUTO T WHERE T.In_QEL = '1'"
      " AND T.Co_Receita IN (SELECT Co_Receita FROM DEBITO WHERE Id_Declaracao = ?) ORDER BY T.Co_Receita",
      {id}, [&](const Row& r) { texto.linha(kTributo, colunas(kTributo), r); });
  texto.trailer();
  return saida;
}

}  // namespace korv
