#include "core/validadores/Identificadores.h"

#include "core/base/Utf8.h"
#include "core/validadores/Digito11.h"
#include "core/validadores/TipoCaracteres.h"

namespace korv {
namespace {

int Digito(char c) { return c - '0'; }

// Weighted sum of the leading digits of numero, one weight per character of pesos.
int SomaComPesos(std::string_view numero, std::string_view pesos) {
  int soma = 0;
  for (std::size_t i = 0; i < pesos.size(); ++i) soma += Digito(numero[i]) * Digito(pesos[i]);
  return soma;
}

int DigitoCEI(std::string_view cei) {
  const int soma = SomaComPesos(cei, "74185216374");
  const int dezena = (soma / 10) % 10;
  const int unidade = soma % 10;
  return (10 - (dezena + unidade) % 10) % 10;
}

int DigitoDeposito(std::string_view deposito) {
  const int digito = SomaComPesos(deposito, "876543298765432") * 10 % 11;
  return digito == 10 ? 0 : digito;
}

}  // namespace

bool ValidaCNPJ(std::string_view cnpj) {
  const std::string n = Trim(cnpj);
  return n.size() == 14 && SoDigitos(n) && n.substr(8, 4) != "0000" && ConfereDigito11(n, 13, 9) &&
         ConfereDigito11(n, 14, 9);
}

bool ValidaCPF(std::string_view cpf) {
  const std::string n = Trim(cpf);
  return n != "00000000000" && n.size() == 11 && SoDigitos(n) && ConfereDigito11(n, 10, 10) &&
         ConfereDigito11(n, 11, 11);
}

bool ValidaCPFouCNPJ(std::string_view numero) {
  const std::size_t tamanho = Trim(numero).size();
  if (tamanho == 11) return ValidaCPF(numero);
  if (tamanho == 14) return ValidaCNPJ(numero);
  return false;
}

bool ValidaCNPJouCEI(std::string_view numero) {
  const std::size_t tamanho = Trim(numero).size();
  if (tamanho == 14) return ValidaCNPJ(numero);
  if (tamanho == 12) return ValidaCEI(numero);
  return false;
}

bool ValidaCEI(std::string_view cei) {
  const std::string n = Trim(cei);
  if (n.empty()) return true;
  if (n.size() != 12 || !SoDigitos(n) || n.starts_with("00")) return false;
  if (std::string_view("06789").find(n[10]) == std::string_view::npos) return false;
  if (n.find_first_not_of(n[0]) >= 10) return false;
  return DigitoCEI(n) == Digito(n[11]);
}

bool ValidaDeposito(std::string_view deposito) {
  const std::string n = Trim(deposito);
  if (n.empty()) return true;
  return n.size() == 16 && SoDigitos(n) && n != std::string(16, '0') && DigitoDeposito(n) == Digito(n[15]);
}

std::string VerificaCNPJ(std::string_view cnpj) {
  if (Trim(cnpj).empty()) return "000250";
  if (TipoCaracteres(cnpj) != 1 || cnpj == "00000000000000" || cnpj.size() != 14 ||
      !ConfereDigito11(cnpj, 13, 9) || !ConfereDigito11(cnpj, 14, 9))
    return "000020";
  return {};
}

}  // namespace korv
