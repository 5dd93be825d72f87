/*
 * Inserts a backup copy's declaration and its dependent rows into the database inside one
 * transaction. Each table's columns come from LayoutsCopia for the copy's version group. Prepara
 * gives each column a role that decides whether its value comes from the line, from an id just
 * inserted, or from a fixed value. Insercao::le takes the lines in file order and keeps the ids of
 * the latest declaration, debit and quota so that child rows link to them. Insercao::conclui then
 * reports a cancel, a revenue-code conflict or the new declaration's id. The commit happens only
 * when an id is returned.
 */
#include "backup/restauracao/InsereCopia.h"

#include <array>
#include <optional>

#include "backup/restauracao/LeituraCopia.h"
#include "core/base/Utf8.h"
#include "core/estado/OperacaoDeclaracao.h"

namespace korv {

namespace {

// Table numbers as they appear in a line's first two digits; kTabelasCopia[n - 1] names table n.
constexpr int kDeclaracao = 1;
constexpr int kRepresentante = 2;
constexpr int kDebito = 3;
constexpr int kParcelamento = 8;
constexpr int kQuota = 10;
constexpr int kTributo = 14;
constexpr int kTrailer = 99;

// Copia is decoded from the line; Propria is the row's own id, left to the database; Declaracao,
// Debito and Quota take the id of the parent just inserted; Substituida takes the replaced
// declaration's id; Operacao marks the row as importing; TipoProcesso is kept only for
// current-version copies.
enum class Papel { Copia, Propria, Declaracao, Debito, Quota, Substituida, Operacao, TipoProcesso };

// tamanho is the line length the layout expects, and insercao is the prepared INSERT, which leaves
// out the Propria column.
struct TabelaRestaurada {
  std::vector<ColunaCopia> colunas;
  std::vector<Papel> papeis;
  std::size_t tamanho = 0;
  std::string insercao;
};

// The row's own automatic id, which a restored row never keeps; empty when
// the table has none (a key that links to the parent is not one).
std::string ColunaPropria(const Database& db, int tabela) {
  // Only a key column declared INTEGER counts as the row's own id. For example, a table other than
  // 3 whose key is Id_Debito gets an empty name here, so that column takes the Debito role and
  // links to the parent.
  const auto chave =
      db.first("SELECT name, type FROM pragma_table_info(?) WHERE pk = 1", {kTabelasCopia[tabela - 1]});
  if (!chave || !SameName(chave->text("type"), "INTEGER")) return {};
  const auto nome = chave->text("name");
  const bool ligacao = (SameName(nome, "Id_Declaracao") && tabela != kDeclaracao) ||
                       (SameName(nome, "Id_Debito") && tabela != kDebito) ||
                       (SameName(nome, "Id_Quota") && tabela != kQuota);
  return ligacao ? std::string{} : nome;
}

// The own id is tested first, so DEBITO's Id_Debito becomes Propria rather than Debito.
Papel PapelDa(const std::string& coluna, const std::string& propria, int tabela) {
  if (!propria.empty() && SameName(coluna, propria)) return Papel::Propria;
  if (SameName(coluna, "Id_Declaracao")) return Papel::Declaracao;
  if (SameName(coluna, "Id_Debito")) return Papel::Debito;
  if (SameName(coluna, "Id_Quota")) return Papel::Quota;
  if (SameName(coluna, "In_Decla_Excluida")) return Papel::Substituida;
  if (tabela == kDeclaracao && SameName(coluna, "In_Operacao")) return Papel::Operacao;
  if (tabela == kParcelamento && SameName(coluna, "In_Tipo_processo")) return Papel::TipoProcesso;
  return Papel::Copia;
}

TabelaRestaurada Prepara(const Database& db, const LayoutsCopia& layouts, int tabela) {
  TabelaRestaurada t;
  t.colunas = layouts.colunas(tabela);
  t.tamanho = layouts.tamanhoLinha(tabela);
  const auto propria = ColunaPropria(db, tabela);
  std::string nomes;
  std::string marcas;
  for (const auto& c : t.colunas) {
    t.papeis.push_back(PapelDa(c.nome, propria, tabela));
    if (t.papeis.back() == Papel::Propria) continue;
    // The Propria column is left out of the column list and the markers so the database assigns
    // the id, but its field still takes up its width in the line.
    nomes += (nomes.empty() ? "" : ", ") + QuotedIdentifier(c.nome);
    marcas += marcas.empty() ? "?" : ", ?";
  }
  t.insercao = "INSERT INTO " + QuotedIdentifier(kTabelasCopia[tabela - 1]) + " (" + nomes + ") VALUES (" + marcas + ")";
  return t;
}

// Text is trimmed of its fixed-width padding, and any other alternative becomes NULL.
Param ParametroDe(Value valor) {
  if (const auto* inteiro = std::get_if<std::int64_t>(&valor)) return Param(static_cast<long long>(*inteiro));
  if (const auto* duplo = std::get_if<double>(&valor)) return Param(*duplo);
  if (auto* texto = std::get_if<std::string>(&valor)) return Param(Trim(*texto));
  return Param(nullptr);
}

class Insercao {
 public:
  Insercao(Database& db, GrupoVersao grupo, std::int64_t substituida, AcompanhamentoRestauracao& acompanhamento)
      : db_(db), grupo_(grupo), substituida_(substituida), acompanhamento_(acompanhamento) {
    const LayoutsCopia layouts(db, grupo);
    for (int t = 1; t <= static_cast<int>(tabelas_.size()); ++t) tabelas_[t - 1] = Prepara(db, layouts, t);
  }

