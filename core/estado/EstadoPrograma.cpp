#include "core/estado/EstadoPrograma.h"


namespace korv {

const std::array<std::string, 14>& TabelaMeses() {
  static const std::array<std::string, 14> meses = {
      " Dezembro", "  Janeiro", "Fevereiro", "    Março", "    Abril", "     Maio", "    Junho",
      "    Julho", "   Agosto", " Setembro", "  Outubro", " Novembro", " Dezembro", "  Janeiro"};
  return meses;
}

namespace {

// Rows are read in table order and stored at their own code, which runs
// 0, 1, 2 … without gaps.
std::vector<std::string> CarregaPorCodigo(const Database& db, const char* sql, const char* codigo, const char* texto) {
  std::vector<std::string> out;
  for (const auto& r : db.query(sql)) {
    const auto k = static_cast<std::size_t>(r.integer(codigo));
    if (out.size() <= k) out.resize(k + 1);
    out[k] = r.text(texto);
  }
  return out;
}

}  // namespace

void CarregaCaches(EstadoPrograma& estado, const Database& db) {
  estado.simbolos = CarregaPorCodigo(db, "SELECT Co_Simbolo, No_Simbolo FROM DIC_SIMBOLO ORDER BY rowid",
                                     "Co_Simbolo", "No_Simbolo");
  estado.mascaras = CarregaPorCodigo(db, "SELECT Co_Mascara, No_Mascara FROM DIC_MASCARA ORDER BY rowid",
                                     "Co_Mascara", "No_Mascara");
  estado.fichas = db.query(
      "SELECT DIC_FICHAS.*, DIC_PASTAS.No_Pasta FROM DIC_FICHAS "
      "JOIN DIC_PASTAS ON DIC_PASTAS.Nu_Pasta = DIC_FICHAS.Nu_Pasta ORDER BY DIC_FICHAS.rowid");
  estado.codigosGrupo = {""};
  for (const auto& r : db.query("SELECT Co_Grupo_Tributo FROM TRIBUTO_GRUPO ORDER BY rowid"))
    estado.codigosGrupo.push_back(r.trimmed("Co_Grupo_Tributo"));
}

int ContaDeclaracoes(const Database& db) {
  return static_cast<int>(db.first("SELECT COUNT(*) AS n FROM DECLARACAO")->integer("n"));
}

void AtualizaContadores(EstadoPrograma& estado, const Database& db) {
  estado.quantidadeDeclaracoes = ContaDeclaracoes(db);
  estado.contadores = {};
  if (!estado.correntes.declaracao.aberta()) return;
  const auto id = estado.correntes.declaracao.id;
  // One query for all groups instead of one per group.
  for (const auto& r : db.query("SELECT In_Grupo_Tributo AS g, In_Tipo AS t, COUNT(*) AS n FROM DEBITO "
                                "WHERE Id_Declaracao = ? GROUP BY In_Grupo_Tributo, In_Tipo",
                                {id})) {
    const int g = static_cast<int>(r.integer("g"));
    const auto t = r.trimmed("t");
    const int n = static_cast<int>(r.integer("n"));
    if (t == "1" && g >= 1 && g <= 13) estado.contadores.mes[g - 1] = n;
    if (t == "2" && g == 1) estado.contadores.trimestreAnteriorIrpj = n;
    if (t == "2" && g == 5) estado.contadores.trimestreAnteriorCsll = n;
  }
}

}  // namespace korv
