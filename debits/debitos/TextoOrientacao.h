#pragma once
// The guidance shown above the amount on the value screen: what the amount
// of this kind of debit is.
#include <string>
#include <string_view>

namespace korv {

struct DebitoOrientado {
  std::string_view tipo;  // In_Tipo "1" or "2"
  std::string_view grupo;
  std::string_view periodicidade;
  std::string_view receita;  // six digits
  std::string_view debitoScp;
  bool daQuota = false;  // the screen was reached from a quota
};

// Empty for the debits the guidance does not cover.
std::string TextoOrientacao(const DebitoOrientado& debito);

}  // namespace korv
