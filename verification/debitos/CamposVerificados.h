#pragma once
// A debit and its declaration as the debit rules compare them: texts
// trimmed, the declaration's year and month read as its own rules read
// them, and the sums of amounts the balances are made of.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/base/Money.h"
#include "core/estado/RegistrosCorrentes.h"
#include "verification/debitos/DebitoVerificado.h"

namespace korv {

struct CamposDeclaracao {
  std::string cnpj;
  std::string raiz;  // the CNPJ's first eight characters
  std::string ano;
  std::string mes;
  std::string diaInicial;  // Da_Periodo_Inicial
  std::string fim;         // Da_Periodo_Final, DDMM
  std::string situacaoEspecial;
  std::string qualificacao;
  std::string forma;
  std::string regime;
  bool simples = false;
  bool inativa = false;

  static CamposDeclaracao De(const DeclaracaoCorrente& declaracao);
};

struct CamposDebito {
  std::string grupo;
  std::string receita;
  std::string raiz;      // first four characters of the code
  std::string variacao;  // its fifth and sixth
  std::string periodicidade;
  std::string dia;
  std::string mes;
  std::string ano;
  std::string scp;  // In_Debito_SCP
  std::string estabelecimento;
  std::string incorporacao;

  // Neither an SCP (1) nor an incorporation (2) code.
  bool semScp() const { return scp != "1" && scp != "2"; }
  static CamposDebito De(const DebitoVerificado& debito);
};

bool Em(std::string_view valor, std::initializer_list<std::string_view> lista);

// An amount summed and subtracted in 128 bits: the balance of a row whose
// totals are out of any range still compares, and never throws.
class Soma {
 public:
  Soma() = default;
  explicit Soma(Money m) : unidades_(m.units()) {}

  Soma& mais(Money m) {
    unidades_ += m.units();
    return *this;
  }
  Soma& menos(Money m) {
    unidades_ -= m.units();
    return *this;
  }
  Soma& mais(const Soma& s) {
    unidades_ += s.unidades_;
    return *this;
  }
  Soma& menos(const Soma& s) {
    unidades_ -= s.unidades_;
    return *this;
  }
  // Never below zero.
  Soma positiva() const;
  // Multiplied by a small whole number.
  Soma vezes(int n) const;

  bool dentroDoLimite() const;  // within ±999999999999.99
  // Against whole reais: menor(2000) is "below 2.000,00".
  bool menor(std::int64_t reais) const { return unidades_ < Reais(reais); }
  bool maior(std::int64_t reais) const { return unidades_ > Reais(reais); }
  bool maior(const Soma& s) const { return unidades_ > s.unidades_; }
  bool operator==(const Soma&) const = default;
  // Throws std::overflow_error when the amount leaves 64 bits.
  Money valor() const;

 private:
  static Int128 Reais(std::int64_t reais) { return Int128{reais} * Money::kUnidades; }
  Int128 unidades_ = 0;
};

}  // namespace korv
