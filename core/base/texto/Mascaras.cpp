#include "core/base/texto/Mascaras.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/base/Utf8.h"

namespace korv {

namespace {

// Characters of 1-based inclusive ranges, joined.
std::string Faixas(const std::u32string& caracteres, std::initializer_list<std::pair<int, int>> faixas) {
  std::u32string out;
  for (const auto& [de, ate] : faixas) out.append(caracteres, de - 1, ate - de + 1);
  return ParaUtf8(out);
}

// The mask filled from the right; characters beyond its places stay in front.
template <class Texto>
Texto Molda(const Texto& caracteres, const Texto& molde) {
  auto restantes = caracteres.size();
  Texto out;
  out.reserve(molde.size());
  for (auto m = molde.rbegin(); m != molde.rend(); ++m) {
    if (*m != '@')
      out.push_back(*m);
    else
      out.push_back(restantes > 0 ? caracteres[--restantes] : ' ');
  }
  std::reverse(out.begin(), out.end());
  return caracteres.substr(0, restantes) + out;
}

bool Ascii(std::string_view texto) {
  return std::all_of(texto.begin(), texto.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string ApplyMask(std::string_view texto, std::string_view mascara) {
  // Lists format thousands of numbers: plain ASCII skips the conversion to characters.
  if (Ascii(texto) && Ascii(mascara)) return Molda(std::string(texto), std::string(mascara));
  return ParaUtf8(Molda(ParaCaracteres(texto), ParaCaracteres(mascara)));
}

std::string FormatRate4(Money taxa) {
  const std::int64_t u = taxa.units();
  // Magnitude in unsigned form so that the most negative value is safe.
  const auto mag = u < 0 ? 0ULL - static_cast<unsigned long long>(u) : static_cast<unsigned long long>(u);
  const auto frac = std::to_string(mag % Money::kUnidades);
  return (u < 0 ? "-" : "") + std::to_string(mag / Money::kUnidades) + "," + std::string(4 - frac.size(), '0') +
         frac;
}

std::string FormatRate2(Money taxa) { return taxa.formatUngrouped(); }

std::string RetiraMascaraCPFCNPJ(std::string_view mascarado) {
  const auto caracteres = ParaCaracteres(mascarado);
  if (caracteres.size() == 18) return Faixas(caracteres, {{1, 2}, {4, 6}, {8, 10}, {12, 15}, {17, 18}});
  if (caracteres.size() == 14) {
    if (caracteres.find(U'.') == std::u32string::npos) return std::string(mascarado);
    return Faixas(caracteres, {{1, 3}, {5, 7}, {9, 11}, {13, 14}});
  }
  return {};
}

std::string FormataCPFCNPJ(std::string_view valor, std::string_view tipo) {
  const auto aparado = Trim(valor);
  const bool cpf = tipo == "2" || Comprimento(aparado) == 11;
  return ApplyMask(aparado, cpf ? kMaskCPF : kMaskCNPJ);
}

std::string FormataCampo(std::string_view texto, int tipo) {
  if (texto.empty() || tipo < 0 || tipo > 8) return {};
  const auto comprimento = Comprimento(texto);
  switch (tipo) {
    case 1:
    case 2:
      if (comprimento == 6) return ApplyMask(texto, kMaskDate6);
      if (comprimento == 8) return ApplyMask(texto, kMaskDate8);
      return std::string(texto);
    case 3:
    case 4:
      if (comprimento == 11) return ApplyMask(texto, kMaskCPF);
      if (comprimento == 14) return ApplyMask(texto, kMaskCNPJ);
      return std::string(texto);
    case 5:
    case 6:
    case 7:
    case 8: {
      auto aparado = Trim(texto);
      const auto valor = Money::Parse(aparado);
      if (!valor) return aparado;
      if (tipo == 5) return valor->format();
      if (tipo == 6) return valor->formatUngrouped();
      return tipo == 7 ? FormatRate4(*valor) : FormatRate2(*valor);
    }
    default:
      return std::string(texto);
  }
}

}  // namespace korv
