#pragma once
#include <string>
#include <string_view>

namespace korv {

// Tests of the address and contact fields. Blank means nothing but blanks.

// Name of the company or of a person: "000550" blank, "000560" fewer than 3
// characters, "000570" all digits; empty when acceptable. The first failure
// wins.
std::string VerificaNome(std::string_view nome);

// CEP: false when blank, shorter than 8, with a blank or not all digits.
bool ValidaCEP(std::string_view cep);

// Area code: blank, or 2 to 4 digits.
bool ValidaDDD(std::string_view ddd);

// Telephone or fax number: blank, or 6 to 9 digits.
bool ValidaTelefone(std::string_view numero);

// E-mail: blank, or more than 4 characters with an "@" and a ".".
bool ValidaEmail(std::string_view email);

}  // namespace korv
