/*
 * Formats one table value as a fixed-width delivery field. FormataCampo dispatches on the format
 * code to helpers that pad text, fill with zeros, scale amounts, or map booleans and dates.
 * Amounts go through Money, so integer, floating and text values share one scale.
 */
#include "delivery/dicionario/FormatoCampo.h"

#include <cmath>
#include <algorithm>

#include "core/base/Decimal.h"
#include "core/base/Money.h"
#include "core/base/Utf8.h"
#include "core/base/texto/Texto.h"

namespace korv {

namespace {

// An integer in a money column is shown as a Money amount; any other value uses the row's text
// form.
std::string Texto(const ValorCampo& v) {
  if (v.moeda) {
    if (const auto* n = std::get_if<std::int64_t>(&v.valor)) return Money::FromUnits(*n).formatUngrouped();
  }
  return Row::ToText(v.valor);
}

bool Branco(const ValorCampo& v) { return Trim(Texto(v)).empty(); }

// A negative width gives an empty string, so the padding helpers never cut over-long text.
std::string Repete(char c, int largura) { return std::string(static_cast<std::size_t>(std::max(largura, 0)), c); }

std::string Esquerda(std::string_view texto, int largura) {
  const auto n = static_cast<int>(Comprimento(texto));
  return std::string(texto) + Repete(' ', largura - n);
}

std::string Direita(std::string_view texto, int largura, char enchimento) {
  const auto n = static_cast<int>(Comprimento(texto));
  return Repete(enchimento, largura - n) + std::string(texto);
}

// Right-aligned with leading zeros; a minus sign stays in front of the zeros.
std::string Zeros(std::string_view texto, int largura) {
  // For example, "-12" at width 5 becomes "-0012".
  if (texto.starts_with('-')) return "-" + Direita(texto.substr(1), largura - 1, '0');
  return Direita(texto, largura, '0');
}

// A blank value becomes zero, and an integer outside a money column is a whole amount. A double
// outside a money column is scaled by kUnidades before rounding. Text goes through Money::Parse,
// and a parse failure gives nullopt.
std::optional<Money> Quantia(const ValorCampo& v) {
  if (Branco(v)) return Money{};
  if (const auto* n = std::get_if<std::int64_t>(&v.valor))
    return v.moeda ? std::optional<Money>(Money::FromUnits(*n)) : Money::Parse(std::to_string(*n));
  if (const auto* d = std::get_if<double>(&v.valor))
    return Money::FromUnits(static_cast<std::int64_t>(std::llround(*d * (v.moeda ? 1 : Money::kUnidades))));
  return Money::Parse(Trim(Texto(v)));
}

// The amount in the unit the code writes: cents, thousandths or ten-thousandths.
std::int64_t NaEscala(int codigo, Money m) {
  if (codigo == 16 || codigo == 31) return m.units();
  // Halves round away from zero: 12345 becomes 1235, and -12345 becomes -1235.
  if (codigo == 34) {
    const std::int64_t u = m.units();
    return (u >= 0 ? u + 5 : u - 5) / 10;
  }
  return m.roundedCents();
}

std::string Quantidade(std::int64_t n, int largura) {
  if (n >= 0) return Direita(std::to_string(n), largura, '0');
  std::string digitos = std::to_string(n).substr(1);
  // For example, -123456 at width 5 keeps its last 4 digits as "-3456"; non-negative numbers are
  // never cut.
  const auto cabem = static_cast<std::size_t>(std::max(largura - 1, 0));
  if (digitos.size() > cabem) digitos = digitos.substr(digitos.size() - cabem);
  return "-" + Direita(digitos, largura - 1, '0');
}

bool Verdadeiro(const ValorCampo& v) {
  if (const auto* n = std::get_if<std::int64_t>(&v.valor)) return *n != 0;
  if (const auto* d = std::get_if<double>(&v.valor)) return *d != 0;
  const auto t = Trim(Texto(v));
  if (const auto n = ParseDecimal(t)) return *n != 0;
  // Text that parses as a number follows the numeric rule; otherwise only "true" or "verdadeiro",
  // compared by SameName, count.
  return SameName(t, "true") || SameName(t, "verdadeiro");
}

std::string Incorporacao(const ValorCampo& v, int largura, const ContextoCampo& c) {
  const auto t = Trim(Texto(v));
  // Outside group 10 the value is left-aligned, and a blank value is filled with zeros.
  if (!c.incorporacaoGrupo10) return Esquerda(t.empty() ? Repete('0', largura) : t, largura);
  if (t.empty()) return Repete('0', largura);
  // A 6-character value gets the declarant CNPJ's first 8 characters in front. Any length other
  // than 6 or 14 gives an empty field rather than nullopt.
  if (Comprimento(t) == 6) return Trecho(c.cnpjDeclarante, 0, 8) + t;
  if (Comprimento(t) == 14) return t;
  return {};
}

}  // namespace

int CodigoFormato(std::string_view texto) {
  const auto t = Trim(texto);
  // A blank code yields 0, the walk's own code.
  if (t.empty()) return 0;
  return static_cast<int>(ParseDecimal(t, 0, 9999).value_or(-1));
}

std::optional<std::string> FormataCampo(int codigo, const ValorCampo& v, int largura, const ContextoCampo& contexto) {
  switch (codigo) {
    case 1:
      return Repete(' ', largura);
    case 2: case 3: case 6: case 7: case 8: case 23: case 35: case 36: case 41:
      return Esquerda(Trim(Texto(v)), largura);
    case 4: case 5: case 14:
      // A blank value gives a field of zeros only.
      return Zeros(Branco(v) ? "" : Trim(Texto(v)), largura);
    case 9: case 30:
      return std::string();
    case 10: case 11: case 12: case 13: case 15: case 16: case 17: case 31: case 32: case 34: {
      const auto m = Quantia(v);
      if (!m) return std::nullopt;
      return Quantidade(NaEscala(codigo, *m), largura);
    }
    case 20:
      return Repete('0', largura);
    case 21: {
      const auto t = Trim(Texto(v));
      // Text that is all zeros or empty, such as "000", counts as no value.
      if (t.find_first_not_of('0') == std::string::npos) return Repete('0', largura);
      return Direita(t, largura, ' ');
    }
    case 22:
      // Always one character, whatever the width.
      return std::string(Verdadeiro(v) ? "1" : "0");
    case 38:
      return Zeros(RemoveCaracter(Trim(Texto(v)), ","), largura);
    case 39:
      return Zeros(Branco(v) ? "" : InverteData(Trim(Texto(v)), DateFlip::ToYearFirst), largura);
    case 40:
      return Incorporacao(v, largura, contexto);
    default:
      return std::nullopt;
  }
}

}  // namespace korv
