#include "core/regras/ReferenciasRegras.h"

#include "core/consultas/Consultas.h"
#include "core/criticas/Consultas.h"

namespace korv {

bool ReferenciasBanco::existeRaizNoGrupo(std::string_view raiz, std::string_view grupo) const {
  return ExisteCodigoReceita(db_, raiz, grupo);
}

bool ReferenciasBanco::ufValida(std::string_view uf) const { return ValidaUF(db_, uf); }

std::string ReferenciasBanco::nomeTipoProcesso(std::string_view tipo) const {
  return RetornaCampo(db_, "CB_TIPO_PROCESSO", "In_Tipo = ?", {tipo}, "No_Tipo");
}

bool ReferenciasBanco::grupoExiste(std::string_view grupo) const {
  return db_.first("SELECT 1 FROM TRIBUTO_GRUPO WHERE In_Grupo_Tributo = ?", {grupo}).has_value();
}

std::string ReferenciasBanco::periodicidadeReceita(std::string_view codigo) const {
  return RetornaCampo(db_, "TRIBUTO", "Co_Receita = ?", {codigo}, "In_Periodicidade");
}

}  // namespace korv
