#pragma once
// What is printed: the declarations in the order they were chosen, whole, or
// (one declaration) only the chosen debits in the order they were chosen.
#include <cstdint>
#include <vector>

namespace korv {

struct SelecaoImpressao {
  std::vector<std::int64_t> declaracoes;
  bool completa = true;
  std::vector<std::int64_t> debitos;  // used when not `completa`
};

}  // namespace korv
