/*
 * Pure checks of the year and month windows, with no state.
 */
#include "declarations/cadastro/JanelasAno.h"

namespace korv {

bool JanelaSimplesNacional(int ano, int mes, bool inativa) {
  // For example, December 2015 passes, while November 2015 and October 2021 fail.
  const bool periodo = (ano >= 2016 && ano <= 2020) || (ano == 2015 && mes == 12) || (ano == 2021 && mes < 10);
  return periodo && !inativa && ano < 2025;
}

bool JanelaInativa(int ano) { return ano >= 2016 && ano <= 2024; }

bool JanelaOpcaoMp(int ano, int mes, std::string_view situacao) {
  if (ano != 2014) return false;
  if (mes == 8 || mes == 12) return true;
  return mes >= 9 && mes <= 11 && situacao != "0" && situacao != "4";
}

}  // namespace korv
