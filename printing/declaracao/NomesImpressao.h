#pragma once
// The names the printout shows for stored codes, each reference table read
// once per print rather than once per debit or row.
#include <map>
#include <string>
#include <string_view>

#include "core/db/Database.h"

namespace korv {

class NomesImpressao {
 public:
  explicit NomesImpressao(const Database& db);
  const std::string& tipoProcesso(std::string_view codigo) const { return busca(tiposProcesso_, codigo); }
  const std::string& motivoSuspensao(std::string_view codigo) const { return busca(motivos_, codigo); }
  const std::string& origemCredito(std::string_view codigo) const { return busca(origens_, codigo); }
  const std::string& periodicidade(std::string_view codigo) const { return busca(periodicidades_, codigo); }
  // TRIBUTO.No_Receita, read when first asked for.
  const std::string& receita(const std::string& codigo);

 private:
  using Mapa = std::map<std::string, std::string, std::less<>>;
  static const std::string& busca(const Mapa& mapa, std::string_view codigo);
  void carrega(Mapa& mapa, std::string_view sql);

  const Database& db_;
  Mapa tiposProcesso_;
  Mapa motivos_;
  Mapa origens_;
  Mapa periodicidades_;
  Mapa receitas_;
};

}  // namespace korv
