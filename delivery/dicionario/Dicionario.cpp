/*
 * Loads a ficha's layout from DIC_FICHAS joined to DIC_LINHAS, and keeps layouts and table column
 * lists in a Dicionario so that each ficha and each table is queried at most once per Dicionario.
 * Keys are normalized before lookup.
 */
#include "delivery/dicionario/Dicionario.h"

#include <fmt/format.h>

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"

namespace korv {

namespace {

// Because of the inner join and the filters, a ficha with no qualifying lines yields no rows, so
// its attributes stay at their defaults.
constexpr std::string_view kLinhasDaFicha =
    "SELECT DIC_FICHAS.Nu_Pasta, DIC_FICHAS.Nu_Ficha, DIC_FICHAS.Nu_Qtd_Colunas, DIC_FICHAS.Nu_Pri_Cpo_Tabela, "
    "DIC_FICHAS.Nu_Ult_Cpo_Tabela, DIC_FICHAS.No_Tabela, DIC_FICHAS.Nu_Pri_Cpo_Layout, DIC_FICHAS.Nu_Ult_Cpo_Layout, "
    "DIC_FICHAS.Nu_Tamanho_Registro, DIC_LINHAS.Nu_Ordem_Layout, DIC_LINHAS.Nu_Pos_Inicial, DIC_LINHAS.Nu_Pos_Final, "
    "DIC_LINHAS.Nu_Tamanho, DIC_LINHAS.In_Captacao_Col1, DIC_LINHAS.In_Valor_Col1, DIC_LINHAS.In_Captacao_Col2, "
    "DIC_LINHAS.In_Valor_Col2, DIC_LINHAS.In_Captacao_Col3, DIC_LINHAS.In_Valor_Col3, DIC_LINHAS.Co_FormatoCol1, "
    "DIC_LINHAS.Co_FormatoCol2, DIC_LINHAS.Co_FormatoCol3 "
    "FROM DIC_FICHAS INNER JOIN DIC_LINHAS ON DIC_FICHAS.Nu_Ficha = DIC_LINHAS.Nu_Ficha "
    "WHERE DIC_FICHAS.Nu_Ficha = ? "
    "AND DIC_LINHAS.In_Tipo_Apresentacao IN ('0', '1', '3') AND DIC_LINHAS.Nu_Ordem_Layout <> 0 "
    "ORDER BY DIC_LINHAS.Nu_Linha_Corrida, DIC_LINHAS.Nu_Ordem_Layout";

int Numero(const Row& r, std::string_view coluna) { return static_cast<int>(r.integer(coluna)); }

}  // namespace

// The number is written with two digits (for example, "3" becomes "03"). The ficha's attributes
// repeat on every joined row and are taken from the first row only.
FichaLayout SQLDicFichasDicLinhas(const Database& db, std::string_view ficha) {
  FichaLayout out;
  const int numero = DigitsValue(ficha);
  out.numero = fmt::format("{:02}", numero);
  db.each(kLinhasDaFicha, {numero}, [&](const Row& r) {
    if (out.linhas.empty()) {
      out.pasta = Numero(r, "Nu_Pasta");
      out.tabela = r.trimmed("No_Tabela");
      out.qtdColunas = Numero(r, "Nu_Qtd_Colunas");
      out.priCpoTabela = Numero(r, "Nu_Pri_Cpo_Tabela");
      out.ultCpoTabela = Numero(r, "Nu_Ult_Cpo_Tabela");
      out.priCpoLayout = Numero(r, "Nu_Pri_Cpo_Layout");
      out.ultCpoLayout = Numero(r, "Nu_Ult_Cpo_Layout");
      out.tamanhoRegistro = Numero(r, "Nu_Tamanho_Registro");
    }
    out.linhas.push_back({Numero(r, "Nu_Ordem_Layout"),
                          Numero(r, "Nu_Pos_Inicial"),
                          Numero(r, "Nu_Pos_Final"),
                          Numero(r, "Nu_Tamanho"),
                          {r.trimmed("Co_FormatoCol1"), r.trimmed("Co_FormatoCol2"), r.trimmed("Co_FormatoCol3")}});
  });
  return out;
}

// "3" and "03" share the key "03". The returned reference points into a std::map node, which later
// insertions do not move.
const FichaLayout& Dicionario::ficha(std::string_view numero) {
  const auto chave = fmt::format("{:02}", DigitsValue(numero));
  if (auto achada = fichas_.find(chave); achada != fichas_.end()) return achada->second;
  return fichas_.emplace(chave, SQLDicFichasDicLinhas(db_, chave)).first->second;
}

// Table names are uppercased for the key. DECLARACAO gets REPRESENTANTE_RESPONSAVEL's columns
// appended, in the order of Monta_SQL_Tabela's DECLARACAO.*, REPRESENTANTE_RESPONSAVEL.* select,
// so positions match the row's values.
const std::vector<ColumnInfo>& Dicionario::colunas(std::string_view tabela) {
  const auto chave = Maiusculas(tabela);
  if (auto achadas = colunas_.find(chave); achadas != colunas_.end()) return achadas->second;
  auto lidas = db_.columns(chave);
  if (chave == "DECLARACAO") {
    const auto representante = db_.columns("REPRESENTANTE_RESPONSAVEL");
    lidas.insert(lidas.end(), representante.begin(), representante.end());
  }
  return colunas_.emplace(chave, std::move(lidas)).first->second;
}

}  // namespace korv
