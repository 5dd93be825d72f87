/*
 * Maps each format code to a check of its bytes and the value its column receives. Text codes are
 * converted from Windows-1252 and trimmed, and code 2 is also upper-cased. Digit codes keep their
 * digits as text. Amount codes are scaled into Money units with an overflow check. A few codes
 * yield nothing. LarguraLida is used alongside LeCampo so that codes 9, 30 and 22 consume the
 * width the writer gives them.
 */
#include "import/leitura/LeCampo.h"

#include <limits>

#include "core/base/Cp1252.h"
#include "core/base/Decimal.h"
#include "core/base/Utf8.h"
#include "core/base/texto/Texto.h"

namespace korv {

namespace {

LeituraCampo Recusado() { return {SituacaoCampo::Recusado, {}}; }
LeituraCampo Aceito(ValorLido v) { return {SituacaoCampo::Aceito, std::move(v)}; }

bool SoBrancos(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string_view SemBrancosAEsquerda(std::string_view s) {
  const auto i = s.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string_view() : s.substr(i);
}

std::string_view SemBrancosADireita(std::string_view s) {
  const auto i = s.find_last_not_of(' ');
  return i == std::string_view::npos ? std::string_view() : s.substr(0, i + 1);
}

// The amount of `campo` in units of 1/`divisor`, as Money; refused when the
// text is not such a number or the amount does not fit.
LeituraCampo Quantia(std::string_view campo, bool negativo, std::int64_t divisor) {
  // Only when negativo is set may the first character be a minus; the digit test then runs on the
  // rest.
  const bool comSinal = negativo && campo.starts_with('-');
  if (!SoDigitos(comSinal ? campo.substr(1) : campo)) return Recusado();
  const auto n = ParseDecimal(campo);
  // fator converts units of 1/divisor into Money units. With divisor 100, the text 12345 means
  // 123.45 and becomes 12345 times fator. Code 16 passes kUnidades as the divisor, so its fator is
  // 1.
  const std::int64_t fator = Money::kUnidades / divisor;
  // The bounds are divided by fator rather than the value multiplied, so the range check itself
  // cannot overflow.
  if (!n || *n > std::numeric_limits<std::int64_t>::max() / fator ||
      *n < std::numeric_limits<std::int64_t>::min() / fator)
    return Recusado();
  return Aceito(Money::FromUnits(*n * fator));
}

LeituraCampo Digitos(std::string_view digitos) {
  if (!SoDigitos(digitos)) return Recusado();
  return Aceito(std::string(digitos));
}

}  // namespace

int LarguraLida(int codigo, int tamanho) {
  if (codigo == 9 || codigo == 30) return 0;
  if (codigo == 22) return 1;
  return tamanho;
}

LeituraCampo LeCampo(int codigo, std::string_view campo, bool negativoPermitido) {
  switch (codigo) {
    case 1:
      // A filler: any character other than a space refuses the field, and nothing is stored.
      return SoBrancos(campo) ? Aceito({}) : Recusado();
    case 2:
      return Aceito(Maiusculas(Trim(Cp1252ParaUtf8(campo))));
    case 3: case 6: case 7: case 8: case 23: case 35: case 36: case 41:
      return Aceito(Trim(Cp1252ParaUtf8(campo)));
    case 4: case 5: case 14: case 38:
      return Digitos(campo);
    case 21:
      // Leading spaces are dropped before the digit check, so right-aligned digits pass.
      return Digitos(SemBrancosAEsquerda(campo));
    case 39: {
      auto lida = Digitos(campo);
      // Only an accepted value holds a string, so a refused date is left as refused and not
      // reordered.
      if (auto* data = std::get_if<std::string>(&lida.valor)) *data = InverteData(*data, DateFlip::ToDayFirst);
      return lida;
    }
    case 40:
      // Outside a group 10 debit the writer pads the value with spaces on the right.
      return Digitos(SemBrancosADireita(campo));
    case 9: case 30:
      return Aceito({});
    case 10:
      return Quantia(campo, negativoPermitido, 100);
    case 11:
      return Quantia(campo, true, 100);
    case 15: case 17: case 32:
      return Quantia(campo, false, 100);
    case 16:
      return Quantia(campo, false, Money::kUnidades);
    case 34:
      return Quantia(campo, false, 1000);
    case 12: case 13: case 31: {
      // Totals are recomputed from the credit rows after the import.
      if (!SoDigitos(campo)) return Recusado();
      // The digits are still checked; the column receives a zero amount.
      return Aceito(Money{});
    }
    case 20:
      // Zeros only, or an empty field, are accepted and stored as empty text.
      return campo.find_first_not_of('0') == std::string_view::npos ? Aceito(std::string()) : Recusado();
    case 22:
      // Exactly one character is accepted: 0 or 1. Anything else, including an empty field, is
      // refused.
      if (campo == "0") return Aceito(false);
      if (campo == "1") return Aceito(true);
      return Recusado();
    default:
      return {SituacaoCampo::SemTratamento, {}};
  }
}

}  // namespace korv