  // False stops the reading: the trailer, a cancel or a revenue-code conflict.
  bool le(std::string_view linha) {
    // The first line is the header and is skipped.
    if (!cabecalhoLido_) return cabecalhoLido_ = true;
    const int tabela = NumeroTabela(linha);
    // The trailer stops the reading and sets terminou_.
    if (tabela == kTrailer) return !(terminou_ = true);
    acompanhamento_.tabela(tabela);
    if (acompanhamento_.cancelado()) return !(cancelada_ = true);
    const auto& t = tabelas_[tabela - 1];
    // Each line must match its table's layout length exactly, which also keeps every substr in
    // Insere within the line.
    if (linha.size() != t.tamanho) throw CopiaCorrompida();
    ConferePai(tabela);
    if (tabela == kTributo) return AcrescentaTributo(t, linha);
    Insere(t, linha);
    // lastInsertId, read right after Insere, is the row just added.
    if (tabela == kDeclaracao) declaracao_ = db_.lastInsertId();
    if (tabela == kRepresentante) representante_ = true;
    if (tabela == kDebito) {
      debito_ = db_.lastInsertId();
      // A new debit clears the quota, so tables 11 to 13 cannot link to the previous debit's
      // quota.
      quota_ = 0;
    }
    if (tabela == kQuota) quota_ = db_.lastInsertId();
    return true;
  }

  CopiaInserida conclui() {
    if (cancelada_) return CopiaCancelada{};
    if (conflito_) return *conflito_;
    // A copy without a trailer, or without a declaration line, is refused.
    if (!terminou_ || declaracao_ == 0) throw CopiaCorrompida();
    ComRepresentante();
    // For copies from an older version group, debits of group '10' take In_Debito_SCP from the
    // TRIBUTO row with the same revenue code and group. They keep their own value when there is no
    // such row.
    if (grupo_ != GrupoVersao::Atual)
      db_.execute(
          "UPDATE DEBITO SET In_Debito_SCP = COALESCE((SELECT t.In_Debito_SCP FROM TRIBUTO t WHERE t.Co_Receita = "
          "DEBITO.Co_Receita AND t.In_Grupo_Tributo = DEBITO.In_Grupo_Tributo), In_Debito_SCP) "
          "WHERE Id_Declaracao = ? AND In_Grupo_Tributo = '10'",
          {declaracao_});
    return declaracao_;
  }

 private:
  static int NumeroTabela(std::string_view linha) {
    // Example: a line starting "03" gives 3, "99" is the trailer, and "00" or "15" throw.
    if (linha.size() < 2 || !IsDigito(linha[0]) || !IsDigito(linha[1])) throw CopiaCorrompida();
    const int numero = (linha[0] - '0') * 10 + (linha[1] - '0');
    if (numero != kTrailer && (numero < kDeclaracao || numero > kTributo)) throw CopiaCorrompida();
    return numero;
  }
  static bool IsDigito(char c) { return c >= '0' && c <= '9'; }

  // Rules on order: there is exactly one declaration line and it comes first. There is at most one
  // representative. Tables 4 to 10 need a debit before them, 11 to 13 need a quota, and table 14
  // needs only the declaration.
  void ConferePai(int tabela) {
    if (tabela == kDeclaracao) {
      if (declaracao_ != 0) throw CopiaCorrompida();
      return;
    }
    if (declaracao_ == 0) throw CopiaCorrompida();
    if (tabela == kRepresentante) {
      if (representante_) throw CopiaCorrompida();
      return;
    }
    // Any other table first creates the empty representative row, so a representative line that
    // comes after it is refused.
    ComRepresentante();
    if (tabela > kDebito && tabela <= kQuota && debito_ == 0) throw CopiaCorrompida();
    if (tabela > kQuota && tabela < kTributo && quota_ == 0) throw CopiaCorrompida();
  }

  // A copy without the representative's line gets the empty row the screens rely on.
  void ComRepresentante() {
    if (representante_) return;
    db_.execute("INSERT INTO REPRESENTANTE_RESPONSAVEL (Id_Declaracao) VALUES (?)", {declaracao_});
    representante_ = true;
  }

  Value Campo(const ColunaCopia& coluna, std::string_view linha, std::size_t posicao) const {
    try {
      return DecodificaCampo(coluna, linha.substr(posicao, static_cast<std::size_t>(coluna.largura)));
    } catch (const ErroCopia&) {
      throw CopiaCorrompida();
    }
  }

