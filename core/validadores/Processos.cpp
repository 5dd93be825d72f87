#include "core/validadores/Processos.h"

#include <string>

#include <fmt/format.h>

#include "core/base/Utf8.h"
#include "core/validadores/Datas.h"
#include "core/validadores/Digito11.h"

namespace korv {
namespace {

int Digito(char c) { return c - '0'; }

int Modulo97(std::string_view digitos) {
  int resto = 0;
  for (char c : digitos) resto = (resto * 10 + Digito(c)) % 97;
  return resto;
}

// Check digit over the first n digits, weights 2, 3, … growing leftwards.
int DigitoProcesso17(std::string_view numero, std::size_t n) {
  int soma = 0;
  int peso = 2;
  for (std::size_t i = n; i-- > 0;) soma += Digito(numero[i]) * peso++;
  const int resto = soma % 11;
  if (resto == 0) return 1;
  if (resto == 1) return 0;
  return 11 - resto;
}

// Weights cycling from the left: 9, 8, …, 2, 9, … and 2, 3, …, 9, 2, …
int PesoDecrescente(std::size_t i) { return 9 - static_cast<int>(i % 8); }
int PesoCrescente(std::size_t i) { return 2 + static_cast<int>(i % 8); }

int DigitoDeSoma(int soma) {
  const int digito = 11 - soma % 11;
  return digito >= 10 ? 0 : digito;
}

// First check digit of a 23-digit process: over the CNPJ and digits 1–21.
int PrimeiroDigito23(std::string_view cnpj, std::string_view numero) {
  int soma = 0;
  for (std::size_t i = 0; i < 14; ++i) soma += Digito(cnpj[i]) * PesoDecrescente(i);
  for (std::size_t i = 0; i < 9; ++i) soma += Digito(numero[i]) * PesoDecrescente(i);
  for (std::size_t i = 9; i < 21; ++i) soma += Digito(numero[i]) * PesoCrescente(i - 9);
  return DigitoDeSoma(soma);
}

// Second check digit: over the CNPJ and digits 1–22, digit 22 being the first check digit.
int SegundoDigito23(std::string_view cnpj, std::string_view numero) {
  int soma = 0;
  for (std::size_t i = 0; i < 14; ++i) soma += Digito(cnpj[i]) * PesoCrescente(i);
  for (std::size_t i = 0; i < 9; ++i) soma += Digito(numero[i]) * PesoDecrescente(i);
  for (std::size_t i = 9; i < 22; ++i) soma += Digito(numero[i]) * PesoDecrescente(i - 9);
  return DigitoDeSoma(soma);
}

bool Processo17Valido(std::string_view n) {
  return n[0] == '1' && DigitoProcesso17(n, 15) == Digito(n[15]) && DigitoProcesso17(n, 16) == Digito(n[16]);
}

bool Processo21Valido(std::string_view n) {
  return fmt::format("{:02d}", 98 - Modulo97(n.substr(0, 19))) == n.substr(19, 2);
}

bool Processo23Valido(std::string_view n, std::string_view cnpjDeclarante) {
  const std::string cnpj = Trim(cnpjDeclarante);
  if (cnpj.size() != 14 || !SoDigitos(cnpj)) return false;
  return PrimeiroDigito23(cnpj, n) == Digito(n[21]) && SegundoDigito23(cnpj, n) == Digito(n[22]);
}

}  // namespace

int ValidaProcesso(std::string_view numero, std::string_view cnpjDeclarante) {
  const std::string n = Trim(numero);
  if (n.empty()) return 0;
  if (!SoDigitos(n)) return 1;
  switch (n.size()) {
    case 17: return Processo17Valido(n) ? 0 : 1;
    case 21: return Processo21Valido(n) ? 0 : 1;
    case 23: return Processo23Valido(n, cnpjDeclarante) ? 0 : 1;
    default: return 1;
  }
}

bool ValidaNumeroNevdo(std::string_view numero) {
  if (numero.size() != 24 || !SoDigitos(numero)) return false;
  std::string data(numero.substr(10, 6));
  return ValidaData(data) && (numero[16] == '1' || numero[16] == '2') && numero[17] != '0' &&
         ConfereDigito11(numero, 23, 9) && ConfereDigito11(numero, 24, 9);
}

bool ConfereNevdoDeclarante(std::string_view numero, std::string_view raiz) {
  if (numero.size() != 24 || !SoDigitos(numero)) return false;
  if ((raiz.size() != 8 && raiz.size() != 9) || !SoDigitos(raiz)) return false;
  const std::string montado = std::string(raiz) + std::string(numero.substr(0, 10)) + std::string(numero.substr(20, 2));
  const int fim = static_cast<int>(montado.size());
  return ConfereDigito11(montado, fim - 1, 9) && ConfereDigito11(montado, fim, 9);
}

int ValidaProcessoJudicial(std::string_view numero) {
  if (numero.size() != 20 || !SoDigitos(numero)) return kProcessoJudicialNao20Digitos;
  // NNNNNNN AAAA J TR OOOO DD: the number with its check digits moved to the end.
  const std::string ordenado = std::string(numero.substr(0, 7)) + std::string(numero.substr(9, 11)) +
                               std::string(numero.substr(7, 2));
  if (Modulo97(ordenado) != 1) return kProcessoJudicialDigitoErrado;
  if (std::string_view("25679").find(numero[13]) != std::string_view::npos) return kProcessoJudicialRamoNaoAceito;
  return kProcessoJudicialValido;
}

}  // namespace korv
