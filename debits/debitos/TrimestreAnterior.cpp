#include "debits/debitos/TrimestreAnterior.h"

#include "core/base/Decimal.h"
#include "core/base/Utf8.h"

namespace korv {

TrimestreAnterior TrimestreAnterior::De(std::string_view inMofg) {
  const int ano = DigitsValue(Trecho(inMofg, 0, 4));
  const int trimestre = (DigitsValue(Trecho(inMofg, 4, 2)) + 2) / 3;
  if (trimestre <= 1) return {ano - 1, 4};
  return {ano, trimestre - 1};
}

}  // namespace korv
