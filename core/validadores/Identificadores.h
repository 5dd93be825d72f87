#pragma once
#include <string>
#include <string_view>

namespace korv {

// Identifiers of persons, works and deposits, as stored: digits without
// punctuation. Leading and trailing blanks are ignored; blanks inside are not.

// 14 digits, branch (digits 9–12) not "0000", both check digits right.
bool ValidaCNPJ(std::string_view cnpj);

// 11 digits, not all zeros, both check digits right.
bool ValidaCPF(std::string_view cpf);

// 11 digits as a CPF, 14 as a CNPJ; anything else (blank too) false.
bool ValidaCPFouCNPJ(std::string_view numero);

// 14 digits as a CNPJ, 12 as a CEI; anything else (blank too) false.
bool ValidaCNPJouCEI(std::string_view numero);

// 12-digit CEI of a construction work; blank is valid.
bool ValidaCEI(std::string_view cei);

// 16-digit identification of a judicial deposit; blank is valid.
bool ValidaDeposito(std::string_view deposito);

// The CNPJ test of the pendency rules and the receipt: "000250" when blank,
// "000020" when not 14 digits, all zeros or with a wrong check digit, empty
// when valid. The branch "0000" is accepted here.
std::string VerificaCNPJ(std::string_view cnpj);

}  // namespace korv
