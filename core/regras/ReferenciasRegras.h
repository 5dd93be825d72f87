#pragma once
// The reference rows the credit and debit rules look up. An entry screen
// asks the database each time (ReferenciasBanco); a verification reads each
// table once and answers from memory.
#include <string>
#include <string_view>

#include "core/db/Database.h"

namespace korv {

class ReferenciasRegras {
 public:
  virtual ~ReferenciasRegras() = default;

  // Some TRIBUTO code of the group starts with the 4-digit root.
  virtual bool existeRaizNoGrupo(std::string_view raiz, std::string_view grupo) const = 0;
  // CB_UF holds the state.
  virtual bool ufValida(std::string_view uf) const = 0;
  // No_Tipo of CB_TIPO_PROCESSO, trimmed; empty when none.
  virtual std::string nomeTipoProcesso(std::string_view tipo) const = 0;
  // TRIBUTO_GRUPO holds the group.
  virtual bool grupoExiste(std::string_view grupo) const = 0;
  // In_Periodicidade of the TRIBUTO code, trimmed; empty when none.
  virtual std::string periodicidadeReceita(std::string_view codigo) const = 0;
};

class ReferenciasBanco final : public ReferenciasRegras {
 public:
  explicit ReferenciasBanco(const Database& db) : db_(db) {}

  bool existeRaizNoGrupo(std::string_view raiz, std::string_view grupo) const override;
  bool ufValida(std::string_view uf) const override;
  std::string nomeTipoProcesso(std::string_view tipo) const override;
  bool grupoExiste(std::string_view grupo) const override;
  std::string periodicidadeReceita(std::string_view codigo) const override;

 private:
  const Database& db_;
};

}  // namespace korv
