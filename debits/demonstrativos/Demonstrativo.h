#pragma once
// A balance statement as the screens and korv show it: its title, its lines
// (caption and amount as shown) and the message texts shown inside it, in
// screen order. Statements only read the totals kept on the debit and its
// quotas; they never change them.
#include <string>
#include <vector>

#include "core/base/Money.h"

namespace korv {

struct LinhaDemonstrativo {
  std::string rotulo;
  std::string valor;
  std::string secao = {};  // a heading the screen shows above this line
};

struct Demonstrativo {
  std::string titulo;
  std::vector<LinhaDemonstrativo> linhas;
  std::vector<std::string> textos;

  // The amount of the line with this caption; empty when there is none.
  std::string valor(const std::string& rotulo) const;
};

inline constexpr const char* kTituloSaldoAPagar = "Demonstrativo do Saldo a Pagar do Débito";
inline constexpr const char* kTituloSaldoDebito = "Demonstrativo do Saldo do Débito";
inline constexpr const char* kTituloQuotas = "Demonstrativo do Saldo a Pagar do Débito em Quotas";

// The prefix of a caption whose amount has a credit row of value 0.
inline constexpr const char* kMarcaZero = "(*) ";

// An amount above the declaration limit is shown as 0.
std::string Mostrado(Money valor);

// Positive part: a balance that is not positive is 0.
Money Positivo(Money valor);

}  // namespace korv
