#include "core/base/texto/Periodos.h"

namespace korv {

namespace {

// Leading digits of the first two characters (blanks before them skipped);
// 0 when there are none.
int Dia(std::string_view texto) {
  texto = texto.substr(0, 2);
  while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
  int dia = 0;
  for (char c : texto) {
    if (c < '0' || c > '9') break;
    dia = dia * 10 + (c - '0');
  }
  return dia;
}

}  // namespace

std::string TenDayPeriodOfDay(std::string_view dia) {
  const int d = Dia(dia);
  return d <= 10 ? "1" : d <= 20 ? "2" : "3";
}

std::string FortnightOfDay(std::string_view dia) { return Dia(dia) <= 15 ? "1" : "2"; }

}  // namespace korv
