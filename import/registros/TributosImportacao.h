#pragma once
// The revenue codes of TRIBUTO, read once per import: a file of thousands of
// records asks about the same few codes over and over.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/Database.h"

namespace korv {

struct TributoImportacao {
  std::string receita;        // Co_Receita
  std::string grupo;          // In_Grupo_Tributo
  std::string periodicidade;  // In_Periodicidade
  std::string debitoScp;      // In_Debito_SCP
  std::string qel;            // In_QEL
};

class TributosImportacao {
 public:
  explicit TributosImportacao(std::vector<TributoImportacao> tributos);
  static TributosImportacao Carrega(const Database& db);

  // The row of exactly this code; none when absent.
  const TributoImportacao* busca(std::string_view receita) const;
  // Some code starts with `prefixo` (an empty prefix matches none).
  bool existeComInicio(std::string_view prefixo) const;
  // Some code of the group starts with `prefixo`.
  bool existeComInicioNoGrupo(std::string_view prefixo, std::string_view grupo) const;
  bool grupoExiste(std::string_view grupo) const;

 private:
  template <typename Aceita>
  bool algumComInicio(std::string_view prefixo, Aceita aceita) const;

  std::map<std::string, TributoImportacao, std::less<>> porReceita_;
  std::set<std::string, std::less<>> grupos_;
};

}  // namespace korv
