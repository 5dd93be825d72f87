#include "debits/debitos/IdentificacaoDebito.h"

#include "core/base/Utf8.h"
#include "core/validadores/Identificadores.h"

namespace korv {

namespace {

std::string Raiz(std::string_view cnpj) { return std::string(cnpj.substr(0, 8)); }

}  // namespace

std::string ConfereIdentificacao(IdentificacaoDebito tipo, std::string_view valor, std::string_view cnpjDeclarante,
                                 bool brancoAceito) {
  const auto v = Trim(valor);
  switch (tipo) {
    case IdentificacaoDebito::Estabelecimento:
      if (v.empty()) return brancoAceito ? "" : "001290";
      return ValidaCNPJ(Raiz(cnpjDeclarante) + v) ? "" : "001280";
    case IdentificacaoDebito::Incorporacao: {
      if (v.empty()) return brancoAceito ? "" : "001290";
      const auto completo = CnpjCompleto(v, cnpjDeclarante);
      if (!ValidaCNPJ(completo)) return "000180";
      return completo == cnpjDeclarante ? "001456" : "";
    }
    case IdentificacaoDebito::Cei: return ValidaCEI(v) ? "" : "000185";
    case IdentificacaoDebito::Nenhuma: break;
  }
  return {};
}

std::string IdentificacaoGravada(IdentificacaoDebito tipo, std::string_view debitoScp, std::string_view valor,
                                 std::string_view cnpjDeclarante) {
  const auto v = Trim(valor);
  if (tipo != IdentificacaoDebito::Incorporacao || v.empty()) return v;
  const auto completo = CnpjCompleto(v, cnpjDeclarante);
  if (debitoScp == "2" && completo.substr(0, 8) == Raiz(cnpjDeclarante)) return completo.substr(8);
  return completo;
}

}  // namespace korv
