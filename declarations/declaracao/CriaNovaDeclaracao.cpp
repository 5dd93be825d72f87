/*
 * Builds a new declaration from its key. The DECLARACAO insert carries the key, a period start of
 * "01" and the computed period end. When an earlier declaration is read successfully, the insert
 * also carries that declaration's company columns. The declaration row and its
 * REPRESENTANTE_RESPONSAVEL row are inserted in one transaction, and then the new row is read back
 * into the current declaration.
 */
#include "declarations/declaracao/CriaNovaDeclaracao.h"

#include <array>
#include <string>

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"

namespace korv {

namespace {

// What a new declaration takes over from the company's earlier one: the form
// of taxation, the qualification and the company data. The month-specific
// indicators are the month's own and are never taken over.
constexpr std::array<const char*, 19> kColunasCopiadas = {
    "In_Qualificacao", "In_Forma_Tributacao", "No_Nome_Empresarial", "Co_Natureza_Juridica",
    "No_Logradouro",   "Nu_Numero",           "No_Complemento",      "No_Bairro",
    "No_Municipio",    "Co_UF_Logradouro",    "Nu_CEP_UF_Logradouro", "Nu_DDD_Logradouro",
    "Nu_Telefone",     "Nu_DDD_Fax",          "Nu_Fax",              "Nu_Caixa_Postal",
    "Co_UF_Caixa_Postal", "Nu_CEP_Caixa_Postal", "No_Email"};

// Form "9" follows from month-specific indicators that are not taken over,
// so the copy falls back to the form those indicators leave open.
std::string FormaCopiada(const Row& origem) {
  const auto forma = origem.text("In_Forma_Tributacao");
  // Any form other than "9" is copied as stored. For "9", qualification "10" gives "8" and every
  // other qualification gives "1".
  if (Trim(forma) != "9") return forma;
  return Trim(origem.text("In_Qualificacao")) == "10" ? "8" : "1";
}

void CriaRepresentante(Database& db, std::int64_t id, std::optional<std::int64_t> copiaDe) {
  if (copiaDe) {
    std::string colunas;
    // Every representative column except the id is copied, so columns added to the table are taken
    // over with no change here; the new id takes that column's place in the SELECT.
    for (const auto& c : db.columns("REPRESENTANTE_RESPONSAVEL")) {
      if (Maiusculas(c.name) == "ID_DECLARACAO") continue;
      colunas += ", " + QuotedIdentifier(c.name);
    }
    const int copiadas = db.execute("INSERT INTO REPRESENTANTE_RESPONSAVEL (Id_Declaracao" + colunas + ") SELECT ?" +
                                        colunas + " FROM REPRESENTANTE_RESPONSAVEL WHERE Id_Declaracao = ?",
                                    {id, *copiaDe});
    // When no row was copied because the earlier declaration has no representative, this falls
    // through to inserting an empty row, so each call inserts one.
    if (copiadas > 0) return;
  }
  db.execute("INSERT INTO REPRESENTANTE_RESPONSAVEL (Id_Declaracao) VALUES (?)", {id});
}

}  // namespace

int UltimoDiaDoMes(std::string_view mes, std::string_view ano) {
  // February uses only the divisible-by-4 test, and a year that does not parse counts as 1, giving
  // 28. For example, "2024" gives 29 and "2025" gives 28.
  if (mes == "02") return ParseDecimal(ano, 0, 9999).value_or(1) % 4 == 0 ? 29 : 28;
  if (mes == "04" || mes == "06" || mes == "09" || mes == "11") return 30;
  for (const char* m : {"01", "03", "05", "07", "08", "10", "12"})
    if (mes == m) return 31;
  return 0;
}

std::string PeriodoFinal(const ChaveDeclaracao& chave) {
  // dataEvento is AAAAMMDD, so characters 6–7 are the day and 4–5 the month: "20240315" gives
  // "1503". Without a special situation, mofg "202402" gives "29" + "02" = "2902".
  if (chave.situacao != "0") return chave.dataEvento.substr(6, 2) + chave.dataEvento.substr(4, 2);
  const auto mes = chave.mofg.substr(4, 2);
  return std::to_string(UltimoDiaDoMes(mes, chave.mofg.substr(0, 4))) + mes;
}

std::int64_t CriaNovaDeclaracao(Database& db, const ChaveDeclaracao& chave, std::optional<std::int64_t> copiaDe,
                                DeclaracaoCorrente& corrente) {
  std::string colunas = "Nu_CNPJ, In_mofg, In_Situacao_Especial, Da_Evento, Da_Periodo_Inicial, Da_Periodo_Final";
  // Values must stay in the same order as the column names, since the loop below appends to both
  // together.
  Params valores{chave.cnpj, chave.mofg, chave.situacao, chave.dataEvento, "01", PeriodoFinal(chave)};
  std::optional<Row> origem;
  // An id that no longer reads leaves origem empty, so nothing is copied and the representative
  // row is created empty too.
  if (copiaDe) origem = LeDeclaracao(db, *copiaDe);
  if (origem) {
    for (const char* c : kColunasCopiadas) {
      colunas += std::string(", ") + c;
      valores.emplace_back(std::string(c) == "In_Forma_Tributacao" ? FormaCopiada(*origem) : origem->text(c));
    }
  }
  // One placeholder per value: 6 for the key alone, or 25 with the 19 copied columns.
  std::string marcas = "?";
  for (std::size_t i = 1; i < valores.size(); ++i) marcas += ", ?";

  Transaction transacao(db);
  db.execute("INSERT INTO DECLARACAO (" + colunas + ") VALUES (" + marcas + ")", valores);
  const auto id = db.lastInsertId();
  CriaRepresentante(db, id, origem ? copiaDe : std::nullopt);
  transacao.commit();

  // The row is read back after the commit so the current declaration holds the whole stored row,
  // including the columns this insert did not set.
  corrente.carrega(*LeDeclaracao(db, id));
  return id;
}

}  // namespace korv
