#pragma once
// Which options of "Dados Iniciais" the year and month of a declaration
// admit.
#include <string_view>

namespace korv {

// The Simples Nacional box: December 2015 to September 2021, for an active
// company.
bool JanelaSimplesNacional(int ano, int mes, bool inativa);
// The inactive-company box: 2016 to 2024.
bool JanelaInativa(int ano);
// The options under Law 12.973/2014: August and December 2014, and
// September to November 2014 with a situation other than "0" and "4".
bool JanelaOpcaoMp(int ano, int mes, std::string_view situacao);

}  // namespace korv
