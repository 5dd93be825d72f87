/*
 * Builds the SELECT and its parameters for a ficha's table from a PedidoTabela. Monta_SQL_Tabela
 * checks the mode first, then tries the owner-keyed tables, the DECLARACAO join, DEBITO,
 * DIC_FICHAS and the code tables, in that order. An unknown mode or table gives a default-built
 * query. Parameters are appended in the order their placeholders appear.
 */
#include "delivery/dicionario/MontaSqlTabela.h"

#include <array>

#include "core/base/Utf8.h"

namespace korv {

namespace {

struct ConsultaPorChave {
  std::string_view tabela;
  std::string_view chave;  // condition on the owner, bound as :id
  std::string_view ordem;  // ends with the row id, so equal data give equal files
};

constexpr std::string_view kOrdemPagamento =
    " ORDER BY Nu_CNPJ_DARF, Co_Receita, PA_Invertido, DV_Invertida, Nu_Referencia, Va_Principal, Va_Multa, "
    "Va_Juros, Va_Pago_Debito, In_Seq_Reg";
constexpr std::string_view kOrdemCompensacaoComDarf =
    " ORDER BY In_Tipo_processo DESC, Va_Compensado_Debito DESC, Nu_Processo, In_Seq_Reg";
constexpr std::string_view kOrdemCompensacaoSemDarf =
    " ORDER BY In_Origem_Credito_Ordem, Va_Compensado_Debito DESC, In_Tipo_processo DESC, Nu_Processo, In_Seq_Reg";

// Lookup stops at the first name match. Only TRIBUTO's key ends in ":codigo" and binds p.codigo;
// every other entry binds p.id.
constexpr std::array<ConsultaPorChave, 12> kPorChave{{
    {"TRIBUTO", "Co_Receita = :codigo", ""},
    {"REPRESENTANTE_RESPONSAVEL", "Id_Declaracao = :id", ""},
    {"PAGAMENTO_COM_DARF", "Id_Debito = :id", kOrdemPagamento},
    {"COMPENSACAO_COM_DARF", "Id_Debito = :id", kOrdemCompensacaoComDarf},
    {"COMPENSACAO_SEM_DARF", "Id_Debito = :id", kOrdemCompensacaoSemDarf},
    {"DEDUCAO_COM_DARF", "Id_Debito = :id",
     " ORDER BY Nu_CNPJ_DARF, Co_Receita, PA_Invertido, Da_Vencimento, Nu_Referencia, Va_Principal, "
     "Va_Deducao_Debito, In_Seq_Reg"},
    {"SUSPENSAO", "Id_Debito = :id",
     " ORDER BY Va_Suspenso_Debito DESC, In_Motivo_Suspensao_Ordem, In_Tipo_Suspensao, Nu_Processo, In_Seq_Reg"},
    {"PARCELAMENTO_FORMALIZADO", "Id_Debito = :id", " ORDER BY Nu_Processo, Va_Parcelado_Debito, rowid"},
    {"QUOTA", "Id_Debito = :id", " ORDER BY Nu_Quota, Id_Quota"},
    {"QUOTA_PAGAMENTO_COM_DARF", "Id_Quota = :id", kOrdemPagamento},
    {"QUOTA_COMPENSACAO_COM_DARF", "Id_Quota = :id", kOrdemCompensacaoComDarf},
    {"QUOTA_COMPENSACAO_SEM_DARF", "Id_Quota = :id", kOrdemCompensacaoSemDarf},
}};

struct ConsultaCodigo {
  std::string_view tabela;
  std::string_view coluna;
};
// A code table gives all of its rows with no mode, one code in IMP mode, and nothing in VP or CVQ
// mode.
constexpr std::array<ConsultaCodigo, 3> kPorCodigo{{
    {"CB_NATUREZA_JURIDICA", "Co_Natureza_Juridica"},
    {"CB_ATIVIDADE_ECONOMICA", "Co_Atividade"},
    {"CB_UF", "Co_UF"},
}};

// Used only by the VP and CVQ debit queries, which select from one table and need no column
// prefix.
constexpr std::string_view kOrdemDebitos =
    " ORDER BY In_Tipo, In_Grupo_Tributo, Nu_CNPJ_Estabelecimento, Nu_CNPJ_Incorporacao, Co_Receita, "
    "In_Ano_Apuracao, In_Trimestre_Apuracao, In_Mes_Apuracao, In_Dia_Apuracao, Nu_Qtd_Quotas, Id_Debito";

// Any other mode, for example "X", makes every table give the default-built query.
bool ModoConhecido(std::string_view modo) { return modo.empty() || modo == "VP" || modo == "CVQ" || modo == "IMP"; }

ConsultaTabela Debitos(const PedidoTabela& p, const std::string& tabela) {
  // VP selects one declaration's debits of type p.tipo, and CVQ also narrows to p.debitoCorrente.
  // The parameters therefore run id, debit, type, matching the placeholders.
  if (p.modo == "VP" || p.modo == "CVQ") {
    ConsultaTabela c{"SELECT * FROM " + tabela + " WHERE Id_Declaracao = :id", {p.id}};
    if (p.modo == "CVQ") {
      c.sql += " AND Id_Debito = :debito";
      c.params.emplace_back(p.debitoCorrente);
    }
    c.sql += " AND In_Tipo = :tipo";
    c.sql += kOrdemDebitos;
    c.params.emplace_back(p.tipo);
    return c;
  }
  // IMP mode builds no debit query.
  if (!p.modo.empty()) return {};
  ConsultaTabela c{"SELECT " + tabela + ".*, TRIBUTO_GRUPO.Co_Grupo_Tributo, TRIBUTO_GRUPO.No_Grupo_Tributo FROM " +
                       tabela + " INNER JOIN TRIBUTO_GRUPO ON " + tabela +
                       ".In_Grupo_Tributo = TRIBUTO_GRUPO.In_Grupo_Tributo WHERE " + tabela + ".Id_Declaracao = :id",
                   {p.id}};
  // A blank tipo drops the type filter rather than matching blank types.
  if (!Trim(p.tipo).empty()) {
    c.sql += " AND " + tabela + ".In_Tipo = :tipo";
    c.params.emplace_back(p.tipo);
  }
  std::string ordem;
  // Each order column is table-qualified because the join with TRIBUTO_GRUPO shares
  // In_Grupo_Tributo, which would otherwise be ambiguous.
  for (const char* coluna : {"In_Tipo", "In_Grupo_Tributo", "Nu_CNPJ_Estabelecimento", "Nu_CNPJ_Incorporacao",
                             "Co_Receita", "In_Ano_Apuracao", "In_Trimestre_Apuracao", "In_Mes_Apuracao",
                             "In_Dia_Apuracao", "Nu_Qtd_Quotas", "Id_Debito"})
    ordem += (ordem.empty() ? " ORDER BY " : ", ") + tabela + "." + coluna;
  c.sql += ordem;
  return c;
}

}  // namespace

ConsultaTabela Monta_SQL_Tabela(const PedidoTabela& p) {
  if (!ModoConhecido(p.modo)) return {};
  const auto& nome = p.tabela;
  for (const auto& c : kPorChave) {
    if (!SameName(nome, c.tabela)) continue;
    // The caller's spelling of the name is quoted into the SQL, while SameName decides which entry
    // applies.
    ConsultaTabela out{"SELECT * FROM " + QuotedIdentifier(nome) + " WHERE " + std::string(c.chave) +
                           std::string(c.ordem),
                       {}};
    if (c.chave.ends_with(":codigo"))
      out.params.emplace_back(p.codigo);
    else
      out.params.emplace_back(p.id);
    return out;
  }
  // The joined row carries the declaration's columns first and the representative's after, the
  // order Dicionario::colunas expects.
  if (SameName(nome, "DECLARACAO")) {
    const auto tabela = QuotedIdentifier(nome);
    return {"SELECT " + tabela + ".*, REPRESENTANTE_RESPONSAVEL.* FROM " + tabela +
                " INNER JOIN REPRESENTANTE_RESPONSAVEL ON " + tabela +
                ".Id_Declaracao = REPRESENTANTE_RESPONSAVEL.Id_Declaracao WHERE " + tabela + ".Id_Declaracao = :id",
            {p.id}};
  }
  if (SameName(nome, "DEBITO")) return Debitos(p, QuotedIdentifier(nome));
  // DIC_FICHAS is read whole, ordered by ficha number, in any known mode.
  if (SameName(nome, "DIC_FICHAS")) return {"SELECT * FROM " + QuotedIdentifier(nome) + " ORDER BY Nu_Ficha", {}};
  for (const auto& c : kPorCodigo) {
    if (!SameName(nome, c.tabela)) continue;
    if (p.modo.empty()) return {"SELECT * FROM " + QuotedIdentifier(nome), {}};
    if (p.modo != "IMP") return {};
    return {"SELECT * FROM " + QuotedIdentifier(nome) + " WHERE " + std::string(c.coluna) + " = :codigo", {p.codigo}};
  }
  return {};
}

}  // namespace korv
