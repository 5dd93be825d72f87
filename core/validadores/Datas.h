#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace korv {

// Dates and periods kept as digit strings. Leap years are the years divisible
// by 4, 1900 included.

// DDMMYY or DDMMYYYY, slashes allowed. The slashes are removed from the
// caller's text, whatever the outcome.
bool ValidaData(std::string& data);

// The date test of the pendency rules on a stored DDMMYYYY date: "000040"
// when it is not a valid date, empty when it is.
std::string VerificaData(std::string_view ddmmaaaa);

// A day of the declaration's year given as DDMM (the start day joined to the
// declaration month, or the period end).
bool ValidaDiaDeclaracao(std::string_view ddmm, std::string_view ano);

// Orders two periods of the same form: 0 equal, 1 b earlier than a, 2 b later
// than a. tipo 0 reads DDMMYYYY (comprimento 8) or DDMMYY (comprimento 6);
// tipo 1 reads DD/MM/YYYY. Empty when the periods cannot be compared.
std::optional<int> ComparaPeriodos(std::string_view a, std::string_view b, int comprimento, int tipo);

// YYYYMMDD of the first day of a debit's period of assessment; "00000000" for
// the periodicities (and malformed months) that give none.
std::string DataDoPeriodo(std::string_view periodicidade, std::string_view ano, std::string_view mesDeclaracao,
                          std::string_view mes, std::string_view dia);

}  // namespace korv
