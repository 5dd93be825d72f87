#include "core/criticas/NumerosProcesso.h"

#include "core/base/Utf8.h"
#include "core/validadores/Processos.h"

namespace korv {

std::string CodigoNumeroCompensacao(std::string_view numero, std::string_view cnpj) {
  const auto n = Trim(numero);
  if (n.size() != 17 && n.size() != 21) return "001941";
  return ValidaProcesso(n, cnpj) == 0 ? "" : "001940";
}

std::string CodigoNumeroParcelamento(std::string_view tipo, std::string_view numero, std::string_view cnpj) {
  const bool administrativo = Trim(tipo) == "1";
  const auto n = Trim(numero);
  if (n.size() != (administrativo ? 17u : 23u)) return administrativo ? "001942" : "001943";
  if (ValidaProcesso(n, cnpj) == 0) return "";
  return administrativo ? "001940" : "001939";
}

}  // namespace korv
