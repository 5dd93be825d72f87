/*
 * Fixed-width field builders over trimmed text, measured in characters through the Utf8 helpers
 * (Comprimento, Trecho) rather than bytes.
 */
#include "delivery/gravacao/CamposFixos.h"

#include <algorithm>

#include "core/base/Utf8.h"
#include "delivery/dicionario/FormatoCampo.h"

namespace korv {

namespace {

std::string Espacos(std::size_t n) { return std::string(n, ' '); }

}  // namespace

std::string Z(std::string_view valor, int largura) {
  const auto t = Trim(valor);
  // A negative width counts as zero, so Z returns the trimmed value unchanged and L returns an
  // empty string.
  const auto n = static_cast<std::size_t>(std::max(largura, 0));
  if (t.empty()) return Espacos(n);
  const auto tamanho = Comprimento(t);
  // Example: "45" at width 6 gives "000045", while "1234567" at width 6 comes back unchanged.
  return tamanho >= n ? t : std::string(n - tamanho, '0') + t;
}

std::string L(std::string_view valor, int largura) {
  const auto n = static_cast<std::size_t>(std::max(largura, 0));
  auto t = Trecho(Trim(valor), 0, n);
  return t + Espacos(n - Comprimento(t));
}

std::string Normaliza(std::string_view valor) {
  const auto t = Trim(valor);
  if (t.empty()) return "0";
  // Only a leading sign is dropped, and only when the rest passes SoDigitos: "-12" becomes "12". A
  // lone "-" stays as it is.
  if (t.size() > 1 && t.front() == '-' && SoDigitos(std::string_view(t).substr(1))) return t.substr(1);
  return t;
}

std::string Indicador(bool valor) { return valor ? "1" : "0"; }

// Goes through the dictionary's field formatter with format 10 and the amount's raw units, so
// these amounts follow the same layout as dictionary money fields.
std::string Quantia14(Money valor) { return *FormataCampo(10, ValorCampo{valor.units(), true}, 14); }

}  // namespace korv
