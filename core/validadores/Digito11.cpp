#include "core/validadores/Digito11.h"

#include "core/base/Utf8.h"

namespace korv {
namespace {

bool PosicoesValidas(std::string_view texto, int ultima, int pesoMaximo) {
  return ultima >= 1 && static_cast<std::size_t>(ultima) <= texto.size() && pesoMaximo >= 2 &&
         SoDigitos(texto.substr(0, static_cast<std::size_t>(ultima)));
}

// Weighted sum of positions 1 … ultima, weight 2 on ultima.
int SomaPonderada(std::string_view texto, int ultima, int pesoMaximo) {
  int soma = 0;
  int peso = 2;
  for (int i = ultima; i >= 1; --i) {
    soma += (texto[static_cast<std::size_t>(i - 1)] - '0') * peso;
    peso = peso == pesoMaximo ? 2 : peso + 1;
  }
  return soma;
}

}  // namespace

bool ConfereDigito11(std::string_view texto, int posicao, int pesoMaximo) {
  if (!PosicoesValidas(texto, posicao, pesoMaximo)) return false;
  const int digito = texto[static_cast<std::size_t>(posicao - 1)] - '0';
  const int resto = (SomaPonderada(texto, posicao - 1, pesoMaximo) + digito) % 11;
  return resto == 0 || (resto == 1 && digito == 0);
}

std::string CalculaDigito11(std::string_view texto, int posicao, int pesoMaximo) {
  if (!PosicoesValidas(texto, posicao - 1, pesoMaximo)) return {};
  const int digito = 11 - SomaPonderada(texto, posicao - 1, pesoMaximo) % 11;
  return std::string(1, static_cast<char>('0' + (digito >= 10 ? 0 : digito)));
}

}  // namespace korv
