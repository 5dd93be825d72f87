#pragma once
// The texts of a debit's period: the label stored in No_Pa, the month text
// shown while browsing, and the sortable form the pendency list orders by.
#include <string>
#include <string_view>

#include "debits/debitos/TabelasPeriodo.h"

namespace korv {

// Number of periods of a letter inside the year (B 6, T 4, U 3, E 2); 0 for
// the other letters.
int PeriodosNoAno(std::string_view periodicidade);

// "3º Bimestre", "1º Trimestre", "2º Quadrimestre", "1º Semestre" for
// ordinal n of B, T, U or E.
std::string OrdinalNoAno(std::string_view periodicidade, int n);

// No_Pa from the stored parts: "3º Dia / Março / 2014", "2ª Semana / …",
// "1º Decêndio / …", "2ª Quinzena / …", "Março / 2014", "1º Trimestre / 2014",
// "2013".
std::string TextoPeriodo(const TabelasPeriodo& tabelas, std::string_view periodicidade, std::string_view dia,
                         std::string_view mes, std::string_view ano);

// While browsing: the month's name for D, S, X, Q and M, the ordinal text
// for B, T, U and E, nothing for A.
std::string TextoMes(const TabelasPeriodo& tabelas, std::string_view periodicidade, std::string_view mes);

// No_Pa_Invertido: a label of several "/" fields gives the month code of its
// second field followed by its first field ("03" + "3º Dia"); a label of
// one field comes back unchanged.
std::string PeriodoOrdenavel(const TabelasPeriodo& tabelas, std::string_view noPa);

}  // namespace korv
