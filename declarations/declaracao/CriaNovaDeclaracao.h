#pragma once
// Creating a declaration: its DECLARACAO row and its REPRESENTANTE_RESPONSAVEL
// row, optionally taking the company data over from an earlier declaration.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/db/Database.h"
#include "declarations/declaracao/Declaracoes.h"
#include "core/estado/RegistrosCorrentes.h"

namespace korv {

// 31, 30, or for February 29 in the years divisible by 4 and 28 otherwise;
// 0 for a month outside "01" … "12".
int UltimoDiaDoMes(std::string_view mes, std::string_view ano);

// DDMM of the declared period's end: the month's last day, or the event's day
// and month for a special situation.
std::string PeriodoFinal(const ChaveDeclaracao& chave);

// Inserts both rows in one transaction, copying from `copiaDe` when given,
// and loads the new row into `corrente`. Returns the new Id_Declaracao.
std::int64_t CriaNovaDeclaracao(Database& db, const ChaveDeclaracao& chave, std::optional<std::int64_t> copiaDe,
                                DeclaracaoCorrente& corrente);

}  // namespace korv