  void Insere(const TabelaRestaurada& t, std::string_view linha) {
    valores_.clear();
    std::size_t posicao = 2;
    for (std::size_t i = 0; i < t.colunas.size(); ++i) {
      const auto& coluna = t.colunas[i];
      switch (t.papeis[i]) {
        // The field is decoded only so that a malformed value still refuses the copy; the value
        // itself is dropped.
        case Papel::Propria: Campo(coluna, linha, posicao); break;
        case Papel::Declaracao: valores_.emplace_back(static_cast<long long>(declaracao_)); break;
        case Papel::Debito: valores_.emplace_back(static_cast<long long>(debito_)); break;
        case Papel::Quota: valores_.emplace_back(static_cast<long long>(quota_)); break;
        case Papel::Substituida: valores_.emplace_back(static_cast<long long>(substituida_)); break;
        case Papel::Operacao: valores_.emplace_back(operacao::kImportando); break;
        case Papel::TipoProcesso: {
          auto tipo = Trim(Row::ToText(Campo(coluna, linha, posicao)));
          // Copies from older versions, and empty fields, always get "0".
          if (grupo_ != GrupoVersao::Atual || tipo.empty()) tipo = "0";
          valores_.emplace_back(tipo);
          break;
        }
        case Papel::Copia: valores_.push_back(ParametroDe(Campo(coluna, linha, posicao))); break;
      }
      // Every column advances the position by its width, including those whose value does not come
      // from the line.
      posicao += static_cast<std::size_t>(coluna.largura);
    }
    db_.execute(t.insercao, valores_);
  }

  // A tribute line is inserted only when its revenue code is new. The same code in the same group
  // is skipped. The same code in another group records a conflict and stops the reading, as does a
  // new code whose first four characters match a code registered in another group. Example: a copy
  // has code "12345" in group "20" and TRIBUTO has "12349" in group "10". The first query finds
  // nothing and the second finds "12349", so the conflict is {"20", "10", "12345"}.
  bool AcrescentaTributo(const TabelaRestaurada& t, std::string_view linha) {
    std::string codigo;
    std::string grupo;
    std::size_t posicao = 2;
    for (const auto& coluna : t.colunas) {
      if (SameName(coluna.nome, "Co_Receita")) codigo = Trim(Row::ToText(Campo(coluna, linha, posicao)));
      if (SameName(coluna.nome, "In_Grupo_Tributo")) grupo = Trim(Row::ToText(Campo(coluna, linha, posicao)));
      posicao += static_cast<std::size_t>(coluna.largura);
    }
    if (const auto mesmo = db_.first("SELECT In_Grupo_Tributo FROM TRIBUTO WHERE Co_Receita = ?", {codigo})) {
      const auto cadastrado = mesmo->trimmed("In_Grupo_Tributo");
      if (cadastrado == grupo) return true;
      conflito_ = ConflitoTributo{grupo, cadastrado, codigo};
      return false;
    }
    if (const auto raiz = db_.first(
            "SELECT In_Grupo_Tributo FROM TRIBUTO WHERE substr(Co_Receita, 1, 4) = ? AND In_Grupo_Tributo <> ? "
            "ORDER BY Co_Receita",
            {codigo.substr(0, 4), grupo})) {
      conflito_ = ConflitoTributo{grupo, raiz->trimmed("In_Grupo_Tributo"), codigo};
      return false;
    }
    Insere(t, linha);
    return true;
  }

  Database& db_;
  GrupoVersao grupo_;
  std::int64_t substituida_;
  AcompanhamentoRestauracao& acompanhamento_;
  std::array<TabelaRestaurada, kTabelasCopia.size()> tabelas_;
  Params valores_;
  std::int64_t declaracao_ = 0;
  std::int64_t debito_ = 0;
  std::int64_t quota_ = 0;
  bool cabecalhoLido_ = false;
  bool representante_ = false;
  bool terminou_ = false;
  bool cancelada_ = false;
  std::optional<ConflitoTributo> conflito_;
};

}  // namespace

CopiaInserida InsereCopia(Database& db, const std::filesystem::path& arquivo, GrupoVersao grupo,
                          std::int64_t substituida, AcompanhamentoRestauracao& acompanhamento) {
  Transaction tx(db);
  Insercao insercao(db, grupo, substituida, acompanhamento);
  // A CopiaCorrompida thrown from le leaves the function before the commit.
  PercorreCopia(arquivo, [&insercao](std::string& linha) { return insercao.le(linha); });
  auto inserida = insercao.conclui();
  if (std::holds_alternative<std::int64_t>(inserida)) {
    // Gravando is reported before the commit, and Marcada1 after it.
    acompanhamento.etapa(EtapaRestauracao::Gravando);
    tx.commit();
    acompanhamento.etapa(EtapaRestauracao::Marcada1);
  }
  return inserida;
}

}  // namespace korv
