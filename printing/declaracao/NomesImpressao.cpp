/*
 * Gives names for stored codes. The constructor loads four reference tables whole, and revenue
 * names are fetched and cached on first request.
 */
#include "printing/declaracao/NomesImpressao.h"

namespace korv {

NomesImpressao::NomesImpressao(const Database& db) : db_(db) {
  carrega(tiposProcesso_, "SELECT In_Tipo, No_Tipo FROM CB_TIPO_PROCESSO");
  carrega(motivos_, "SELECT In_Motivo_Suspensao, No_Motivo_Suspensao FROM CB_MOTIVO_SUSPENSAO");
  carrega(origens_, "SELECT In_Origem, No_Origem FROM CB_ORIGEM_CREDITO");
  carrega(periodicidades_, "SELECT In_Periodicidade, No_Periodicidade FROM CB_PERIODICIDADE");
}

// Column 0 is read as the code and column 1 as the name; emplace keeps the first name when a code
// repeats.
void NomesImpressao::carrega(Mapa& mapa, std::string_view sql) {
  db_.each(sql, {}, [&mapa](const Row& r) { mapa.emplace(Row::ToText(r.at(0)), Row::ToText(r.at(1))); });
}

// Unknown codes get a static empty string, which lives for the whole program.
const std::string& NomesImpressao::busca(const Mapa& mapa, std::string_view codigo) {
  static const std::string kNenhum;
  const auto it = mapa.find(codigo);
  return it == mapa.end() ? kNenhum : it->second;
}

// Misses are cached too, as an empty name, so each code is queried at most once. std::map keeps
// the returned references valid across later inserts.
const std::string& NomesImpressao::receita(const std::string& codigo) {
  if (const auto it = receitas_.find(codigo); it != receitas_.end()) return it->second;
  const auto r = db_.first("SELECT No_Receita FROM TRIBUTO WHERE Co_Receita = ?", {codigo});
  return receitas_.emplace(codigo, r ? r->trimmed("No_Receita") : std::string{}).first->second;
}

}  // namespace korv
