#pragma once
// The checks of R01, fields 2 to 21 in R01's order. The rules the program
// applies to a declaration's own data (the verification and the screen
// "Dados Iniciais") are reused and reported under the import's codes. At most
// one finding per field: the first that applies.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/Database.h"
#include "core/regras/Achado.h"
#include "import/registros/ConfereHeader.h"
#include "import/registros/DadosR01.h"

namespace korv {

class ReferenciasR01 {
 public:
  virtual ~ReferenciasR01() = default;
  virtual bool qualificacao(std::string_view codigo) const = 0;  // CB_QUALIFICACAO
  virtual bool variacoes(std::string_view codigo) const = 0;     // CB_VARIACOES_MONETARIAS
  virtual bool opcaoMp(std::string_view codigo) const = 0;       // CB_OPCAO_MP
  // The verification's declaration-data rules on a row that has no debits yet.
  virtual Achados regrasDeclaracao(const Row& declaracao) const = 0;
};

// Reads each code table once, when built.
class ReferenciasR01Banco final : public ReferenciasR01 {
 public:
  explicit ReferenciasR01Banco(const Database& db);
  bool qualificacao(std::string_view codigo) const override;
  bool variacoes(std::string_view codigo) const override;
  bool opcaoMp(std::string_view codigo) const override;
  Achados regrasDeclaracao(const Row& declaracao) const override;

 private:
  const Database& db_;
  std::set<std::string, std::less<>> qualificacoes_, variacoes_, opcoes_;
};

std::vector<AchadoCampo> ConfereR01(const DadosR01& r01, const ReferenciasR01& refs);

}  // namespace korv
