#pragma once
// The quarter before the declaration's, whose IRPJ and CSLL debits the
// declaration of a quarter's last month declares again: months 01–03 give
// the fourth quarter of the year before, the others the quarter before
// their own.
#include <string>
#include <string_view>

namespace korv {

struct TrimestreAnterior {
  int ano = 0;
  int numero = 0;  // 1 … 4

  // Of In_mofg ("AAAAMM").
  static TrimestreAnterior De(std::string_view inMofg);

  std::string anoApuracao() const { return std::to_string(ano); }
  // In_Mes_Apuracao: the quarter, two digits.
  std::string mesApuracao() const { return "0" + std::to_string(numero); }
  // "4º Trimestre".
  std::string ordinal() const { return std::to_string(numero) + "º Trimestre"; }
  // No_Pa: "2013/ 4º Trimestre".
  std::string noPa() const { return anoApuracao() + "/ " + ordinal(); }
};

}  // namespace korv
