/*
 * Loads the import's code tables into memory once, in the constructor, so that each later question
 * is a set or map search rather than a query. One pass over TRIBUTO fills both the map from code
 * to In_Debito_SCP and the set of four-character roots. Each other table fills its own set or pair
 * set of trimmed values. The ReferenciasRegras methods are handed to a ReferenciasVerificacao
 * built from the same database.
 */
#include "import/registros/ReferenciasImportacao.h"

namespace korv {

namespace {

// Each value is trimmed before it is inserted, so padded codes in a table match unpadded lookups.
// Repeated values collapse into one entry.
void LeCodigos(const Database& db, const char* sql, const char* coluna, std::set<std::string, std::less<>>& destino) {
  db.each(sql, {}, [&](const Row& r) { destino.insert(r.trimmed(coluna)); });
}

}  // namespace

ReferenciasImportacao::ReferenciasImportacao(const Database& db) : regras_(db) {
  // If TRIBUTO repeats a code, emplace keeps the first row's In_Debito_SCP.
  db.each("SELECT Co_Receita, In_Debito_SCP FROM TRIBUTO", {}, [&](const Row& r) {
    const std::string codigo = r.trimmed("Co_Receita");
    scpPorReceita_.emplace(codigo, r.trimmed("In_Debito_SCP"));
    // For example, "123456" adds the root "1234". A code shorter than four characters is added
    // whole.
    raizes_.insert(codigo.substr(0, 4));
  });
  LeCodigos(db, "SELECT Co_Natureza_Juridica FROM CB_NATUREZA_JURIDICA", "Co_Natureza_Juridica", naturezas_);
  LeCodigos(db, "SELECT In_Periodicidade FROM CB_PERIODICIDADE", "In_Periodicidade", periodicidades_);
  // The key is the pair (periodicity, day), so a day is known only together with its periodicity.
  db.each("SELECT In_PAdia, Co_PaDia FROM CB_PADIA", {},
          [&](const Row& r) { dias_.emplace(r.trimmed("In_PAdia"), r.trimmed("Co_PaDia")); });
  LeCodigos(db, "SELECT In_Mes FROM CB_PAMES", "In_Mes", meses_);
  LeCodigos(db, "SELECT Co_Tipo_Debito FROM CB_TIPO_DEBITO", "Co_Tipo_Debito", tiposDebito_);
  LeCodigos(db, "SELECT In_Motivo_Suspensao FROM CB_MOTIVO_SUSPENSAO", "In_Motivo_Suspensao", motivos_);
  LeCodigos(db, "SELECT In_Origem FROM CB_ORIGEM_CREDITO", "In_Origem", origens_);
  LeCodigos(db, "SELECT Nu_Processo_Judicial FROM CB_PROCESSOJUDICIAL_IMPEDIDO", "Nu_Processo_Judicial",
            processosImpedidos_);
}

// The rule lookups below pass straight through to the verification's references.
bool ReferenciasImportacao::existeRaizNoGrupo(std::string_view raiz, std::string_view grupo) const {
  return regras_.existeRaizNoGrupo(raiz, grupo);
}
bool ReferenciasImportacao::ufValida(std::string_view uf) const { return regras_.ufValida(uf); }
std::string ReferenciasImportacao::nomeTipoProcesso(std::string_view tipo) const {
  return regras_.nomeTipoProcesso(tipo);
}
bool ReferenciasImportacao::grupoExiste(std::string_view grupo) const { return regras_.grupoExiste(grupo); }
std::string ReferenciasImportacao::periodicidadeReceita(std::string_view codigo) const {
  return regras_.periodicidadeReceita(codigo);
}

// An exact match against the trimmed codes. The argument itself is not trimmed here.
bool ReferenciasImportacao::receitaExiste(std::string_view codigo) const { return scpPorReceita_.contains(codigo); }

bool ReferenciasImportacao::raizReceitaExiste(std::string_view raiz) const { return raizes_.contains(raiz); }

// The result is empty both for an unknown code and for a known code whose In_Debito_SCP is blank.
std::string ReferenciasImportacao::debitoScpReceita(std::string_view codigo) const {
  const auto i = scpPorReceita_.find(codigo);
  return i == scpPorReceita_.end() ? std::string{} : i->second;
}

// Both strings are copied into a pair because the set's key is a pair of strings. Both parts must
// match exactly.
bool ReferenciasImportacao::diaExiste(std::string_view periodicidade, std::string_view dia) const {
  return dias_.contains(std::pair{std::string(periodicidade), std::string(dia)});
}

}  // namespace korv
