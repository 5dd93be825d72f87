/*
 * Loads TRIBUTO, CB_UF, CB_TIPO_PROCESSO and TRIBUTO_GRUPO into memory in the constructor; every
 * query afterwards is a lookup with no database access.
 */
#include "verification/ReferenciasVerificacao.h"

namespace korv {

ReferenciasVerificacao::ReferenciasVerificacao(const Database& db) {
  db.each("SELECT Co_Receita, In_Grupo_Tributo, In_Periodicidade FROM TRIBUTO", {}, [&](const Row& r) {
    const std::string codigo = r.text("Co_Receita");
    // The root is the code's first four characters, so "123456" gives "1234" and shorter codes are
    // kept whole; repeated pairs collapse into one.
    raizesPorGrupo_.emplace(codigo.substr(0, 4), r.text("In_Grupo_Tributo"));
    // For a code that appears twice, emplace keeps the first row's periodicity.
    periodicidades_.emplace(codigo, r.trimmed("In_Periodicidade"));
  });
  db.each("SELECT Co_UF FROM CB_UF", {}, [&](const Row& r) { ufs_.insert(r.text("Co_UF")); });
  db.each("SELECT In_Tipo, No_Tipo FROM CB_TIPO_PROCESSO", {},
          [&](const Row& r) { tiposProcesso_.emplace(r.text("In_Tipo"), r.trimmed("No_Tipo")); });
  db.each("SELECT In_Grupo_Tributo FROM TRIBUTO_GRUPO", {},
          [&](const Row& r) { grupos_.insert(r.text("In_Grupo_Tributo")); });
}

bool ReferenciasVerificacao::existeRaizNoGrupo(std::string_view raiz, std::string_view grupo) const {
  return raizesPorGrupo_.contains(std::pair{std::string(raiz), std::string(grupo)});
}

bool ReferenciasVerificacao::ufValida(std::string_view uf) const { return ufs_.contains(uf); }

std::string ReferenciasVerificacao::nomeTipoProcesso(std::string_view tipo) const {
  const auto i = tiposProcesso_.find(tipo);
  // An unknown type gives an empty name, as periodicidadeReceita does for an unknown code.
  return i == tiposProcesso_.end() ? std::string{} : i->second;
}

bool ReferenciasVerificacao::grupoExiste(std::string_view grupo) const { return grupos_.contains(grupo); }

std::string ReferenciasVerificacao::periodicidadeReceita(std::string_view codigo) const {
  const auto i = periodicidades_.find(codigo);
  return i == periodicidades_.end() ? std::string{} : i->second;
}

}  // namespace korv
