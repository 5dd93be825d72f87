#include "debits/demonstrativos/Demonstrativo.h"

namespace korv {

std::string Demonstrativo::valor(const std::string& rotulo) const {
  for (const auto& linha : linhas)
    if (linha.rotulo == rotulo) return linha.valor;
  return {};
}

std::string Mostrado(Money valor) { return (valor > kLimiteTotais ? Money{} : valor).format(); }

Money Positivo(Money valor) { return valor > Money{} ? valor : Money{}; }

}  // namespace korv
