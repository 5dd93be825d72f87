#pragma once
// The code tables an import's field and row checks look up, read once per
// import: a file holds up to 100,000 records.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/db/Database.h"
#include "core/regras/ReferenciasRegras.h"
#include "verification/ReferenciasVerificacao.h"

namespace korv {

class ReferenciasImportacao final : public ReferenciasRegras {
 public:
  explicit ReferenciasImportacao(const Database& db);

  bool existeRaizNoGrupo(std::string_view raiz, std::string_view grupo) const override;
  bool ufValida(std::string_view uf) const override;
  std::string nomeTipoProcesso(std::string_view tipo) const override;
  bool grupoExiste(std::string_view grupo) const override;
  std::string periodicidadeReceita(std::string_view codigo) const override;

  // TRIBUTO holds the six-digit code.
  bool receitaExiste(std::string_view codigo) const;
  // Some TRIBUTO code begins with the four digits, in any group.
  bool raizReceitaExiste(std::string_view raiz) const;
  // In_Debito_SCP of the code, trimmed; empty when the code is unknown.
  std::string debitoScpReceita(std::string_view codigo) const;

  bool naturezaJuridicaExiste(std::string_view codigo) const { return naturezas_.contains(codigo); }
  bool periodicidadeExiste(std::string_view letra) const { return periodicidades_.contains(letra); }
  // CB_PADIA offers the ordinal for the periodicity.
  bool diaExiste(std::string_view periodicidade, std::string_view dia) const;
  bool mesExiste(std::string_view mes) const { return meses_.contains(mes); }
  bool tipoDebitoExiste(std::string_view tipo) const { return tiposDebito_.contains(tipo); }
  bool motivoSuspensaoExiste(std::string_view motivo) const { return motivos_.contains(motivo); }
  bool origemCreditoExiste(std::string_view origem) const { return origens_.contains(origem); }
  bool processoJudicialImpedido(std::string_view numero) const { return processosImpedidos_.contains(numero); }

 private:
  ReferenciasVerificacao regras_;
  std::map<std::string, std::string, std::less<>> scpPorReceita_;
  std::set<std::string, std::less<>> raizes_;
  std::set<std::string, std::less<>> naturezas_;
  std::set<std::string, std::less<>> periodicidades_;
  std::set<std::pair<std::string, std::string>, std::less<>> dias_;
  std::set<std::string, std::less<>> meses_;
  std::set<std::string, std::less<>> tiposDebito_;
  std::set<std::string, std::less<>> motivos_;
  std::set<std::string, std::less<>> origens_;
  std::set<std::string, std::less<>> processosImpedidos_;
};

}  // namespace korv
