#pragma once
// The days on which the period of assessment of a credit (a DARF, a
// deposit) may fall for the debit it settles.
#include <optional>
#include <string>
#include <string_view>

#include "core/estado/RegistrosCorrentes.h"

namespace korv {

// First and last day, AAAAMMDD.
struct LimitesPeriodo {
  std::string inicio;
  std::string fim;
};

// From the debit's periodicity and period fields: S from the first day of
// the previous month to the last day of the next; D the day; X and Q the
// ten-day period or fortnight; M the month; T the quarter (In_Mes_Apuracao);
// A the year. None for B, U, E, for other letters and for malformed fields:
// such debits take no period test.
std::optional<LimitesPeriodo> LimitesDoPeriodo(const DebitoCorrente& debito);

enum class PosicaoPeriodo { SemTeste, Dentro, Antes, Depois };

// Where a date DDMMAAAA lies against the debit's period; SemTeste when the
// debit has no bounds or the date is not 8 digits.
PosicaoPeriodo PosicaoNoPeriodo(const DebitoCorrente& debito, std::string_view ddmmaaaa);

// The finding of a payment's or deposit's period: "001815" before the
// debit's period, "001805" after it, empty otherwise.
std::string CodigoPeriodoCredito(std::string_view periodo, const DebitoCorrente& debito);

}  // namespace korv
