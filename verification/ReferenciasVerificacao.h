/*
 * Answers ReferenciasRegras from tables read once when the object is built. The transparent
 * comparators let string_view keys be looked up without first building a std::string.
 */
#pragma once
// The reference rows a verification looks up, read once per run.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/db/Database.h"
#include "core/regras/ReferenciasRegras.h"

namespace korv {

class ReferenciasVerificacao final : public ReferenciasRegras {
 public:
  explicit ReferenciasVerificacao(const Database& db);

  bool existeRaizNoGrupo(std::string_view raiz, std::string_view grupo) const override;
  bool ufValida(std::string_view uf) const override;
  std::string nomeTipoProcesso(std::string_view tipo) const override;
  bool grupoExiste(std::string_view grupo) const override;
  std::string periodicidadeReceita(std::string_view codigo) const override;

 private:
  // Pairs of a revenue root and its tax group, so a root can be checked against a given group.
  std::set<std::pair<std::string, std::string>, std::less<>> raizesPorGrupo_;
  std::map<std::string, std::string, std::less<>> periodicidades_;
  std::set<std::string, std::less<>> ufs_;
  std::map<std::string, std::string, std::less<>> tiposProcesso_;
  std::set<std::string, std::less<>> grupos_;
};

}  // namespace korv
