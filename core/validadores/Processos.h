#pragma once
#include <string_view>

namespace korv {

// Administrative or other process number of 17, 21 or 23 digits: 0 valid or
// blank, 1 invalid. The 23-digit form's check digits depend on the
// declarant's 14-digit CNPJ.
int ValidaProcesso(std::string_view numero, std::string_view cnpjDeclarante);

// 24-digit number of a compensation declaration: its date (digits 11–16,
// DDMMYY), kind digits 17 and 18 and its two check digits.
bool ValidaNumeroNevdo(std::string_view numero);

// True when a 24-digit compensation-declaration number belongs to the person
// of raiz: the 8-digit CNPJ root or the 9-digit CPF base.
bool ConfereNevdoDeclarante(std::string_view numero, std::string_view raiz);

// Results of ValidaProcessoJudicial.
inline constexpr int kProcessoJudicialValido = 0;
inline constexpr int kProcessoJudicialDigitoErrado = 1;
inline constexpr int kProcessoJudicialNao20Digitos = 2;
inline constexpr int kProcessoJudicialRamoNaoAceito = 3;

// 20-digit unified judicial process number NNNNNNN-DD.AAAA.J.TR.OOOO.
int ValidaProcessoJudicial(std::string_view numero);

}  // namespace korv
