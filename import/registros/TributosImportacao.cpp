/*
 * Keeps the TRIBUTO rows in a map ordered by revenue code, along with the set of groups seen, so
 * that questions about an exact code or a code prefix need no query. Carrega reads and trims the
 * columns, the constructor indexes them, and both prefix questions share algumComInicio with
 * different acceptance tests.
 */
#include "import/registros/TributosImportacao.h"

namespace korv {

// For a repeated code, insert_or_assign keeps the last row, but the group of every row stays in
// grupos_. The key is copied first because t is moved into the value in the same call.
TributosImportacao::TributosImportacao(std::vector<TributoImportacao> tributos) {
  for (auto& t : tributos) {
    grupos_.insert(t.grupo);
    auto receita = t.receita;
    porReceita_.insert_or_assign(std::move(receita), std::move(t));
  }
}

TributosImportacao TributosImportacao::Carrega(const Database& db) {
  std::vector<TributoImportacao> tributos;
  for (const auto& r : db.query("SELECT * FROM TRIBUTO"))
    tributos.push_back({r.trimmed("Co_Receita"), r.trimmed("In_Grupo_Tributo"), r.trimmed("In_Periodicidade"),
                        r.trimmed("In_Debito_SCP"), r.trimmed("In_QEL")});
  return TributosImportacao(std::move(tributos));
}

// The pointer refers into porReceita_, so it stays valid as long as this object does.
const TributoImportacao* TributosImportacao::busca(std::string_view receita) const {
  const auto t = porReceita_.find(receita);
  return t == porReceita_.end() ? nullptr : &t->second;
}

// Codes that share a prefix sit next to each other in the ordered map. The scan starts at
// lower_bound and stops at the first code that does not begin with the prefix. For example, with
// "1234" over the codes 123301, 123401, 123499 and 123501, it visits only 123401 and 123499. An
// empty prefix would match every code, so it returns false at once.
template <typename Aceita>
bool TributosImportacao::algumComInicio(std::string_view prefixo, Aceita aceita) const {
  if (prefixo.empty()) return false;
  for (auto t = porReceita_.lower_bound(prefixo); t != porReceita_.end() && t->first.starts_with(prefixo); ++t)
    if (aceita(t->second)) return true;
  return false;
}

bool TributosImportacao::existeComInicio(std::string_view prefixo) const {
  return algumComInicio(prefixo, [](const TributoImportacao&) { return true; });
}

// The group must equal In_Grupo_Tributo exactly.
bool TributosImportacao::existeComInicioNoGrupo(std::string_view prefixo, std::string_view grupo) const {
  return algumComInicio(prefixo, [&](const TributoImportacao& t) { return t.grupo == grupo; });
}

bool TributosImportacao::grupoExiste(std::string_view grupo) const { return grupos_.contains(grupo); }

}  // namespace korv
