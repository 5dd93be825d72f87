#include "core/estado/IdentificacaoExibida.h"

#include "core/base/Utf8.h"
#include "core/base/texto/Mascaras.h"

namespace korv {

std::string CnpjCompleto(std::string_view valor, std::string_view cnpjDeclarante) {
  const auto v = Trim(valor);
  return v.size() == 6 ? std::string(cnpjDeclarante.substr(0, 8)) + v : v;
}

std::string IdentificacaoExibida(std::string_view grupo, std::string_view estabelecimento,
                                 std::string_view incorporacao, std::string_view cnpjDeclarante) {
  const bool cnpj = grupo == "03" || grupo == "09" || grupo == "10";
  if (!cnpj && grupo != "13") return {};
  const auto v = Trim(grupo == "03" || grupo == "09" ? estabelecimento : incorporacao);
  if (v.empty()) return {};
  return cnpj ? ApplyMask(CnpjCompleto(v, cnpjDeclarante), kMaskCNPJ) : ApplyMask(v, kMaskCEI);
}

}  // namespace korv
